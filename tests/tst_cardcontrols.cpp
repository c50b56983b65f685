#include "cardfixture.h"
#include "pixels.h"
#include "pointer.h"
#include "quests.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
const QPointF onCard(150, 250);
const QPointF onExit = Card::exitBox.center();
const QPointF onRefresh = Card::refreshBox.center();

Timestamp at(qint64 microseconds)
{
    return Timestamp(std::chrono::microseconds(microseconds));
}

QVariantAnimation &spinOf(QuestCard &card)
{
    auto *spin = card.findChild<QVariantAnimation *>();
    if (!spin)
        qFatal("the card has no spin animation");
    return *spin;
}

} // namespace

class TestCardControls : public QObject
{
    Q_OBJECT

private slots:
    void pressTimings_data();
    void pressTimings();
    void buttonPressesAreNotCardPresses();
    void hoverNudgesOnEveryEntry();
    void refreshPicksAndSpins();
    void refreshNeedsPressAndReleaseOnTheButton();
    void retargetedSpinGoesOnFromTheShownAngle();
    void spinIsPainted();
    void halfATurnTurnsTheIconAboutItsCentre();
    void exitAsksToClose();
    void failedWindowRequestLeavesTheCardUsable_data();
    void failedWindowRequestLeavesTheCardUsable();
};

