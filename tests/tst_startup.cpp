/*
 * Runs startUp() on a fake window control that records requests by name, and checks their order
 * and where a failure stops them. The mount callback of start() writes to the same list, which
 * shows its place among the requests.
 */
#include "fakewindowcontrol.h"
#include "startup.h"

#include <QTest>

#include <stdexcept>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void mountsThenPreparesFramesPlacesShowsAndFocuses();
    void failedInitialiseMountsNothing();
    void mountFailureEndsTheStart();

private:
    // Mounting the card shows up among the recorded requests as "mount".
    bool start()
    {
        return startUp(window, [this] { window.calls << "mount"; });
    }

    FakeWindowControl window;
};

void TestStartup::init()
{
    // Qt Test uses one object for all the tests, so the recorded calls and planned failures must
    // be cleared before each.
    window = FakeWindowControl();
}

void TestStartup::mountsThenPreparesFramesPlacesShowsAndFocuses()
{
    QVERIFY(start());
    QCOMPARE(window.calls, QStringList({"initialise", "mount", "prepareForShowing", "removeFrame",
                                        "setPosition", "show", "focus"}));
    QCOMPARE(window.position, QPoint(1100, 400));
    QVERIFY(window.options);
    QCOMPARE(window.options->size, QSize(400, 400));
    QCOMPARE(window.options->background, QColor(0, 0, 0, 0));
    QVERIFY(window.options->skipTaskbar);
}

void TestStartup::failedInitialiseMountsNothing()
{
    window.failing = {"initialise"};
    QTest::ignoreMessage(QtWarningMsg, "window request initialise failed: refused by the test");
    QVERIFY(!start());
    QCOMPARE(window.calls, QStringList({"initialise"}));
}

void TestStartup::mountFailureEndsTheStart()
{
    // The exception must not leave startUp(): it is logged and turned into false. This callback
    // records nothing, so "mount" is not in the list.
    QTest::ignoreMessage(QtCriticalMsg, "unhandled error: no card today");
    QVERIFY(!startUp(window, [] { throw std::runtime_error("no card today"); }));
    QCOMPARE(window.calls, QStringList({"initialise"}));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
