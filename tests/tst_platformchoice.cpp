#include "platformchoice.h"
#include "translations.h"

#include <QTest>

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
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
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("missing");

    const QByteArray none, x(":0"), deadX(":5"), wayland("wayland-0");
    const QString noWaylandSupport = "this Wayland session needs Qt's Wayland support: install "
                                     "qt6-wayland, or enable XWayland";
    const QString noCompositor = "no Wayland compositor answers at WAYLAND_DISPLAY wayland-0";
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    row("X11") << none << x << true << none << false << false << false << QByteArray("xcb") << "";
    row("XWayland, even with Qt's Wayland support")
        << none << x << true << wayland << true << true << false << QByteArray("xcb") << "";
    row("Wayland alone") << none << none << false << wayland << true << true << false
                         << QByteArray("wayland") << "";
    row("Wayland, X display refusing") << none << deadX << false << wayland << true << true << false
                                       << QByteArray("wayland") << "";
    row("Wayland without Qt's support")
        << none << none << false << wayland << true << false << false << none
        << noWaylandSupport + "; DISPLAY is not set";
    row("a Wayland session that is gone") << none << none << false << wayland << false << true
                                          << false << none << noCompositor + "; DISPLAY is not set";
    row("a Wayland session that is gone, X display refusing")
        << none << deadX << false << wayland << false << false << false << none
        << noCompositor + "; cannot connect to the X display :5";
    row("a Wayland session that is gone, X answering")
        << none << x << true << wayland << false << true << false << QByteArray("xcb") << "";
    row("sway, natively") << none << x << true << wayland << true << true << true
                          << QByteArray("wayland") << "";
    row("sway without Qt's Wayland support")
        << none << x << true << wayland << true << false << true << QByteArray("xcb") << "";
    row("X display refusing") << none << deadX << false << none << false << true << false << none
                              << "cannot connect to the X display :5";
    row("no desktop at all") << none << none << false << none << false << true << false << none
                             << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    row("xcb chosen") << QByteArray("xcb") << x << true << wayland << true << true << true
                      << QByteArray("xcb") << "";
    row("xcb chosen, no X") << QByteArray("xcb") << none << false << wayland << true << true
                            << false << none << "DISPLAY is not set";
    row("wayland chosen") << QByteArray("wayland") << x << true << wayland << true << true << false
                          << QByteArray("wayland") << "";
    row("wayland chosen, no support") << QByteArray("wayland-egl") << x << true << wayland << true
                                      << false << false << none << noWaylandSupport;
    row("wayland chosen, session gone") << QByteArray("wayland") << x << true << wayland << false
                                        << true << false << none << noCompositor;
    row("wayland chosen, no compositor") << QByteArray("wayland") << x << true << none << false
                                         << true << false << none << "WAYLAND_DISPLAY is not set";
    row("another platform chosen") << QByteArray("offscreen") << none << false << none << false
                                   << false << false << QByteArray("offscreen") << "";
    row("a list, the first entry unusable") << QByteArray("wayland;xcb") << x << true << none
                                            << false << false << false << QByteArray("xcb") << "";
    row("a list, the first entry usable") << QByteArray("wayland;xcb") << x << true << wayland
                                          << true << true << false << QByteArray("wayland") << "";
    row("a list with options and an empty entry")
        << QByteArray(";xcb:nograb;offscreen") << x << true << none << false << false << false
        << QByteArray("xcb:nograb") << "";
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

    QByteArrayList xAsked, waylandAsked;
    const DesktopProbe desktop{chosen,
                               display,
                               waylandDisplay,
                               sway,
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
    for (const QByteArray &asked : std::as_const(xAsked))
        QCOMPARE(asked, display);
    for (const QByteArray &asked : std::as_const(waylandAsked))
        QCOMPARE(asked, waylandDisplay);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
