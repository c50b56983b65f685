#include "handover.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

QString uniqueName(const char *what)
{
    return QStringLiteral("tolvane-test-%1-%2").arg(getpid()).arg(what);
}

} // namespace

class TestHandover : public QObject
{
    Q_OBJECT

private slots:
    void desktopNames_data();
    void desktopNames();
    void noCardAnswersAtOnce();
    void firstCardComesForward();
    void secondListenerIsRefused();
    void hungCardIsWaitedForOnlySoLong();
};

void TestHandover::desktopNames_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("name"); // after "tolvane-<uid>-"

    QTest::newRow("X display") << "xcb" << QByteArray(":0") << "x11:0";
    QTest::newRow("its screen") << "xcb" << QByteArray(":0.1") << "x11:0";
    QTest::newRow("through its socket") << "xcb" << QByteArray("unix:0") << "x11:0";
    QTest::newRow("another display") << "xcb" << QByteArray(":1") << "x11:1";
    QTest::newRow("offscreen") << "offscreen" << QByteArray(":0") << "";
}

void TestHandover::desktopNames()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, display);
    QFETCH(QString, name);

    const QByteArray saved = qgetenv("DISPLAY");
    qputenv("DISPLAY", display);
    const QString actual = CardHandover::desktopName(platform);
    qputenv("DISPLAY", saved);
    QCOMPARE(actual,
             name.isEmpty() ? QString() : QStringLiteral("tolvane-%1-").arg(getuid()) + name);
}

void TestHandover::noCardAnswersAtOnce()
{
    QVERIFY(!CardHandover::handOver(uniqueName("none"), 60s));
}

// The first card answers from its own event loop, here another thread's, as in another process.
void TestHandover::firstCardComesForward()
{
    QThread firstCard;
    auto *handover = new CardHandover;
    handover->moveToThread(&firstCard);
    connect(&firstCard, &QThread::finished, handover, &QObject::deleteLater);
    QSignalSpy forward(handover, &CardHandover::comeForward);
    firstCard.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        handover, [&] { listening = handover->listen(uniqueName("first")); },
        Qt::BlockingQueuedConnection);
    QVERIFY(listening);

    QVERIFY(CardHandover::handOver(uniqueName("first"), 10s));
    QTRY_COMPARE(forward.count(), 1);

    firstCard.quit();
    firstCard.wait();
}

void TestHandover::secondListenerIsRefused()
{
    CardHandover first, second;
    QVERIFY(first.listen(uniqueName("twice")));
    QVERIFY(!second.listen(uniqueName("twice")));
}

// A card whose event loop never comes round to answering (here: this thread's, busy asking):
// the new start goes its own way.
void TestHandover::hungCardIsWaitedForOnlySoLong()
{
    CardHandover hung;
    QSignalSpy forward(&hung, &CardHandover::comeForward);
    QVERIFY(hung.listen(uniqueName("hung")));
    QVERIFY(!CardHandover::handOver(uniqueName("hung"), 200ms));
    QCOMPARE(forward.count(), 0);
}

QTEST_GUILESS_MAIN(TestHandover)
#include "tst_handover.moc"
