/*
 * Table-driven checks of how a platform is picked from facts about the desktop, and of the probing
 * that gathers those facts. Two tests build a DesktopProbe by hand, with callbacks that return the
 * row's answers, and compare what choosePlatform makes of it, so they touch no real display. The
 * others go to the system: plugin files in a temporary folder, environment variables read by
 * probeDesktop, and a listening socket whose probing must leave the number of open descriptors
 * unchanged. Every test takes its inputs and expected results from the _data slot of the same
 * name.
 */
#include "platformchoice.h"
#include "translations.h"

#include "descriptors.h"
#include "listener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Qt Test finds a table by name: before running a slot it calls the slot of that name with _data
// added, then runs the test once per row. The two must be renamed together, and each QFETCH must
// match a column in name and type.
class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void layerSurfaceWhereOffered_data();
    void layerSurfaceWhereOffered();
    void waylandPluginIsLookedForWhereQtLooks_data();
    void waylandPluginIsLookedForWhereQtLooks();
    void swayIsRecognised_data();
    void swayIsRecognised();
    void waylandProbeKeepsNothingOpen_data();
    void waylandProbeKeepsNothingOpen();
};

void TestPlatformChoice::choice_data()
{
    // The desktop: the platforms chosen; DISPLAY and whether an X server answers there;
    // WAYLAND_DISPLAY, whether a compositor answers there, and whether Qt's Wayland support is
    // installed; whether this is sway.
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<bool>("waylandPlugin");
    QTest::addColumn<bool>("sway");
    // The last two columns are the expected result. A row with a platform expects no reason, and a
    // row without one expects the exact text of the reason.
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("missing");

    // The addresses are only labels here. Whether one answers is set by the row's bool, so :5
    // refuses because its rows say false.
    const QByteArray none, x(":0"), deadX(":5"), wayland("wayland-0");
    const QString noWaylandSupport = "this Wayland session needs Qt's Wayland support: install "
                                     "qt6-wayland, or enable XWayland";
    const QString noCompositor = "no Wayland compositor answers at WAYLAND_DISPLAY wayland-0";
    // The return type is spelled out because a lambda would otherwise deduce a plain QTestData and
    // drop the reference, while the << chain has to fill the row that Qt Test keeps.
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    row("X11") << none << x << true << none << false << false << false << QByteArray("xcb") << "";
    // With both usable, X11 is preferred outside sway, even though a Wayland compositor answers
    // and the plugin is there.
    row("XWayland, even with Qt's Wayland support")
        << none << x << true << wayland << true << true << false << QByteArray("xcb") << "";
    row("Wayland alone") << none << none << false << wayland << true << true << false
                         << QByteArray("wayland") << "";
    row("Wayland, X display refusing") << none << deadX << false << wayland << true << true << false
                                       << QByteArray("wayland") << "";
    // When nothing is chosen and both ways fail, the reasons are joined by a semicolon, Wayland's
    // first and X's after it.
    row("Wayland without Qt's support")
        << none << none << false << wayland << true << false << false << none
        << noWaylandSupport + "; DISPLAY is not set";
    row("a Wayland session that is gone") << none << none << false << wayland << false << true
                                          << false << none << noCompositor + "; DISPLAY is not set";
    // The compositor is silent and the plugin is missing too, yet only the compositor is named:
    // installing the plugin would not bring the session back.
    row("a Wayland session that is gone, X display refusing")
        << none << deadX << false << wayland << false << false << false << none
        << noCompositor + "; cannot connect to the X display :5";
    row("a Wayland session that is gone, X answering")
        << none << x << true << wayland << false << true << false << QByteArray("xcb") << "";
    // Differs from the XWayland row above only in the sway flag, which alone turns the result from
    // xcb to wayland.
    row("sway, natively") << none << x << true << wayland << true << true << true
                          << QByteArray("wayland") << "";
    // Sway changes the preference, not what is needed: without the plugin, an answering X display
    // is still taken.
    row("sway without Qt's Wayland support")
        << none << x << true << wayland << true << false << true << QByteArray("xcb") << "";
    // With WAYLAND_DISPLAY empty, only the X failure is reported; the unset variable is not added
    // as a second reason.
    row("X display refusing") << none << deadX << false << none << false << true << false << none
                              << "cannot connect to the X display :5";
    // Both variables empty and nothing chosen gives one combined sentence, unlike the last row,
    // where a chosen list gives one reason per entry.
    row("no desktop at all") << none << none << false << none << false << true << false << none
                             << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    row("xcb chosen") << QByteArray("xcb") << x << true << wayland << true << true << true
                      << QByteArray("xcb") << "";
    // An explicit choice is not widened: Wayland would work here, but only xcb was asked for, so
    // the result is empty and gives the X reason alone.
    row("xcb chosen, no X") << QByteArray("xcb") << none << false << wayland << true << true
                            << false << none << "DISPLAY is not set";
    row("wayland chosen") << QByteArray("wayland") << x << true << wayland << true << true << false
                          << QByteArray("wayland") << "";
    // The -egl variant is held to the same conditions as plain wayland, and the answering X
    // display does not step in.
    row("wayland chosen, no support") << QByteArray("wayland-egl") << x << true << wayland << true
                                      << false << false << none << noWaylandSupport;
    row("wayland chosen, session gone") << QByteArray("wayland") << x << true << wayland << false
                                        << true << false << none << noCompositor;
    row("wayland chosen, no compositor") << QByteArray("wayland") << x << true << none << false
                                         << true << false << none << "WAYLAND_DISPLAY is not set";
    // A platform that is neither X11 nor Wayland is passed through as it stands, with no display
    // needed.
    row("another platform chosen") << QByteArray("offscreen") << none << false << none << false
                                   << false << false << QByteArray("offscreen") << "";
    row("a list, the first entry unusable") << QByteArray("wayland;xcb") << x << true << none
                                            << false << false << false << QByteArray("xcb") << "";
    row("a list, the first entry usable") << QByteArray("wayland;xcb") << x << true << wayland
                                          << true << true << false << QByteArray("wayland") << "";
    // The empty entry before the first semicolon is skipped. The options after the colon do not
    // stop xcb from being recognised, and they are kept in the result, xcb:nograb.
    row("a list with options and an empty entry")
        << QByteArray(";xcb:nograb;offscreen") << x << true << none << false << false << false
        << QByteArray("xcb:nograb") << "";
    row("X11 with options, X display refusing")
        << QByteArray("xcb:nograb;wayland") << deadX << false << wayland << true << true << false
        << QByteArray("wayland") << "";
    // The reasons follow the order of the list, here wayland before xcb.
    row("a list, nothing usable") << QByteArray("wayland;xcb") << none << false << none << false
                                  << false << false << none
                                  << "WAYLAND_DISPLAY is not set; DISPLAY is not set";
}