void TestCardControls::pressTimings_data()
{
    QTest::addColumn<QList<qint64>>("presses"); // microseconds on the wall clock
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("dragFails");
    QTest::addColumn<int>("drags");
    QTest::addColumn<qint64>("lastPressTime"); // -1: no press kept

    const Qt::MouseButton left = Qt::LeftButton;
    QTest::newRow("first press") << QList<qint64>{0} << left << false << 0 << qint64(0);
    QTest::newRow("just quick enough")
        << QList<qint64>{0, 399'999} << left << false << 1 << qint64(399'999);
    QTest::newRow("just too slow")
        << QList<qint64>{0, 400'000} << left << false << 0 << qint64(400'000);
    QTest::newRow("three quick presses")
        << QList<qint64>{0, 300'000, 600'000} << left << false << 2 << qint64(600'000);
    QTest::newRow("drag refused") << QList<qint64>{0, 100'000} << left << true << 1 << qint64(0);
    QTest::newRow("clock stepped back")
        << QList<qint64>{500'000, 400'000} << left << false << 0 << qint64(400'000);
    // Only the primary button's presses count: the others are for menus and pasting.
    QTest::newRow("right button, quick pair")
        << QList<qint64>{0, 100'000} << Qt::RightButton << false << 0 << qint64(-1);
    QTest::newRow("middle button, quick pair")
        << QList<qint64>{0, 100'000} << Qt::MiddleButton << false << 0 << qint64(-1);
}

void TestCardControls::pressTimings()
{
    QFETCH(QList<qint64>, presses);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, dragFails);
    QFETCH(int, drags);
    QFETCH(qint64, lastPressTime);

    CardFixture fixture;
    QuestCard &card = fixture.mount();
    if (dragFails) {
        fixture.window.failing = {"startDrag"};
        QTest::ignoreMessage(QtWarningMsg, "window request startDrag failed: refused by the test");
    }
    QSignalSpy changes(&card, &QuestCard::changed);
    bool first = true;
    for (qint64 press : presses) {
        fixture.clock.time = at(press);
        // A quick second press reaches the card as a double click, as from the desktop.
        if (std::exchange(first, false))
            Pointer::press(card, onCard, button);
        else
            Pointer::pressAgain(card, onCard, button);
        Pointer::release(card, onCard, button);
    }
    QCOMPARE(fixture.window.calls.count("startDrag"), drags);
    if (lastPressTime < 0)
        QVERIFY(!card.lastPressTime());
    else
        QCOMPARE(card.lastPressTime(), at(lastPressTime));
    QCOMPARE(changes.count(), 0); // the press time is not shown
}

void TestCardControls::buttonPressesAreNotCardPresses()
{
    CardFixture fixture;
    QuestCard &card = fixture.mount();
    Pointer::tap(card, onRefresh);
    Pointer::pressAgain(card, onRefresh);
    Pointer::release(card, onRefresh);
    Pointer::press(card, onExit);
    Pointer::pressAgain(card, onExit);
    QVERIFY(!card.lastPressTime());
    QVERIFY(!fixture.window.calls.contains("startDrag"));
}

void TestCardControls::hoverNudgesOnEveryEntry()
{
    CardFixture fixture;
    QuestCard &card = fixture.mount();
    QSignalSpy changes(&card, &QuestCard::changed);

    for (int entry = 1; entry <= 3; ++entry) {
        Pointer::move(card, onCard);
        Pointer::move(card, Card::refreshBox.topLeft());
        Pointer::move(card, onRefresh); // moving within the button is not a new entry
        QCOMPARE(changes.count(), entry);
    }
    QCOMPARE(card.refreshAngle(), 3 * pi / 8);

    Pointer::move(card, onCard);
    Pointer::move(card, onRefresh);
    Pointer::leave(card);
    QCOMPARE(changes.count(), 4);
    QCOMPARE(card.refreshAngle(), 4 * pi / 8);
    QCOMPARE(card.currentQuest(), quests().at(0));
}

void TestCardControls::refreshPicksAndSpins()
{
    CardFixture fixture;
    fixture.random.draws = {7, 7, 30};
    QuestCard &card = fixture.mount();
    Pointer::move(card, onRefresh);
    QVariantAnimation &spin = spinOf(card);
    spin.setCurrentTime(spin.duration()); // the nudge shown whole
    QSignalSpy changes(&card, &QuestCard::changed);

    Pointer::tap(card, onRefresh);
    QCOMPARE(card.currentQuest(), quests().at(7)); // the same quest again still spins
    QCOMPARE(card.refreshAngle(), pi / 8 + pi);
    QCOMPARE(changes.count(), 1);
    // Half a turn on from the nudge, at an even pace, done in 300 ms.
    QCOMPARE(spin.state(), QAbstractAnimation::Running);
    spin.setCurrentTime(150);
    QCOMPARE(spin.currentValue().toDouble(), pi / 8 + pi / 2);
    spin.setCurrentTime(299);
    QVERIFY(spin.currentValue().toDouble() < pi / 8 + pi);
    spin.setCurrentTime(300);
    QCOMPARE(spin.currentValue().toDouble(), pi / 8 + pi);
    QCOMPARE(spin.state(), QAbstractAnimation::Stopped);

    Pointer::tap(card, onRefresh);
    QCOMPARE(card.currentQuest(), quests().at(30));
    QCOMPARE(card.refreshAngle(), pi / 8 + 2 * pi);
    QCOMPARE(changes.count(), 2);
}

void TestCardControls::refreshNeedsPressAndReleaseOnTheButton()
{
    CardFixture fixture;
    QuestCard &card = fixture.mount();
    Pointer::press(card, onRefresh);
    Pointer::release(card, onCard);
    Pointer::press(card, onCard);
    Pointer::release(card, onRefresh);
    QVERIFY(card.refreshAngle() < pi);          // nudged on entering, never spun
    QCOMPARE(fixture.random.bounds.size(), 1u); // only the first quest was picked
}

void TestCardControls::retargetedSpinGoesOnFromTheShownAngle()
{
    CardFixture fixture;
    QuestCard &card = fixture.mount();
    QVariantAnimation &spin = spinOf(card);
    QCOMPARE(spin.currentValue().toDouble(), 0.0);

    Pointer::tap(card, onRefresh); // an entry's nudge, then the refresh's half turn
    spin.setCurrentTime(spin.duration() / 2);
    const double shown = spin.currentValue().toDouble();
    QVERIFY(shown > 0 && shown < pi / 8 + pi);

    Pointer::move(card, onCard);
    Pointer::move(card, onRefresh);
    QCOMPARE(card.refreshAngle(), pi + 2 * pi / 8);
    spin.setCurrentTime(0);
    QCOMPARE(spin.currentValue().toDouble(), shown);
    spin.setCurrentTime(spin.duration());
    QCOMPARE(spin.currentValue().toDouble(), pi + 2 * pi / 8);
}

// The halves fixture is green on the left and yellow on the right; a quarter turn clockwise
// puts green on top.
// Each frame of a turn repaints only what the icon may cover, on the window as it is shown:
// that must hold the icon whole at any angle, its turned corners too.
void TestCardControls::spinIsPainted()
{
    CardFixture fixture;
    QuestCard &card = fixture.mount();
    fixture.cardWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.cardWindow));
    const QPoint top = (Card::refreshBox.center() + QPointF(0, -20)).toPoint();
    const QPoint left = (Card::refreshBox.center() + QPointF(-20, 0)).toPoint();
    const QColor green(0, 255, 0), yellow(255, 255, 0);
    // Where the card is opaque, the window shows what a full render draws.
    const auto shownAsRendered = [&] {
        QCoreApplication::processEvents();
        const QImage shown =
            fixture.cardWindow.screen()->grabWindow(fixture.cardWindow.winId()).toImage();
        const QImage rendered = fixture.render();
        const QRect around = Card::refreshBox.toAlignedRect().adjusted(-12, -12, 12, 12);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (pixelAt(rendered, {x, y}).alpha() == 255
                    && !near(pixelAt(shown, {x, y}), pixelAt(rendered, {x, y})))
                    return false;
        return true;
    };

    COMPARE_PIXEL(fixture.render(), left, green);
    Pointer::move(card, onRefresh); // a sixteenth of a turn: the corners out past the box
    spinOf(card).setCurrentTime(spinOf(card).duration());
    QVERIFY(shownAsRendered());
    Pointer::tap(card, onRefresh);
    // Held at each moment asked for, so that no frame of the clock's comes between.
    spinOf(card).pause();
    // Along the half turn from the nudge: at 37 ms an eighth of a turn, the corners furthest out.
    for (const int time : {12, 37, 75, 112, 150, 187, 225, 262}) {
        spinOf(card).setCurrentTime(time);
        QVERIFY2(shownAsRendered(), qPrintable(QStringLiteral("at %1 ms").arg(time)));
    }
    spinOf(card).setCurrentTime(spinOf(card).duration() / 2);
    COMPARE_PIXEL(fixture.render(), top, green);
    COMPARE_PIXEL(fixture.render(), left, yellow);
    spinOf(card).setCurrentTime(spinOf(card).duration());
    COMPARE_PIXEL(fixture.render(), left, yellow);
    QVERIFY(shownAsRendered());
}

// Half a turn on, each pixel of the icon is where the pixel opposite it about the button's
// centre was: at (355, 355), a pixel corner, so that the turn moves pixels whole.
void TestCardControls::halfATurnTurnsTheIconAboutItsCentre()
{
    CardFixture fixture;
    QuestCard &card = fixture.mount();
    Pointer::move(card, onRefresh); // a sixteenth of a turn first
    spinOf(card).setCurrentTime(spinOf(card).duration());
    const QImage before = fixture.render();
    Pointer::tap(card, onRefresh);
    spinOf(card).setCurrentTime(spinOf(card).duration());
    const QImage after = fixture.render();
    const QRect around = Card::refreshBox.toAlignedRect();
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            QVERIFY2(near(pixelAt(after, {x, y}), pixelAt(before, {709 - x, 709 - y}), 8),
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
}

void TestCardControls::exitAsksToClose()
{
    CardFixture fixture;
    QuestCard &card = fixture.mount();
    Pointer::tap(card, onExit);
    QCOMPARE(fixture.window.calls, QStringList({"close"}));
}

void TestCardControls::failedWindowRequestLeavesTheCardUsable_data()
{
    QTest::addColumn<QString>("request");
    for (const char *request : {"startDrag", "close"})
        QTest::newRow(request) << request;
}

// A refused drag or close is reported once, and the card still answers hover and refresh.
void TestCardControls::failedWindowRequestLeavesTheCardUsable()
{
    QFETCH(QString, request);

    CardFixture fixture;
    fixture.window.failing = {request};
    QTest::failOnWarning(QRegularExpression("."));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("window request " + request + " failed: refused by the test"));
    QuestCard &card = fixture.mount();
    fixture.clock.time = at(0);
    Pointer::press(card, onCard);
    fixture.clock.time = at(100'000);
    Pointer::pressAgain(card, onCard);
    Pointer::release(card, onCard);
    Pointer::tap(card, onExit);

    Pointer::move(card, onRefresh);
    Pointer::tap(card, onRefresh);
    QCOMPARE(card.refreshAngle(), pi / 8 + pi);
}

QTEST_MAIN(TestCardControls)
#include "tst_cardcontrols.moc"
