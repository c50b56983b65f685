#include "guardedapplication.h"

#include "logging.h"

#include <exception>

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qCCritical(lcTolvane).noquote() << "unhandled error:" << error.what();
    } catch (...) {
        qCCritical(lcTolvane) << "unhandled error of unknown type";
    }
    return false;
}