void TestPlatformChoice::choice()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(bool, xAnswers);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, waylandAnswers);
    QFETCH(bool, waylandPlugin);
    QFETCH(bool, sway);
    QFETCH(QByteArray, platform);
    QFETCH(QString, missing);

    // The callbacks note each address they are asked about, so that the test can also check that
    // the X question gets DISPLAY and the Wayland question WAYLAND_DISPLAY.
    QByteArrayList xAsked, waylandAsked;
    const DesktopProbe desktop{chosen,
                               display,
                               waylandDisplay,
                               DesktopHabits{.movesXWaylandWindowsBack = sway},
                               [&](const QByteArray &asked) {
                                   xAsked << asked;
                                   return xAnswers;
                               },
                               [&](const QByteArray &asked) {
                                   waylandAsked << asked;
                                   return waylandAnswers;
                               },
                               [&] { return waylandPlugin; }};
    const PlatformChoice choice = choosePlatform(desktop, Translations(QStringList()));
    QCOMPARE(choice.platform, platform);
    QCOMPARE(choice.missing, missing);
    // Passes as well when nothing was asked: the test fixes which address is used, not whether or
    // how often a display is tried.
    for (const QByteArray &asked : std::as_const(xAsked))
        QCOMPARE(asked, display);
    for (const QByteArray &asked : std::as_const(waylandAsked))
        QCOMPARE(asked, waylandDisplay);
}

