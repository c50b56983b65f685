/*
 * Logs a failed window request as one translated warning, without quotes around the text.
 */
#include "windowcontrol.h"

#include "logging.h"

#include <QCoreApplication>

void reportFailure(const RequestFailure &failure)
{
    qCWarning(lcTolvane).noquote()
        << QCoreApplication::translate("WindowControl", "window request %1 failed: %2")
               .arg(failure.request, failure.reason);
}
