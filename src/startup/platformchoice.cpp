/*
 * Decides which Qt platform to start on by testing the displays before Qt does. probeDesktop()
 * gathers the environment and the functions that test it, and choosePlatform() works only from
 * that probe, so other values and functions can stand in for the real desktop. unreachableX() and
 * unusableWayland() return a reason in the user's language, or an empty string when the platform
 * can be used. Those reasons become the message when nothing is left to try.
 */
#include "platformchoice.h"

#include "translations.h"
#include "waylandsocket.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <unistd.h>

namespace {

bool connectsToX(const QByteArray &display)
{
    // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
    // object is released either way.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool connected = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return connected;
}

bool connectsToWayland(const QByteArray &waylandDisplay)
{
    // A negative descriptor means no connection. An open one is closed at once, as only the answer
    // matters here.
    const int socket = connectedWaylandSocket(waylandDisplay);
    if (socket >= 0)
        ::close(socket);
    return socket >= 0;
}

// Where Qt looks for its platform plugins: its own folder and those the environment adds.
bool waylandPluginInstalled()
{
    // Skipping empty parts keeps an unset variable from adding an empty entry, which would become
    // "/platforms" at the root.
    QStringList pluginFolders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    pluginFolders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return hasWaylandPlugin(pluginFolders, qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
}

QString unreachableX(const DesktopProbe &desktop, const Translations &translations)
{
    if (desktop.display.isEmpty())
        return translations.translate("PlatformChoice", "DISPLAY is not set");
    if (!desktop.canConnectToX(desktop.display))
        return translations.translate("PlatformChoice", "cannot connect to the X display %1")
            .arg(QString::fromLocal8Bit(desktop.display));
    return {};
}

QString unusableWayland(const DesktopProbe &desktop, const Translations &translations)
{
    // Checked from the cheapest cause to the last, so the first reason found is the one reported
    // and no connection is tried without a display name.
    if (desktop.waylandDisplay.isEmpty())
        return translations.translate("PlatformChoice", "WAYLAND_DISPLAY is not set");
    if (!desktop.canConnectToWayland(desktop.waylandDisplay))
        return translations
            .translate("PlatformChoice", "no Wayland compositor answers at WAYLAND_DISPLAY %1")
            .arg(QString::fromLocal8Bit(desktop.waylandDisplay));
    if (!desktop.hasWaylandPlugin())
        return translations.translate("PlatformChoice",
                                      "this Wayland session needs Qt's Wayland support: "
                                      "install qt6-wayland, or enable XWayland");
    return {};
}

// Whether the card can be a layer surface there: where this build can make one (Debian 13), Qt
// has its Wayland support, and the compositor at that display answers and offers layer
// surfaces (asking it is the one connection needed).
bool layerShellOffered(const DesktopProbe &desktop)
{
    // The function is tested first because calling an empty std::function throws. The compositor
    // is asked last, once the display name and the plugin are known to be there.
    return desktop.offersLayerShell && !desktop.waylandDisplay.isEmpty()
           && desktop.hasWaylandPlugin() && desktop.offersLayerShell(desktop.waylandDisplay);
}

} // namespace

bool hasWaylandPlugin(const QStringList &pluginFolders, const QString &platformPluginFolder)
{
    QStringList folders;
    // A plugin folder "/opt/plugins" is searched as "/opt/plugins/platforms", while the platform
    // plugin folder is searched as it stands.
    for (const QString &folder : pluginFolders)
        folders << folder + QStringLiteral("/platforms");
    if (!platformPluginFolder.isEmpty())
        folders << platformPluginFolder;
    for (const QString &folder : std::as_const(folders))
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    return false;
}

DesktopProbe probeDesktop()
{
    // The values follow the order of the struct's fields. offersLayerShell is left null, and
    // Desktop::find fills it in afterwards.
    return DesktopProbe{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                        DesktopHabits::ofSession(), connectsToX,        connectsToWayland,
                        waylandPluginInstalled};
}

PlatformChoice choosePlatform(const DesktopProbe &desktop, const Translations &translations)
{
    // Read as Qt reads it: a list to try in turn, each entry a name with its own options.
    if (!desktop.chosenPlatform.isEmpty()) {
        QStringList unusable;
        for (const QByteArray &entry : desktop.chosenPlatform.split(';')) {
            if (entry.isEmpty())
                continue;
            // Matched by prefix, so an entry with options or a variant such as "wayland-egl" is
            // tested too. Any other platform gets an empty reason and is accepted untested.
            const QString why = entry.startsWith("xcb") ? unreachableX(desktop, translations)
                                : entry.startsWith("wayland")
                                    ? unusableWayland(desktop, translations)
                                    : QString();
            // For "wayland;xcb" with no WAYLAND_DISPLAY and an X display that answers, the first
            // entry leaves its reason in the list and "xcb" is returned.
            if (why.isEmpty())
                return {entry, {}, entry.startsWith("wayland") && layerShellOffered(desktop)};
            unusable << why;
        }
        return {{}, unusable.join(QLatin1String("; "))};
    }

    if (desktop.display.isEmpty() && desktop.waylandDisplay.isEmpty())
        return {
            {},
            translations.translate("PlatformChoice", "neither DISPLAY nor WAYLAND_DISPLAY is set")};
    if (layerShellOffered(desktop))
        return {"wayland", {}, true};
    // Goes before the X test, which would otherwise win wherever XWayland answers. If Wayland is
    // unusable, X still gets its turn below.
    if (desktop.habits.movesXWaylandWindowsBack && unusableWayland(desktop, translations).isEmpty())
        return {"wayland", {}};
    const QString x = unreachableX(desktop, translations);
    if (x.isEmpty())
        return {"xcb", {}};
    const QString wayland = unusableWayland(desktop, translations);
    if (wayland.isEmpty())
        return {"wayland", {}};
    // With no Wayland display set, its absence is no news to an X11 user, so only the X reason is
    // given. Otherwise both are, Wayland's first.
    if (desktop.waylandDisplay.isEmpty())
        return {{}, x};
    return {{}, wayland + QLatin1String("; ") + x};
}
