/*
 * Works out from the environment whether Qt is to use X11, and only then opens a trial connection
 * to the X server and closes it again.
 */
#include "desktopcheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

QString unreachableDesktop()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    if (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return {};

    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect() returns an object even when it fails, so it is asked for its error and
    // released either way.
    const bool failed = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("cannot connect to the X display %1")
            .arg(QString::fromLocal8Bit(display));
    return {};
}
