#include "windowcontrol.h"

#include "logging.h"

void reportFailure(const RequestFailure &failure)
{
    qCWarning(lcTolvane).noquote()
        << "window request" << failure.request << "failed:" << failure.reason;
}
