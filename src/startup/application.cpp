#include "application.h"

#include "cardwindow.h"
#include "desktop.h"
#include "guardedapplication.h"
#include "logging.h"
#include "qtwindowcontrol.h"
#include "questcard.h"
#include "randomsource.h"
#include "startup.h"
#include "svgpicture.h"
#include "translations.h"
#include "typeface.h"

#include <memory>
#include <vector>

int runTolvane(char *programName, Translations &translations, const MountedHook &mounted)
{
    QString missing;
    std::unique_ptr<Desktop> desktop = Desktop::find(translations, missing);
    if (!desktop) {
        qCCritical(lcTolvane).noquote()
            << translations.translate("Application", "needs a graphical desktop: %1").arg(missing);
        return 1;
    }
    // The program takes no command line of its own, nor Qt's options: only the desktop's.
    QByteArrayList qtArguments = desktop->qtArguments();
    std::vector<char *> arguments{programName};
    for (QByteArray &argument : qtArguments)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    int argc = int(arguments.size()) - 1;
    GuardedApplication app(argc, arguments.data());
    translations.install();
    // Names the window's class too, whatever the binary is called.
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));

    // A card already on this desktop is brought forward instead of a second one shown.
    QtWindowControl *control = nullptr;
    if (desktop->handedOver([&control](const QString &activationToken) {
            if (control)
                control->bringForward(activationToken);
        })) {
        desktop.reset();
        return 0;
    }

    SystemClock clock;
    PlatformRandom random;
    Typeface typeface(QStringLiteral("SeaweedScript"),
                      QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf"));
    SvgPicture background(QStringLiteral(":/assets/tolvane_background.svg"));
    SvgPicture exit(QStringLiteral(":/assets/tolvane_exit.svg"));
    SvgPicture refresh(QStringLiteral(":/assets/tolvane_refresh.svg"));
    auto window = std::make_unique<CardWindow>();
    const std::unique_ptr<QtWindowControl> windowControl = desktop->windowControl(*window);
    control = windowControl.get();
    const CardServices services{*control, clock, random, typeface, background, exit, refresh};

    const bool started = startUp(*control, [&] {
        QuestCard *card = window->mount(services);
        if (mounted)
            mounted(*card, *control);
    });
    const int status = started ? app.exec() : 1;
    // The window goes first, with the card in it, which holds the services by reference.
    window.reset();
    control = nullptr;
    return desktop->end(status);
}
