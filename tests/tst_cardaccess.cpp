#include "cardaccessibility.h"
#include "cardfixture.h"
#include "pointer.h"
#include "quests.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QScreen>
#include <QTest>
#include <QVariantAnimation>

namespace {

// On each button's ring, straight above the box.
const QPoint exitRing = (Card::exitBox.center() - QPointF(0, Card::exitSide / 2 + 4)).toPoint();
const QPoint refreshRing =
    (Card::refreshBox.center() - QPointF(0, Card::refreshSide / 2 + 4)).toPoint();

// The card, mounted in a window that is shown and has the keyboard.
struct ActiveCard
{
    ActiveCard()
    {
        fixture.random.draws = {3, 9, 27};
        card = &fixture.mount();
        fixture.cardWindow.show();
        fixture.cardWindow.activateWindow();
        if (!QTest::qWaitForWindowActive(&fixture.cardWindow))
            qFatal("the card's window never became active");
    }

    void keys(const QString &sequence)
    {
        const QKeySequence keys = QKeySequence::fromString(sequence);
        for (int i = 0; i < keys.count(); ++i)
            QTest::keyClick(fixture.cardWindow.windowHandle(), keys[i].key(),
                            keys[i].keyboardModifiers());
    }

    // What the window shows once the repaints asked for are done: only what they repainted
    // changes on it.
    QImage shown()
    {
        QCoreApplication::processEvents();
        return fixture.cardWindow.screen()->grabWindow(fixture.cardWindow.winId()).toImage();
    }

    QString focused() const
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->accessibleName() : QString();
    }

    CardFixture fixture;
    QuestCard *card = nullptr;
};

// Every accessible object under `root`, depth first.
QList<QAccessibleInterface *> descendants(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        found << child << descendants(child);
    }
    return found;
}

QAccessibleInterface *findAccessible(QWidget &window, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *object : descendants(QAccessible::queryAccessibleInterface(&window)))
        if (object->role() == role && object->text(QAccessible::Name) == name)
            return object;
    return nullptr;
}

QRect onScreen(QWidget &card, const QRectF &box)
{
    return QRect(card.mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
}

// Records the text inside an announcement each time it is shown: what a screen reader speaks,
// brailles and keeps in its history.
class ShownNames final : public QObject
{
public:
    explicit ShownNames(QAccessibleInterface *announcement)
        : _announcement(announcement)
    {
        announcement->object()->installEventFilter(this);
    }

    QStringList names;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QStringList inside;
            for (QAccessibleInterface *object : descendants(_announcement))
                inside << object->text(QAccessible::Name);
            names << inside.join('|');
        }
        return false;
    }

private:
    QAccessibleInterface *_announcement;
};

} // namespace

class TestCardAccess : public QObject
{
    Q_OBJECT

private slots:
    void treeNamesTheWindowTheQuestAndTheButtons();
    void pressActionsDoWhatTapsDo();
    void newQuestIsAnnounced();
    void keys_data();
    void keys();
    void focusRingShowsOnlyAfterKeys();
    void focusRingStaysRoundItsButtonWhileTheIconTurns();
    void focusRingGoesWithTheKeyboard();
    void aClickOnTheCardTakesTheKeyboardBack();
    void aHeldKeyPressesOnce();
};

