#include "draggesture.h"

#include <QTest>

using namespace std::chrono_literals;
using Step = DragGesture::Step;
using State = DragGesture::State;

namespace {
const DragGesture::TimePoint pressed{10s};
} // namespace

// The drag's rules on a clock the test sets: what each motion with the button held asks of the
// window, and when.
class TestDragGesture : public QObject
{
    Q_OBJECT

private slots:
    void nothingMovesUntilArmed();
    void firstMotionAsksTheWindowManager();
    void windowManagerGetsItsMomentToTakeThePointer_data();
    void windowManagerGetsItsMomentToTakeThePointer();
    void withoutAnOfferTheWindowFollowsAtOnce();
    void endedDragAsksNothing();
};

void TestDragGesture::nothingMovesUntilArmed()
{
    DragGesture drag;
    QCOMPARE(drag.moved(pressed), Step::Nothing);
    QCOMPARE(drag.handedOver(false, pressed), Step::Nothing);
    QCOMPARE(drag.state(), State::None);
}

void TestDragGesture::firstMotionAsksTheWindowManager()
{
    DragGesture drag;
    drag.arm();
    QCOMPARE(drag.state(), State::Armed);
    QCOMPARE(drag.moved(pressed), Step::HandOver);
}

void TestDragGesture::windowManagerGetsItsMomentToTakeThePointer_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<Step>("step");

    QTest::newRow("at once") << 0 << Step::Nothing;
    QTest::newRow("a frame later") << 16 << Step::Nothing;
    QTest::newRow("just before the moment is over") << 149 << Step::Nothing;
    QTest::newRow("once it is over") << 150 << Step::Follow;
    QTest::newRow("long after") << 2000 << Step::Follow;
}

// A window manager that offered to move the window takes the pointer a little later; motion
// that reaches the window meanwhile is its, not the window's to follow.
void TestDragGesture::windowManagerGetsItsMomentToTakeThePointer()
{
    QFETCH(int, afterMs);
    QFETCH(Step, step);

    DragGesture drag;
    drag.arm();
    QCOMPARE(drag.moved(pressed), Step::HandOver);
    QCOMPARE(drag.handedOver(true, pressed), Step::Nothing);
    QCOMPARE(drag.state(), State::HandedOver);
    QCOMPARE(drag.moved(pressed + std::chrono::milliseconds(afterMs)), step);
    if (step == Step::Follow) {
        // Once following, the window follows every motion until the press ends.
        QCOMPARE(drag.state(), State::Following);
        QCOMPARE(drag.moved(pressed + std::chrono::milliseconds(afterMs) + 1ms), Step::Follow);
    }
}

void TestDragGesture::withoutAnOfferTheWindowFollowsAtOnce()
{
    DragGesture drag;
    drag.arm();
    QCOMPARE(drag.moved(pressed), Step::HandOver);
    QCOMPARE(drag.handedOver(false, pressed), Step::Follow);
    QCOMPARE(drag.moved(pressed + 1ms), Step::Follow);
}

void TestDragGesture::endedDragAsksNothing()
{
    DragGesture drag;
    drag.arm();
    drag.moved(pressed);
    drag.handedOver(true, pressed);
    drag.end();
    QCOMPARE(drag.moved(pressed + 1s), Step::Nothing);
    QCOMPARE(drag.state(), State::None);
}

QTEST_GUILESS_MAIN(TestDragGesture)
#include "tst_draggesture.moc"
