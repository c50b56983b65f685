#include "platformchoice.h"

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
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("waylandPlugin");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("missing");

    const QString noWaylandSupport = "this Wayland session needs Qt's Wayland support: install "
                                     "qt6-wayland, or enable XWayland";
    QTest::newRow("X11") << QByteArray() << QByteArray(":0") << true << QByteArray() << false
                         << QByteArray("xcb") << "";
    QTest::newRow("XWayland, even with Qt's Wayland support")
        << QByteArray() << QByteArray(":0") << true << QByteArray("wayland-0") << true
        << QByteArray("xcb") << "";
    QTest::newRow("Wayland alone")
        << QByteArray() << QByteArray() << false << QByteArray("wayland-0") << true
        << QByteArray("wayland") << "";
    QTest::newRow("Wayland, X display refusing")
        << QByteArray() << QByteArray(":5") << false << QByteArray("wayland-0") << true
        << QByteArray("wayland") << "";
    QTest::newRow("Wayland without Qt's support")
        << QByteArray() << QByteArray() << false << QByteArray("wayland-0") << false << QByteArray()
        << noWaylandSupport;
    QTest::newRow("X display refusing")
        << QByteArray() << QByteArray(":5") << false << QByteArray() << true << QByteArray()
        << "cannot connect to the X display :5";
    QTest::newRow("no desktop at all")
        << QByteArray() << QByteArray() << false << QByteArray() << true << QByteArray()
        << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("xcb chosen") << QByteArray("xcb") << QByteArray(":0") << true
                                << QByteArray("wayland-0") << true << QByteArray("xcb") << "";
    QTest::newRow("xcb chosen, no X")
        << QByteArray("xcb") << QByteArray() << false << QByteArray("wayland-0") << true
        << QByteArray() << "DISPLAY is not set";
    QTest::newRow("wayland chosen")
        << QByteArray("wayland") << QByteArray(":0") << true << QByteArray("wayland-0") << true
        << QByteArray("wayland") << "";
    QTest::newRow("wayland chosen, no support")
        << QByteArray("wayland-egl") << QByteArray(":0") << true << QByteArray("wayland-0") << false
        << QByteArray() << noWaylandSupport;
    QTest::newRow("wayland chosen, no compositor")
        << QByteArray("wayland") << QByteArray(":0") << true << QByteArray() << true << QByteArray()
        << "WAYLAND_DISPLAY is not set";
    QTest::newRow("another platform chosen")
        << QByteArray("offscreen") << QByteArray() << false << QByteArray() << false
        << QByteArray("offscreen") << "";
    QTest::newRow("a list, the first entry unusable")
        << QByteArray("wayland;xcb") << QByteArray(":0") << true << QByteArray() << false
        << QByteArray("xcb") << "";
    QTest::newRow("a list, the first entry usable")
        << QByteArray("wayland;xcb") << QByteArray(":0") << true << QByteArray("wayland-0") << true
        << QByteArray("wayland") << "";
    QTest::newRow("a list with options and an empty entry")
        << QByteArray(";xcb:nograb;offscreen") << QByteArray(":0") << true << QByteArray() << false
        << QByteArray("xcb:nograb") << "";
    QTest::newRow("a list, nothing usable")
        << QByteArray("wayland;xcb") << QByteArray() << false << QByteArray() << false
        << QByteArray() << "WAYLAND_DISPLAY is not set; DISPLAY is not set";
}

void TestPlatformChoice::choice()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(bool, xAnswers);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, waylandPlugin);
    QFETCH(QByteArray, platform);
    QFETCH(QString, missing);

    QByteArrayList xAsked;
    const DesktopProbe desktop{chosen, display, waylandDisplay,
                               [&](const QByteArray &asked) {
                                   xAsked << asked;
                                   return xAnswers;
                               },
                               [&] { return waylandPlugin; }};
    const PlatformChoice choice = choosePlatform(desktop);
    QCOMPARE(choice.platform, platform);
    QCOMPARE(choice.missing, missing);
    for (const QByteArray &asked : std::as_const(xAsked))
        QCOMPARE(asked, display);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
