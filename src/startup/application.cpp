#include "application.h"

#include "cardwindow.h"
#include "guardedapplication.h"
#include "handover.h"
#include "layerplacement.h"
#include "layershellcontrol.h"
#include "logging.h"
#include "platformchoice.h"
#include "questcard.h"
#include "randomsource.h"
#include "startup.h"
#include "svgpicture.h"
#include "translations.h"
#include "typeface.h"
#include "windowmanagercontrol.h"
#include "x11desktop.h"

#include <QDBusConnection>

#if TOLVANE_LAYER_SHELL
#include "layersurface.h"
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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

// How the card is placed, decided here once: by its margins where it is a layer surface, by the
// window manager otherwise.
std::unique_ptr<QtWindowControl> windowControl(QWidget &window, LayerPlacement *layer,
                                               WindowManagerRequests &windowManager,
                                               const DesktopHabits &habits)
{
    if (layer)
        return std::make_unique<LayerShellControl>(window, *layer, habits);
    return std::make_unique<WindowManagerControl>(window, windowManager);
}

} // namespace

int runTolvane(char *programName, Translations &translations, const MountedHook &mounted)
{
    // A peer that hangs up on a socket we write to is that write's error, never the card's end.
    std::signal(SIGPIPE, SIG_IGN);
    DesktopProbe desktop = probeDesktop();
    desktop.offersLayerShell = layerShellProbe;
    const PlatformChoice platform = choosePlatform(desktop, translations);
    if (!platform.missing.isEmpty()) {
        qCCritical(lcTolvane).noquote()
            << translations.translate("Application", "needs a graphical desktop: %1")
                   .arg(platform.missing);
        return 1;
    }
    // Without a session bus, libdbus would start one for Qt's accessibility bridge, which outlives
    // the card and writes under the home folder, and Qt 6.8 would keep a watcher for the desktop
    // portal's answer that never comes.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
    }

    // The program takes no command line of its own, nor Qt's options: only the platform it
    // chose is passed on.
    QByteArray platformOption = "-platform", platformName = platform.platform;
    std::vector<char *> arguments{programName};
    if (!platformName.isEmpty())
        arguments.insert(arguments.end(), {platformOption.data(), platformName.data()});
    arguments.push_back(nullptr);
    int argc = int(arguments.size()) - 1;
    // Qt puts a Wayland window's place at its output's corner unless told to keep the place it
    // is given: a layer surface's is known, and given (see LayerShellControl).
    if (platform.layerShell)
        qputenv("QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1");
    GuardedApplication app(argc, arguments.data());
    translations.install();
    // Names the window's class too, whatever the binary is called.
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));

    // A card already on this desktop is brought forward instead of a second one shown.
    CardHandover handover(QDBusConnection::sessionBus());
    const QString service = CardHandover::serviceName(QGuiApplication::platformName());
    if (!service.isEmpty()
        && handover.claimOrHandOver(service, 2s) == CardHandover::Outcome::HandedOver)
        return 0;

    SystemClock clock;
    PlatformRandom random;
    Typeface typeface(QStringLiteral("SeaweedScript"),
                      QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf"));
    SvgPicture background(QStringLiteral(":/assets/tolvane_background.svg"));
    SvgPicture exit(QStringLiteral(":/assets/tolvane_exit.svg"));
    SvgPicture refresh(QStringLiteral(":/assets/tolvane_refresh.svg"));
    const std::unique_ptr<LayerPlacement> layer = layerPlacement(platform.layerShell);
    X11Desktop x11;
    auto window = std::make_unique<CardWindow>();
    const std::unique_ptr<QtWindowControl> control =
        windowControl(*window, layer.get(), x11, desktop.habits);
    const CardServices services{*control, clock, random, typeface, background, exit, refresh};
    QObject::connect(&handover, &CardHandover::comeForward, control.get(),
                     &QtWindowControl::bringForward);

    const bool started = startUp(*control, [&] {
        QuestCard *card = window->mount(services);
        if (mounted)
            mounted(*card, *control);
    });
    const int status = started ? app.exec() : 1;
    // The window goes first, with the card in it, which holds the services by reference.
    window.reset();
    // Qt's Wayland client can deadlock as it disconnects: its event thread waits in
    // wl_display_read_events for a read that never comes while the main thread waits for it to
    // end (seen with Qt 6.4 under load; the card was gone, the process stayed). With
    // the window gone nothing is left to tidy that the system does not take back itself.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
