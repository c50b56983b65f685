#include "application.h"

#include "cardwindow.h"
#include "desktopcheck.h"
#include "guardedapplication.h"
#include "logging.h"
#include "qtwindowcontrol.h"
#include "questcard.h"
#include "randomsource.h"
#include "startup.h"
#include "svgpicture.h"
#include "typeface.h"

#include <memory>

int runTolvane(char *programName, const MountedHook &mounted)
{
    if (const QString reason = unreachableDesktop(); !reason.isEmpty()) {
        qCCritical(lcTolvane).noquote() << "needs a graphical desktop:" << reason;
        return 1;
    }

    // The program takes no command line, not even Qt's own options.
    int argc = 1;
    char *argv[] = {programName, nullptr};
    GuardedApplication app(argc, argv);
    // Names the window's class too, whatever the binary is called.
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));

    SystemClock clock;
    PlatformRandom random;
    BundledTypeface typeface(QStringLiteral("SeaweedScript"),
                             QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf"));
    SvgPicture background(QStringLiteral(":/assets/tolvane_background.svg"));
    SvgPicture exit(QStringLiteral(":/assets/tolvane_exit.svg"));
    SvgPicture refresh(QStringLiteral(":/assets/tolvane_refresh.svg"));
    auto window = std::make_unique<CardWindow>();
    QtWindowControl control(*window);
    const CardServices services{control, clock, random, typeface, background, exit, refresh};

    startUp(
        control,
        [&] {
            QuestCard *card = window->mount(services);
            if (mounted)
                mounted(*card, control);
        },
        [] {
            // Queued, so that a failure reported before the event loop runs still ends it.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
    const int status = app.exec();
    // The window goes first, with the card in it, which holds the services by reference.
    window.reset();
    return status;
}
