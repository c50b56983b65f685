#include "desktop.h"

#include "handover.h"
#include "layerplacement.h"
#include "layershellcontrol.h"
#include "platformchoice.h"
#include "translations.h"
#include "windowmanagercontrol.h"
#include "x11desktop.h"

#include <QDBusConnection>
#include <QGuiApplication>

#if TOLVANE_LAYER_SHELL
#include "layersurface.h"
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// Layer surfaces come with layer-shell-qt, which only Debian 13 has for Qt 6 (see
// src/CMakeLists.txt).
#if TOLVANE_LAYER_SHELL
const std::function<bool(const QByteArray &)> layerShellProbe = LayerSurface::offeredAt;
std::unique_ptr<LayerPlacement> layerPlacement(bool wanted)
{
    return wanted ? std::make_unique<LayerSurface>() : nullptr;
}
#else
const std::function<bool(const QByteArray &)> layerShellProbe = nullptr;
std::unique_ptr<LayerPlacement> layerPlacement(bool)
{
    return nullptr;
}
#endif

// X11 (XWayland too) or Wayland, a layer surface where the compositor offers one; one card per
// desktop through the session bus.
class LinuxDesktop final : public Desktop
{
public:
    LinuxDesktop(const DesktopProbe &probe, const PlatformChoice &platform)
        : _habits(probe.habits)
        , _platform(platform.platform)
        , _layer(layerPlacement(platform.layerShell))
    {}

    QByteArrayList qtArguments() const override
    {
        if (_platform.isEmpty())
            return {};
        return {"-platform", _platform};
    }

    bool handedOver(std::function<void(const QString &)> comeForward) override
    {
        _handover = std::make_unique<CardHandover>(QDBusConnection::sessionBus());
        QObject::connect(_handover.get(), &CardHandover::comeForward, std::move(comeForward));
        const QString service = CardHandover::serviceName(QGuiApplication::platformName());
        return !service.isEmpty()
               && _handover->claimOrHandOver(service, 2s) == CardHandover::Outcome::HandedOver;
    }

    // By its margins where the card is a layer surface, by the window manager otherwise.
    std::unique_ptr<QtWindowControl> windowControl(QWidget &window) override
    {
        if (_layer)
            return std::make_unique<LayerShellControl>(window, *_layer, _habits);
        return std::make_unique<WindowManagerControl>(window, _x11);
    }

    // Qt's Wayland client can deadlock as it disconnects: its event thread waits in
    // wl_display_read_events for a read that never comes while the main thread waits for it to
    // end (seen with Qt 6.4 under load; the card was gone, the process stayed). With the window
    // gone nothing is left to tidy that the system does not take back itself.
    int end(int status) override
    {
        _handover.reset();
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            std::fflush(nullptr);
            std::_Exit(status);
        }
        return status;
    }

private:
    const DesktopHabits _habits;
    const QByteArray _platform;
    const std::unique_ptr<LayerPlacement> _layer;
    X11Desktop _x11;
    std::unique_ptr<CardHandover> _handover;
};

} // namespace

std::unique_ptr<Desktop> Desktop::find(const Translations &translations, QString &missing)
{
    // A peer that hangs up on a socket we write to is that write's error, never the card's end.
    std::signal(SIGPIPE, SIG_IGN);
    DesktopProbe probe = probeDesktop();
    probe.offersLayerShell = layerShellProbe;
    const PlatformChoice platform = choosePlatform(probe, translations);
    if (!platform.missing.isEmpty()) {
        missing = platform.missing;
        return nullptr;
    }
    // Without a session bus, libdbus would start one for Qt's accessibility bridge, which
    // outlives the card and writes under the home folder, and Qt 6.8 would keep a watcher for
    // the desktop portal's answer that never comes.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
    }
    // Qt puts a Wayland window's place at its output's corner unless told to keep the place it
    // is given: a layer surface's is known, and given (see LayerShellControl).
    if (platform.layerShell)
        qputenv("QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1");
    return std::make_unique<LinuxDesktop>(probe, platform);
}
