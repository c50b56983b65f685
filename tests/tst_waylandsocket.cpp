#include "waylandsocket.h"

#include "descriptors.h"
#include "listener.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestWaylandSocket : public QObject
{
    Q_OBJECT

private slots:
    void connectsAsLibwaylandDoes_data();
    void connectsAsLibwaylandDoes();
};

void TestWaylandSocket::connectsAsLibwaylandDoes_data()
{
    // Paths below a fresh folder: XDG_RUNTIME_DIR, WAYLAND_DISPLAY (as given, or the folder's
    // path with "/" and this many characters in all, when a number) and where a compositor
    // listens.
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("listening");
    QTest::addColumn<bool>("connects");

    QTest::newRow("a name in the runtime folder") << "run"
                                                  << "wayland-1"
                                                  << "run/wayland-1" << true;
    QTest::newRow("a name in another runtime folder") << "other"
                                                      << "wayland-1"
                                                      << "run/wayland-1" << false;
    // The leading slash stands for the temporary folder, so this display becomes the full path of
    // run/wayland-1.
    QTest::newRow("a path, whatever the runtime folder") << "other"
                                                         << "/run/wayland-1"
                                                         << "run/wayland-1" << true;
    QTest::newRow("no compositor there") << "run"
                                         << "wayland-2"
                                         << "run/wayland-1" << false;
    // The address must hold the path and its terminating zero: 108 bytes in all.
    QTest::newRow("the longest path an address holds") << "run"
                                                       << "107"
                                                       << "107" << true;
    // The Listener really is bound at this 108-character path, so the refusal has to come from the
    // connecting side, not from an absent socket.
    QTest::newRow("a path one longer") << "run"
                                       << "108"
                                       << "108" << false;
}

void TestWaylandSocket::connectsAsLibwaylandDoes()
{
    QFETCH(QString, runtimeDir);
    QFETCH(QString, display);
    QFETCH(QString, listening);
    QFETCH(bool, connects);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("run")));
    const QString base = folder.path() + '/';
    // A path of that many characters in all, in the folder.
    const auto path = [&](const QString &given) {
        bool isLength = false;
        const int length = given.toInt(&isLength);
        if (!isLength)
            return given.startsWith('/') ? base + given.mid(1) : base + given;
        return base + QString(length - base.size(), QLatin1Char('s'));
    };
    qputenv("XDG_RUNTIME_DIR", path(runtimeDir).toLocal8Bit());
    const Listener compositor(path(listening).toLocal8Bit());
    const QByteArray waylandDisplay = display.startsWith('/') || display.toInt() > 0
                                          ? path(display).toLocal8Bit()
                                          : display.toLocal8Bit();

    const qsizetype open = openDescriptors();
    const int socket = connectedWaylandSocket(waylandDisplay);
    QCOMPARE(socket >= 0, connects);
    if (socket >= 0)
        ::close(socket);
    else
        QCOMPARE(socket, -1);
    // No descriptor is left open by an attempt that failed.
    QCOMPARE(openDescriptors(), open);
}

QTEST_GUILESS_MAIN(TestWaylandSocket)
#include "tst_waylandsocket.moc"
