#include "platformchoice.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace {

bool connectsToX(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool connected = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return connected;
}

// Where Qt looks for its platform plugins: its own folder and those the environment adds.
bool waylandPluginInstalled()
{
    QStringList pluginFolders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    pluginFolders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QStringList folders;
    for (const QString &folder : std::as_const(pluginFolders))
        folders << folder + QStringLiteral("/platforms");
    if (const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !extra.isEmpty())
        folders << extra;
    for (const QString &folder : std::as_const(folders))
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    return false;
}

QString unreachableX(const DesktopProbe &desktop)
{
    if (desktop.display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    if (!desktop.canConnectToX(desktop.display))
        return QStringLiteral("cannot connect to the X display %1")
            .arg(QString::fromLocal8Bit(desktop.display));
    return {};
}

QString unusableWayland(const DesktopProbe &desktop)
{
    if (desktop.waylandDisplay.isEmpty())
        return QStringLiteral("WAYLAND_DISPLAY is not set");
    if (!desktop.hasWaylandPlugin())
        return QStringLiteral("this Wayland session needs Qt's Wayland support: install "
                              "qt6-wayland, or enable XWayland");
    return {};
}

} // namespace

DesktopProbe probeDesktop()
{
    return DesktopProbe{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                        connectsToX, waylandPluginInstalled};
}

PlatformChoice choosePlatform(const DesktopProbe &desktop)
{
    // Read as Qt reads it: a list to try in turn, each entry a name with its own options.
    if (!desktop.chosenPlatform.isEmpty()) {
        QStringList unusable;
        for (const QByteArray &entry : desktop.chosenPlatform.split(';')) {
            if (entry.isEmpty())
                continue;
            const QString why = entry.startsWith("xcb")       ? unreachableX(desktop)
                                : entry.startsWith("wayland") ? unusableWayland(desktop)
                                                              : QString();
            if (why.isEmpty())
                return {entry, {}};
            unusable << why;
        }
        return {{}, unusable.join(QLatin1String("; "))};
    }

    if (!desktop.display.isEmpty() && desktop.canConnectToX(desktop.display))
        return {"xcb", {}};
    if (!desktop.waylandDisplay.isEmpty())
        return desktop.hasWaylandPlugin() ? PlatformChoice{"wayland", {}}
                                          : PlatformChoice{{}, unusableWayland(desktop)};
    return {{},
            desktop.display.isEmpty() ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                                      : unreachableX(desktop)};
}