void TestPlatformChoice::layerSurfaceWhereOffered_data()
{
    // The platforms chosen; whether an X display answers, whether Qt's Wayland support is
    // installed, whether this is sway; whether the build makes layer surfaces and whether the
    // compositor offers them; the platform and whether the card is a layer surface.
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<bool>("waylandPlugin");
    QTest::addColumn<bool>("sway");
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("layerShell");

    const QByteArray none, xcb("xcb"), wayland("wayland");
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // An offered layer surface outweighs the usual preference for X11. The row "not offered" has
    // the same desktop without the offer and ends at xcb.
    row("offered, XWayland answering too")
        << none << true << true << false << true << true << wayland << true;
    row("offered, no X display") << none << false << true << false << true << true << wayland
                                 << true;
    row("offered on sway") << none << true << true << true << true << true << wayland << true;
    row("not offered") << none << true << true << false << true << false << xcb << false;
    // Sway leads to wayland by itself, so the platform alone does not tell whether the card is a
    // layer surface; the two results are checked separately.
    row("not offered, on sway") << none << true << true << true << true << false << wayland
                                << false;
    // The offer counts only if the wayland platform can be loaded; without the plugin the choice
    // falls back to xcb.
    row("offered, without Qt's Wayland support")
        << none << true << false << false << true << true << xcb << false;
    row("offered, but not built") << none << true << true << false << false << true << xcb << false;
    // A chosen xcb stands, although a layer surface is on offer.
    row("X11 chosen") << xcb << true << true << false << true << true << xcb << false;
    row("Wayland chosen") << QByteArray("wayland;xcb") << true << true << false << true << true
                          << wayland << true;
}

void TestPlatformChoice::layerSurfaceWhereOffered()
{
    QFETCH(QByteArray, chosen);
    QFETCH(bool, xAnswers);
    QFETCH(bool, waylandPlugin);
    QFETCH(bool, sway);
    QFETCH(bool, built);
    QFETCH(bool, offered);
    QFETCH(QByteArray, platform);
    QFETCH(bool, layerShell);

    QByteArrayList asked;
    DesktopProbe desktop{chosen,
                         ":0",
                         "wayland-1",
                         DesktopHabits{.movesXWaylandWindowsBack = sway},
                         [&](const QByteArray &) { return xAnswers; },
                         [&](const QByteArray &) { return true; },
                         [&] { return waylandPlugin; }};
    // A build without layer surfaces is represented by leaving this callback unset, so
    // choosePlatform has to cope with its absence.
    if (built)
        desktop.offersLayerShell = [&](const QByteArray &display) {
            asked << display;
            return offered;
        };
    const PlatformChoice choice = choosePlatform(desktop, Translations(QStringList()));
    QCOMPARE(choice.platform, platform);
    QCOMPARE(choice.layerShell, layerShell);
    // Each row ends with a platform, so no reason may be given even where the preferred way was
    // passed over.
    QVERIFY(choice.missing.isEmpty());
    for (const QByteArray &display : std::as_const(asked))
        QCOMPARE(display, "wayland-1");
}

void TestPlatformChoice::waylandPluginIsLookedForWhereQtLooks_data()
{
    // Files made under a folder of the test's (a trailing slash makes a folder); Qt's plugin
    // folders and QT_QPA_PLATFORM_PLUGIN_PATH, in it.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("pluginFolders");
    QTest::addColumn<QString>("platformFolder");
    QTest::addColumn<bool>("found");

    QTest::newRow("in a plugin folder's platforms")
        << QStringList{"qt/platforms/libqwayland-generic.so"} << QStringList{"qt"} << "" << true;
    QTest::newRow("in the second plugin folder")
        << QStringList{"a/platforms/libqxcb.so", "b/platforms/libqwayland-egl.so"}
        << QStringList{"a", "b"} << "" << true;
    QTest::newRow("beside platforms, not in it")
        << QStringList{"qt/libqwayland-generic.so", "qt/platforms/"} << QStringList{"qt"} << ""
        << false;
    QTest::newRow("X11's plugin only")
        << QStringList{"qt/platforms/libqxcb.so"} << QStringList{"qt"} << "" << false;
    // The trailing slash makes a folder with the plugin's file name, which must not count as the
    // plugin.
    QTest::newRow("a folder of the plugin's name")
        << QStringList{"qt/platforms/libqwayland-generic.so/"} << QStringList{"qt"} << "" << false;
    QTest::newRow("in the platform plugin folder")
        << QStringList{"extra/libqwayland-generic.so"} << QStringList{"qt"} << "extra" << true;
    QTest::newRow("no folders") << QStringList{"qt/platforms/libqwayland-generic.so"}
                                << QStringList{} << "" << false;
}

