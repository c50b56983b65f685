#include "application.h"

#include "desktopcheck.h"
#include "guardedapplication.h"
#include "logging.h"
#include "myapp.h"
#include "myappstate.h"
#include "qtwindowcontrol.h"
#include "randomsource.h"
#include "startup.h"
#include "svgpicture.h"
#include "typeface.h"

int runTolvane(char *programName, const std::function<void(MyAppState &)> &mounted)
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
    // The window, and the card in it, go before the services the card uses.
    MyApp window;
    QtWindowControl control(window);
    const CardServices services{control, clock, random, typeface, background, exit, refresh};

    startUp(
        control,
        [&] {
            MyAppState *card = window.mount(services);
            if (mounted)
                mounted(*card);
        },
        [] { QCoreApplication::exit(1); });
    return app.exec();
}
