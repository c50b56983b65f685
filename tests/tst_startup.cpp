#include "fakewindowcontrol.h"
#include "startup.h"

#include <QTest>

#include <stdexcept>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void preparesMountsThenFramesPlacesShowsAndFocuses();
    void waitsForEachRequest();
    void failureEndsTheSequence_data();
    void failureEndsTheSequence();
    void failedInitialiseMountsNothing();
    void mountFailureEndsTheStart();

private:
    // Mounting the card shows up among the recorded requests as "mount".
    void start()
    {
        startUp(
            window, [this] { window.calls << "mount"; }, [this] { gaveUp = true; });
    }

    FakeWindowControl window;
    bool gaveUp = false;
};

void TestStartup::init()
{
    window = FakeWindowControl();
    gaveUp = false;
}

void TestStartup::preparesMountsThenFramesPlacesShowsAndFocuses()
{
    start();
    QCOMPARE(window.calls, QStringList({"initialise", "mount", "prepareForShowing", "removeFrame",
                                        "setPosition", "show", "focus"}));
    QCOMPARE(window.position, startPosition);
    QVERIFY(window.options);
    const WindowOptions expected = startWindowOptions();
    QCOMPARE(window.options->size, expected.size);
    QCOMPARE(window.options->background, expected.background);
    QCOMPARE(window.options->skipTaskbar, expected.skipTaskbar);
    QCOMPARE(window.options->alwaysOnTop, expected.alwaysOnTop);
    QVERIFY(window.options->titleBarStyle == expected.titleBarStyle);
    QVERIFY(!gaveUp);
}

void TestStartup::waitsForEachRequest()
{
    window.holding = {"initialise", "prepareForShowing", "removeFrame", "setPosition", "show"};
    start();
    QCOMPARE(window.calls, QStringList({"initialise"}));

    // The card is mounted before the window is prepared, framed, placed and shown.
    const QList<QStringList> steps{
        {"initialise", "mount", "prepareForShowing"},
        {"initialise", "mount", "prepareForShowing", "removeFrame"},
        {"initialise", "mount", "prepareForShowing", "removeFrame", "setPosition"},
        {"initialise", "mount", "prepareForShowing", "removeFrame", "setPosition", "show"},
        {"initialise", "mount", "prepareForShowing", "removeFrame", "setPosition", "show", "focus"},
    };
    for (const QStringList &expected : steps) {
        QCOMPARE(window.completeHeld(), 1);
        QCOMPARE(window.calls, expected);
    }
    QCOMPARE(window.completeHeld(), 0);
}

void TestStartup::failureEndsTheSequence_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("givesUp");

    // Up to showing, a failure would leave an invisible program running: it ends the start.
    const QStringList all{"initialise", "mount", "prepareForShowing", "removeFrame", "setPosition",
                          "show",       "focus"};
    QTest::newRow("prepare") << "prepareForShowing" << all.mid(0, 3) << true;
    QTest::newRow("remove frame") << "removeFrame" << all.mid(0, 4) << true;
    QTest::newRow("set position") << "setPosition" << all.mid(0, 5) << true;
    QTest::newRow("show") << "show" << all.mid(0, 6) << true;
    QTest::newRow("focus") << "focus" << all << false;
}

void TestStartup::failureEndsTheSequence()
{
    QFETCH(QString, failing);
    QFETCH(QStringList, calls);
    QFETCH(bool, givesUp);

    window.failing = {failing};
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("window request " + failing + " failed: refused by the test"));
    start();
    QCOMPARE(window.calls, calls);
    QCOMPARE(gaveUp, givesUp);
}

void TestStartup::failedInitialiseMountsNothing()
{
    window.failing = {"initialise"};
    QTest::ignoreMessage(QtWarningMsg, "window request initialise failed: refused by the test");
    start();
    QCOMPARE(window.calls, QStringList({"initialise"}));
    QVERIFY(gaveUp);
}

void TestStartup::mountFailureEndsTheStart()
{
    QTest::ignoreMessage(QtCriticalMsg, "unhandled error: no card today");
    startUp(
        window, [] { throw std::runtime_error("no card today"); }, [this] { gaveUp = true; });
    QCOMPARE(window.calls, QStringList({"initialise"}));
    QVERIFY(gaveUp);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