void TestPlatformChoice::waylandPluginIsLookedForWhereQtLooks()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, pluginFolders);
    QFETCH(QString, platformFolder);
    QFETCH(bool, found);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &file : std::as_const(files)) {
        // mkpath makes the missing parents too. For qt/platforms/libqxcb.so it is given
        // qt/platforms; for qt/platforms/ it is given the whole entry.
        QVERIFY(QDir(root.path()).mkpath(file.endsWith('/') ? file : QFileInfo(file).path()));
        if (!file.endsWith('/')) {
            // Opening for writing creates an empty file, so a plugin is expected to be found by
            // name and place, not by content.
            QFile plugin(root.filePath(file));
            QVERIFY(plugin.open(QIODevice::WriteOnly));
        }
    }
    for (QString &folder : pluginFolders)
        folder = root.filePath(folder);
    // An empty platform folder is passed on as an empty string; joined to the root, it would name
    // the root itself.
    QCOMPARE(hasWaylandPlugin(pluginFolders,
                              platformFolder.isEmpty() ? QString() : root.filePath(platformFolder)),
             found);
}

void TestPlatformChoice::swayIsRecognised_data()
{
    QTest::addColumn<QByteArray>("swaySocket");
    QTest::addColumn<QByteArray>("currentDesktop");
    QTest::addColumn<bool>("sway");

    QTest::newRow("its socket") << QByteArray("/run/user/1000/sway-ipc.sock") << QByteArray()
                                << true;
    QTest::newRow("named the desktop") << QByteArray() << QByteArray("sway") << true;
    // The variable is a colon-separated list, so one matching entry is enough, in any case. The
    // swayfx row shows that the entry must match whole.
    QTest::newRow("named in any case, among others")
        << QByteArray() << QByteArray("wlroots:Sway") << true;
    QTest::newRow("GNOME") << QByteArray() << QByteArray("GNOME") << false;
    QTest::newRow("a name that only begins so") << QByteArray() << QByteArray("swayfx") << false;
    QTest::newRow("nothing said") << QByteArray() << QByteArray() << false;
}

void TestPlatformChoice::swayIsRecognised()
{
    QFETCH(QByteArray, swaySocket);
    QFETCH(QByteArray, currentDesktop);
    QFETCH(bool, sway);

    // On Unix an empty value leaves the variable set but empty, so an empty SWAYSOCK must not be
    // taken for sway.
    qputenv("SWAYSOCK", swaySocket);
    qputenv("XDG_CURRENT_DESKTOP", currentDesktop);
    const DesktopHabits habits = probeDesktop().habits;
    // Unset before comparing, because a failed QCOMPARE returns at once and would leave the
    // variables to the tests that follow.
    qunsetenv("SWAYSOCK");
    qunsetenv("XDG_CURRENT_DESKTOP");
    QCOMPARE(habits.pointerFromPressedPlace, sway);
    QCOMPARE(habits.keyboardTakenAtCommits, sway);
    QCOMPARE(habits.movesXWaylandWindowsBack, sway);
}

void TestPlatformChoice::waylandProbeKeepsNothingOpen_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("noStandardInput");
    QTest::newRow("a compositor there") << true << false;
    // Started with standard input closed, the probe's socket is descriptor 0.
    QTest::newRow("a compositor there, no standard input") << true << true;
    QTest::newRow("none there") << false << false;
}

// The probe connects to the compositor and lets go again.
void TestPlatformChoice::waylandProbeKeepsNothingOpen()
{
    QFETCH(bool, listening);
    QFETCH(bool, noStandardInput);

    QTemporaryDir runtime;
    const QByteArray path = QFile::encodeName(runtime.filePath(QStringLiteral("wayland-1")));
    // Held in optionals so that the listener and the closed input last to the end of the test,
    // past the ifs that make them.
    std::optional<Listener> compositor;
    if (listening)
        compositor.emplace(path);
    // Comes after the listener: a new descriptor gets the lowest free number, so a listener opened
    // later would take 0 in place of the probe's socket.
    std::optional<StandardInputClosed> withoutInput;
    if (noStandardInput)
        withoutInput.emplace();
    // Counted once the setup is done, so that only what the probe opens can make a difference. The
    // count must hold after a failed connection too.
    const qsizetype open = openDescriptors();
    QCOMPARE(probeDesktop().canConnectToWayland(path), listening);
    QCOMPARE(openDescriptors(), open);
}

// Starts a QCoreApplication only, so no platform plugin is loaded and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