void TestCardAccess::treeNamesTheWindowTheQuestAndTheButtons()
{
    ActiveCard active;
    QWidget &window = active.fixture.cardWindow;
    const QString quest = active.card->currentQuest();
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(top->role(), QAccessible::Window);
    QCOMPARE(top->text(QAccessible::Name), "Tolvane");

    QAccessibleInterface *text = findAccessible(window, QAccessible::StaticText, quest);
    QVERIFY(text);
    // The quest's column: 30 from either side, its top 50 down, down to the button row.
    QCOMPARE(text->rect(), onScreen(*active.card, QRectF(30, 50, 340, 275)));
    // The card has the keyboard at first, and is read with the window: it carries the quest.
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(active.card);
    QCOMPARE(card->role(), QAccessible::Section);
    QVERIFY(card->state().focused);
    QCOMPARE(card->text(QAccessible::Description), quest);
    // One object shows the quest's text, so that a review of the window meets it once.
    int namedWithTheQuest = 0;
    for (QAccessibleInterface *object : descendants(top))
        namedWithTheQuest += object->text(QAccessible::Name) == quest;
    QCOMPARE(namedWithTheQuest, 1);
    // The window's first showing is no new quest: nothing is announced with it.
    for (QAccessibleInterface *object : descendants(top))
        if (object->role() == QAccessible::Notification)
            QVERIFY(object->state().invisible);

    QAccessibleInterface *refresh = findAccessible(window, QAccessible::Button, "New quest");
    QVERIFY(refresh);
    QCOMPARE(refresh->text(QAccessible::Description), quest);
    QCOMPARE(refresh->rect(), onScreen(*active.card, Card::refreshBox));
    QVERIFY(!refresh->state().focused);
    QCOMPARE(
        refresh->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"F5"});
    // F5 presses it; it is not how the focus comes to it.
    QCOMPARE(refresh->actionInterface()->keyBindingsForAction(
                 QAccessibleActionInterface::setFocusAction()),
             QStringList{});

    QAccessibleInterface *exit = findAccessible(window, QAccessible::Button, "Exit");
    QVERIFY(exit);
    QCOMPARE(exit->rect(), onScreen(*active.card, Card::exitBox));
    QVERIFY(!exit->state().focused);
}

void TestCardAccess::pressActionsDoWhatTapsDo()
{
    ActiveCard active;
    QWidget &window = active.fixture.cardWindow;
    const QString press = QAccessibleActionInterface::pressAction();

    // Offered where assistive tools look for what a button can do, as well as done when asked.
    for (const char *name : {"New quest", "Exit"})
        QVERIFY2(findAccessible(window, QAccessible::Button, name)
                     ->actionInterface()
                     ->actionNames()
                     .contains(press),
                 name);

    findAccessible(window, QAccessible::Button, "New quest")->actionInterface()->doAction(press);
    QCOMPARE(active.card->currentQuest(), quests().at(9));
    QCOMPARE(active.card->refreshAngle(), std::numbers::pi);
    QVERIFY(!active.card->lastPressTime());
    // Told to assistive tools at once.
    QVERIFY(findAccessible(window, QAccessible::StaticText, quests().at(9)));
    QCOMPARE(
        findAccessible(window, QAccessible::Button, "New quest")->text(QAccessible::Description),
        quests().at(9));

    // The toolkit's own actions stay: asked to, a button takes the focus.
    active.card->setFocus();
    QCOMPARE(active.focused(), QString());
    findAccessible(window, QAccessible::Button, "Exit")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(active.focused(), "Exit");
    findAccessible(window, QAccessible::Button, "Exit")->actionInterface()->doAction(press);
    QCOMPARE(active.fixture.window.calls, QStringList{"close"});
}

// Screen readers speak a notification as it is shown, from the text inside it: each new quest
// is one, holding it, where the screen reader does not speak the new description itself. The
// toolkit turns the show into the accessibility event.
void TestCardAccess::newQuestIsAnnounced()
{
    ActiveCard active;
    QAccessibleInterface *notification = nullptr;
    for (QAccessibleInterface *object :
         descendants(QAccessible::queryAccessibleInterface(&active.fixture.cardWindow)))
        if (object->role() == QAccessible::Notification)
            notification = object;
    QVERIFY(notification);
    ShownNames shown(notification);

    active.keys("F5");
    active.keys("F5");
    // Debian 12's Orca 43, with Qt 6.4, speaks only such a notification; Debian 13's, with
    // Qt 6.8, speaks the focused object's new description itself.
    const QStringList announced = QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
                                      ? QStringList{quests().at(9), quests().at(27)}
                                      : QStringList();
    QCOMPARE(shown.names, announced);
    // Shown where the quest is, for a magnifier to follow.
    if (!shown.names.isEmpty())
        QCOMPARE(notification->rect(), onScreen(*active.card, QRectF(30, 50, 340, 275)));
    QCOMPARE(notification->text(QAccessible::Name), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(active.card)->text(QAccessible::Description),
             quests().at(27));
}

