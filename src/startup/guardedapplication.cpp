/*
 * Rethrows the exception in flight to learn its type and logs it, so that the one catch-all in
 * notify() can report whatever an event handler throws.
 */
#include "guardedapplication.h"

#include "logging.h"

#include <QCoreApplication>

#include <exception>

void reportUnhandledError()
{
    try {
        throw;
    } catch (const std::exception &error) {
        qCCritical(lcTolvane).noquote()
            << QCoreApplication::translate("UnhandledError", "unhandled error: %1")
                   .arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qCCritical(lcTolvane).noquote()
            << QCoreApplication::translate("UnhandledError", "unhandled error of unknown type");
    }
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnhandledError();
    }
    // The handler's own result was lost with the exception, so the event counts as not handled.
    return false;
}
