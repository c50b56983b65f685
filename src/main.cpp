#include "guardedapplication.h"
#include "myapp.h"
#include "myappstate.h"
#include "qtwindowcontrol.h"
#include "randomsource.h"
#include "startup.h"
#include "svgpicture.h"
#include "typeface.h"

int main(int argc, char *argv[])
{
    // The program takes no command line, not even Qt's own options.
    int toolkitArgc = argc > 0 ? 1 : 0;
    GuardedApplication app(toolkitArgc, argv);

    MyApp window;
    QtWindowControl control(window);
    SystemClock clock;
    PlatformRandom random;
    BundledTypeface typeface(QStringLiteral("SeaweedScript"),
                             QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf"));
    SvgPicture background(QStringLiteral(":/assets/tolvane_background.svg"));
    SvgPicture exit(QStringLiteral(":/assets/tolvane_exit.svg"));
    SvgPicture refresh(QStringLiteral(":/assets/tolvane_refresh.svg"));
    const CardServices services{control, clock, random, typeface, background, exit, refresh};

    startUp(
        control, [&] { window.mount(services); }, [] { QCoreApplication::exit(1); });
    return app.exec();
}