void TestCardAccess::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus"); // the button with the focus afterwards
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<QStringList>("requests"); // to the window control

    // The card itself has the keyboard at first; Tab visits refresh, then exit.
    const QString card = "", refresh = "New quest", exit = "Exit";
    QTest::newRow("nothing yet") << "" << card << 0 << QStringList{};
    QTest::newRow("Tab") << "Tab" << refresh << 0 << QStringList{};
    QTest::newRow("Tab twice") << "Tab, Tab" << exit << 0 << QStringList{};
    QTest::newRow("Tab stays on the card") << "Tab, Tab, Tab" << refresh << 0 << QStringList{};
    QTest::newRow("Shift+Tab") << "Shift+Tab" << exit << 0 << QStringList{};
    QTest::newRow("Right") << "Right" << refresh << 0 << QStringList{};
    QTest::newRow("Down, Down") << "Down, Down" << exit << 0 << QStringList{};
    QTest::newRow("Left") << "Left" << exit << 0 << QStringList{};
    QTest::newRow("Up") << "Up" << exit << 0 << QStringList{};
    QTest::newRow("Tab, Up") << "Tab, Up" << exit << 0 << QStringList{};
    QTest::newRow("Tab, Right") << "Tab, Right" << exit << 0 << QStringList{};
    QTest::newRow("Space on the card") << "Space, Return" << card << 0 << QStringList{};
    QTest::newRow("Tab, Space") << "Tab, Space" << refresh << 1 << QStringList{};
    QTest::newRow("Tab, Return") << "Tab, Return" << refresh << 1 << QStringList{};
    QTest::newRow("Tab, Enter") << "Tab, Enter" << refresh << 1 << QStringList{};
    QTest::newRow("Shift+Tab, Space") << "Shift+Tab, Space" << exit << 0 << QStringList{"close"};
    QTest::newRow("Shift+Tab, Return") << "Shift+Tab, Return" << exit << 0 << QStringList{"close"};
    QTest::newRow("F5") << "F5" << card << 1 << QStringList{};
    QTest::newRow("Ctrl+R") << "Ctrl+R" << card << 1 << QStringList{};
    QTest::newRow("Shift+Tab, F5") << "Shift+Tab, F5" << exit << 1 << QStringList{};
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << card << 0 << QStringList{"close"};
    QTest::newRow("Ctrl+W") << "Ctrl+W" << card << 0 << QStringList{"close"};
    QTest::newRow("Alt+F7") << "Alt+F7" << card << 0 << QStringList{"startKeyboardMove"};
    QTest::newRow("other keys") << "Esc, A, F1, Ctrl+A, Home, Backspace" << card << 0
                                << QStringList{};
}

void TestCardAccess::keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(int, refreshes);
    QFETCH(QStringList, requests);

    ActiveCard active;
    active.keys(keys);
    QCOMPARE(active.focused(), focus);
    QCOMPARE(int(active.fixture.random.bounds.size()) - 1, refreshes);
    QCOMPARE(active.card->refreshAngle(), refreshes * std::numbers::pi);
    QCOMPARE(active.fixture.window.calls, requests);
    QVERIFY(!active.card->lastPressTime()); // keys are never presses on the card
}

void TestCardAccess::focusRingShowsOnlyAfterKeys()
{
    ActiveCard active;
    // The card as it is shown with no ring: a ring shows as a clear change from it.
    const QImage withoutRing = active.shown();
    const auto ringAt = [&](QPoint point) {
        return !near(pixelAt(active.shown(), point), pixelAt(withoutRing, point), 24);
    };
    QVERIFY(!ringAt(refreshRing));
    QVERIFY(!ringAt(exitRing));
    // Nor does a button given the focus by other means, as a screen reader's request gives it.
    QWidget *const before = QApplication::focusWidget();
    for (QAbstractButton *button : active.card->findChildren<QAbstractButton *>())
        if (button->accessibleName() == "New quest")
            button->setFocus(Qt::OtherFocusReason);
    QCOMPARE(active.focused(), "New quest");
    QVERIFY(!ringAt(refreshRing));
    before->setFocus(Qt::OtherFocusReason);

    active.keys("Tab");
    QVERIFY(ringAt(refreshRing));
    QVERIFY(!ringAt(exitRing));
    // In the ring's own dark blue, which stands out from the paper and the buttons alike.
    COMPARE_PIXEL(active.shown(), refreshRing, QColor(0x1f, 0x3a, 0x5f));
    // Smooth: across it, its edges blend that blue with the card behind.
    const QImage withRing = active.shown();
    int blended = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        const QPoint at = refreshRing + QPoint(0, dy);
        const QColor shown = pixelAt(withRing, at);
        if (!near(shown, QColor(0x1f, 0x3a, 0x5f), 24)
            && !near(shown, pixelAt(withoutRing, at), 24))
            ++blended;
    }
    QVERIFY(blended >= 2);
    active.keys("Tab");
    QVERIFY(ringAt(exitRing));
    QVERIFY(!ringAt(refreshRing));

    // A pointer user never sees it, whatever has the focus.
    Pointer::tap(*active.card, Card::exitBox.center());
    QVERIFY(!ringAt(exitRing));
    Pointer::tap(*active.card, Card::refreshBox.center());
    QVERIFY(!ringAt(refreshRing));
    active.keys("Right");
    QVERIFY(ringAt(exitRing));
}

