#pragma once

#include "desktophabits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class Translations;

// What is known of the desktop before Qt starts, and how to find out more.
struct DesktopProbe
{
    QByteArray chosenPlatform; // QT_QPA_PLATFORM: the user's own choice, if any
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    DesktopHabits habits;      // of the compositor
    std::function<bool(const QByteArray &display)> canConnectToX;
    std::function<bool(const QByteArray &waylandDisplay)> canConnectToWayland;
    std::function<bool()> hasWaylandPlugin;
    // Whether the compositor at a Wayland display offers layer surfaces; unset where this build
    // cannot make one.
    std::function<bool(const QByteArray &waylandDisplay)> offersLayerShell = nullptr;
};

// Whether Qt's Wayland platform plugin is in the "platforms" folder of one of Qt's plugin
// folders, or in the folder QT_QPA_PLATFORM_PLUGIN_PATH names.
bool hasWaylandPlugin(const QStringList &pluginFolders, const QString &platformPluginFolder);

// The desktop as it is now.
DesktopProbe probeDesktop();

struct PlatformChoice
{
    QByteArray platform;     // for Qt's -platform option
    QString missing;         // why there is no desktop to run on, in the user's language; empty
                             // when there is one
    bool layerShell = false; // the card is a layer surface on that Wayland display
};

// Natively as a layer surface wherever the compositor offers one and this build can make it:
// placed exactly, frameless and in no task list. Else X11 where an X display answers (XWayland
// too), unless the compositor puts back an XWayland window that moves itself; native Wayland
// otherwise. Asked first, so that a platform Qt cannot start is a plain message, not Qt's abort.
// Platforms the user chose are tried in their order, and the first usable one stands.
PlatformChoice choosePlatform(const DesktopProbe &desktop, const Translations &translations);
