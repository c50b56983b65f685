#include "guardedapplication.h"

#include "logging.h"

#include <QCoreApplication>

#include <exception>

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qCCritical(lcTolvane).noquote()
            << QCoreApplication::translate("UnhandledError", "unhandled error: %1")
                   .arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qCCritical(lcTolvane).noquote()
            << QCoreApplication::translate("UnhandledError", "unhandled error of unknown type");
    }
    return false;
}