// Shown round Exit, the ring stays there while the refresh icon turns.
void TestCardAccess::focusRingStaysRoundItsButtonWhileTheIconTurns()
{
    ActiveCard active;
    active.keys("Shift+Tab, F5");
    auto *spin = active.card->findChild<QVariantAnimation *>();
    QVERIFY(spin);
    spin->pause();
    spin->setCurrentTime(spin->duration() / 2);
    const QImage shown = active.shown();
    COMPARE_PIXEL(shown, exitRing, QColor(0x1f, 0x3a, 0x5f));
    // Nor is any of it turned with the icon about the icon's centre, to above the icon.
    const QRect aboveIcon = Card::refreshBox.toAlignedRect().adjusted(0, -40, 0, 0);
    for (int y = aboveIcon.top(); y < Card::refreshBox.top(); ++y)
        for (int x = aboveIcon.left(); x <= aboveIcon.right(); ++x)
            QVERIFY2(!near(pixelAt(shown, {x, y}), QColor(0x1f, 0x3a, 0x5f), 64),
                     qPrintable(QStringLiteral("ring at %1, %2").arg(x).arg(y)));
}

// A window without the keyboard shows no focus: the ring goes with it, and comes back with it.
void TestCardAccess::focusRingGoesWithTheKeyboard()
{
    ActiveCard active;
    const QImage withoutRing = active.shown();
    active.keys("Tab");
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(near(pixelAt(active.shown(), refreshRing), pixelAt(withoutRing, refreshRing), 24));
    active.fixture.cardWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&active.fixture.cardWindow));
    COMPARE_PIXEL(active.shown(), refreshRing, QColor(0x1f, 0x3a, 0x5f));
}

// A key held down repeats, but a button pressed with it is pressed once.
void TestCardAccess::aHeldKeyPressesOnce()
{
    ActiveCard active;
    active.keys("Tab");
    QWindow *window = active.fixture.cardWindow.windowHandle();
    QTest::simulateEvent(window, true, Qt::Key_Return, Qt::NoModifier, "\r", false);
    for (int repeat = 0; repeat < 3; ++repeat)
        QTest::simulateEvent(window, true, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QTest::simulateEvent(window, false, Qt::Key_Return, Qt::NoModifier, "\r", false);
    QCOMPARE(int(active.fixture.random.bounds.size()) - 1, 1);
}

// A click on the card, clear of the buttons, gives the card the keyboard back from a button,
// so that a stray Space or Enter presses nothing.
void TestCardAccess::aClickOnTheCardTakesTheKeyboardBack()
{
    ActiveCard active;
    active.keys("Tab");
    QCOMPARE(active.focused(), "New quest");
    QTest::mouseClick(active.fixture.cardWindow.windowHandle(), Qt::LeftButton, {},
                      active.card->mapTo(&active.fixture.cardWindow, QPoint(150, 250)));
    QCOMPARE(QApplication::focusWidget(), active.card);
    const QString quest = active.card->currentQuest();
    active.keys("Space");
    QCOMPARE(active.card->currentQuest(), quest);
}

QTEST_MAIN(TestCardAccess)
#include "tst_cardaccess.moc"
