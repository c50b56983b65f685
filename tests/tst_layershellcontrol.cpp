#include "layerplacement.h"
#include "layershellcontrol.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

const WindowOptions cardOptions{QSize(400, 400), QColor(0, 0, 0, 0), true};

// Records what the window control asks of the compositor; a move is applied when the test says.
class FakeLayerPlacement final : public LayerPlacement
{
public:
    QString screen;
    QList<QPoint> margins; // as attached, then as moved to
    std::function<void()> pending;
    std::function<void()> activated; // tells the control another window became the active one
    bool attachedWhileShown = false; // which a layer surface cannot be
    bool exclusive = false;
    QList<bool> layers{true}; // in front, as first attached, then as asked for
    int attached = 0;
    int placedAgain = 0;
    QStringList asked; // "attach" and "activate <token>", in order

    void attach(QWindow &window, QScreen &on, QPoint at) override
    {
        attachedWhileShown = attachedWhileShown || window.isVisible();
        screen = on.name();
        margins << at;
        ++attached;
        asked << QStringLiteral("attach");
    }
    void moveTo(QPoint to, std::function<void()> applied) override
    {
        margins << to;
        pending = std::move(applied);
    }
    void placeAgain() override { ++placedAgain; }
    void watchActiveWindows(std::function<void()> told) override { activated = std::move(told); }
    void setKeyboardExclusive(bool on) override { exclusive = on; }
    void setInFront(bool inFront) override { layers << inFront; }
    void activate(const QString &token) override { asked << QStringLiteral("activate ") + token; }
    void apply() { std::exchange(pending, nullptr)(); }
};

// Counts what reaches the card's own widget.
class CardWidget final : public QWidget
{
public:
    int reached = 0; // keys and presses
    int paints = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++reached; }
    void mousePressEvent(QMouseEvent *) override { ++reached; }
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// The card's window as start-up shows it, a layer surface placed at `topLeft`.
struct LayerCard
{
    // Where no place is asked for, the window's own is taken.
    explicit LayerCard(QPoint topLeft, DesktopHabits habits = {}, bool placeAsked = true)
        : control(window, layer, habits)
    {
        control.prepareForShowing(cardOptions);
        control.removeFrame();
        if (placeAsked)
            control.setPosition(topLeft);
        else
            window.move(topLeft);
        control.show();
    }

    // The pointer at `at` on the window.
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
    {
        QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    void key(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &press);
    }
    // The keyboard given to the window or taken from it, as the compositor does.
    void keyboard(QEvent::Type type)
    {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    void pointerEnters()
    {
        QEnterEvent event(QPointF(10, 10), QPointF(10, 10), window.mapToGlobal(QPointF(10, 10)));
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    void pointerLeaves()
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }

    CardWidget window;
    FakeLayerPlacement layer;
    LayerShellControl control;
};

} // namespace

// The card as a layer surface, on two outputs side by side: 1920 x 1080 and, right of it,
// 1280 x 1024; and a third, far below, that Qt lists between them.
class TestLayerShellControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placedByMarginsOnItsOutput_data();
    void placedByMarginsOnItsOutput();
    void dragFollowsThePointerByItsMargins_data();
    void dragFollowsThePointerByItsMargins();
    void keyboardMovesItByItsMargins_data();
    void keyboardMovesItByItsMargins();
    void comesBackWholeOnTheOutputLeft_data();
    void comesBackWholeOnTheOutputLeft();
    void followsItsOutputAcrossTheDesktop();
    void aMoveUnderWayGoesWithItsOutput();
    void keptWholeOnItsOutputMadeSmaller();
    void placedAgainAsTheOutputsChange_data();
    void placedAgainAsTheOutputsChange();
    void stacksAsAnOrdinaryWindow_data();
    void stacksAsAnOrdinaryWindow();
    void broughtForwardWithTheLaunchersToken_data();
    void broughtForwardWithTheLaunchersToken();
};

void TestLayerShellControl::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 3);
}

void TestLayerShellControl::placedByMarginsOnItsOutput_data()
{
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("margins");
    QTest::addColumn<QPoint>("onDesktop"); // where the toolkit is told the card is
    QTest::addColumn<bool>("placeAsked");

    QTest::newRow("the card's place")
        << QPoint(1100, 400) << "left" << QPoint(1100, 400) << QPoint(1100, 400) << true;
    QTest::newRow("from the second output's corner")
        << QPoint(2000, 300) << "right" << QPoint(80, 300) << QPoint(2000, 300) << true;
    // Whole on the output that holds the place, not spread over two.
    QTest::newRow("near the first output's far corner")
        << QPoint(1700, 800) << "left" << QPoint(1520, 680) << QPoint(1520, 680) << true;
    QTest::newRow("left of every output")
        << QPoint(-500, 100) << "left" << QPoint(0, 100) << QPoint(0, 100) << true;
    QTest::newRow("right of every output")
        << QPoint(3300, 100) << "right" << QPoint(880, 100) << QPoint(2800, 100) << true;
    QTest::newRow("shown with no place asked for")
        << QPoint(2000, 300) << "right" << QPoint(80, 300) << QPoint(2000, 300) << false;
}

void TestLayerShellControl::placedByMarginsOnItsOutput()
{
    QFETCH(QPoint, asked);
    QFETCH(QString, screen);
    QFETCH(QPoint, margins);
    QFETCH(QPoint, onDesktop);
    QFETCH(bool, placeAsked);

    LayerCard card(asked, {}, placeAsked);
    QCOMPARE(card.layer.screen, screen);
    QCOMPARE(card.layer.margins, QList<QPoint>{margins});
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), onDesktop);
}

void TestLayerShellControl::dragFollowsThePointerByItsMargins_data()
{
    // Whether the compositor gives the pointer's positions as from where the card was pressed;
    // where the pointer is on the window at each step, as that compositor gives it.
    QTest::addColumn<bool>("fromPressedPlace");
    QTest::addColumn<QList<QPoint>>("positions");

    QTest::newRow("as from where it is")
        << false << QList<QPoint>{{150, 100}, {160, 110}, {90, 60}, {1000, 1000}};
    QTest::newRow("as from where it was pressed (sway)")
        << true << QList<QPoint>{{150, 100}, {160, 110}, {130, 90}, {1000, 1000}};
}

// A layer surface's place on the desktop is the compositor's alone: the card follows the
// pointer's positions on itself, one move at a time, and stays whole on its output. Pressed at
// (120, 80) on the card at (1100, 400), the pointer moves by (30, 20), then by (40, 30) before
// the compositor has placed the card, back to (10, 10), and far off to the bottom right.
void TestLayerShellControl::dragFollowsThePointerByItsMargins()
{
    QFETCH(bool, fromPressedPlace);
    QFETCH(QList<QPoint>, positions);

    LayerCard card(QPoint(1100, 400), DesktopHabits{.pointerFromPressedPlace = fromPressedPlace});
    card.send(QEvent::MouseButtonPress, QPoint(120, 80));
    QVERIFY(!card.control.startDrag());
    card.send(QEvent::MouseMove, positions[0]);
    QCOMPARE(card.layer.margins.last(), QPoint(1130, 420));
    // Whatever the compositor does with the keyboard meanwhile.
    card.keyboard(QEvent::FocusOut);
    // Reckoned from the old place, and followed once the compositor has placed the card.
    card.send(QEvent::MouseMove, positions[1]);
    QCOMPARE(card.layer.margins.size(), 2);
    card.layer.apply();
    QCOMPARE(card.layer.margins.last(), QPoint(1140, 430));
    // The toolkit is told of each place once the card is there.
    QCoreApplication::processEvents();
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(1130, 420));
    card.layer.apply();
    card.send(QEvent::MouseMove, positions[2]);
    QCOMPARE(card.layer.margins.last(), QPoint(1110, 410));
    card.layer.apply();
    card.send(QEvent::MouseMove, positions[3]);
    QCOMPARE(card.layer.margins.last(), QPoint(1520, 680));
    card.layer.apply();
    card.send(QEvent::MouseButtonRelease, positions[3], Qt::NoButton);
    card.send(QEvent::MouseMove, QPoint(100, 100));
    QCOMPARE(card.layer.margins.size(), 5);

    // A second drag holds the card where that drag's press was.
    card.send(QEvent::MouseButtonPress, QPoint(300, 200));
    QVERIFY(!card.control.startDrag());
    card.send(QEvent::MouseMove, QPoint(290, 195));
    QCOMPARE(card.layer.margins.last(), QPoint(1510, 675));
}

void TestLayerShellControl::keyboardMovesItByItsMargins_data()
{
    // Keys pressed on the card ("Alt+F7": its keyboard move is asked for; "apply": the
    // compositor places the card where it was last asked to be), the margins asked for after
    // the first, how many keys and presses reached the card itself, and whether the move goes
    // on. Each on a compositor that lets the card keep the keyboard, and on one that takes it
    // at each change unless the card takes every key ("sway"), which it then does while it
    // moves.
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<QPoint>>("margins");
    QTest::addColumn<int>("reached");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<bool>("takenAtCommits");

    for (const bool sway : {false, true}) {
        const auto row = [sway](const char *name) -> QTestData & {
            return QTest::addRow("%s%s", name, sway ? ", sway" : "");
        };
        row("each arrow, ten pixels")
            << QStringList{"Alt+F7", "Left",  "apply", "Down",  "apply",
                           "Right",  "apply", "Up",    "apply", "Up"}
            << QList<QPoint>{{1090, 400}, {1090, 410}, {1100, 410}, {1100, 400}, {1100, 390}} << 0
            << true << sway;
        // The others are taken together once the compositor has placed the card after the
        // first.
        row("three before the first is placed")
            << QStringList{"Alt+F7", "Left", "Left", "Up", "apply"}
            << QList<QPoint>{{1090, 400}, {1080, 390}} << 0 << true << sway;
        row("ended by Escape") << QStringList{"Alt+F7", "Left", "apply", "Escape", "Up"}
                               << QList<QPoint>{{1090, 400}} << 1 << false << sway;
        row("ended by Return") << QStringList{"Alt+F7", "Return", "Left", "F5"} << QList<QPoint>{}
                               << 2 << false << sway;
        row("ended by the keypad's Enter")
            << QStringList{"Alt+F7", "Enter", "Left"} << QList<QPoint>{} << 1 << false << sway;
        // The click goes on to the card, as any click does.
        row("ended by a click") << QStringList{"Alt+F7", "press", "Right"} << QList<QPoint>{} << 2
                                << false << sway;
        row("other keys go to the card") << QStringList{"Alt+F7", "F5", "Down"}
                                         << QList<QPoint>{{1100, 410}} << 1 << true << sway;
        row("no move asked for") << QStringList{"Left", "Return"} << QList<QPoint>{} << 2 << false
                                 << sway;
    }
}

// The arrow keys and the key that ends the move are the move's alone; each move, and the move's
// start and end, are drawn at once, so that their commit carries them to the compositor.
void TestLayerShellControl::keyboardMovesItByItsMargins()
{
    QFETCH(QStringList, events);
    QFETCH(QList<QPoint>, margins);
    QFETCH(int, reached);
    QFETCH(bool, moving);
    QFETCH(bool, takenAtCommits);

    const QHash<QString, Qt::Key> keys{{"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
                                       {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
                                       {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return},
                                       {"Enter", Qt::Key_Enter},   {"F5", Qt::Key_F5}};
    LayerCard card(QPoint(1100, 400), DesktopHabits{.keyboardTakenAtCommits = takenAtCommits});
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    for (const QString &event : events) {
        const qsizetype moves = card.layer.margins.size();
        const bool exclusive = card.layer.exclusive;
        const int paints = card.window.paints;
        if (event == "Alt+F7")
            QVERIFY(!card.control.startKeyboardMove());
        else if (event == "apply")
            card.layer.apply();
        else if (event == "press")
            card.send(QEvent::MouseButtonPress, QPoint(10, 10));
        else
            card.key(keys.value(event));
        if (card.layer.margins.size() > moves || card.layer.exclusive != exclusive)
            QVERIFY2(card.window.paints > paints, qPrintable(event + " was not drawn"));
    }
    QCOMPARE(card.layer.margins.mid(1), margins);
    QCOMPARE(card.window.reached, reached);
    QCOMPARE(card.layer.exclusive, moving && takenAtCommits);
}

void TestLayerShellControl::comesBackWholeOnTheOutputLeft_data()
{
    // Where the card is on the desktop, the output that goes, the card's output and margins
    // after, and whether it was made anew there.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("gone");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("margins");
    QTest::addColumn<bool>("madeAnew");
    QTest::addColumn<QPoint>("onDesktop");

    QTest::newRow("the card's output, left of the other")
        << QPoint(1100, 400) << "left"
        << "right" << QPoint(0, 400) << true << QPoint(1920, 400);
    QTest::newRow("the card's output, right of the other")
        << QPoint(2000, 700) << "right"
        << "left" << QPoint(1520, 624) << true << QPoint(1520, 624);
    QTest::newRow("another output") << QPoint(1100, 400) << "right"
                                    << "left" << QPoint(1100, 400) << false << QPoint(1100, 400);
}

// Qt tells of an output that goes while it still lists it. The card then moves on from its new
// place, by margins on its new output.
void TestLayerShellControl::comesBackWholeOnTheOutputLeft()
{
    QFETCH(QPoint, at);
    QFETCH(QString, gone);
    QFETCH(QString, screen);
    QFETCH(QPoint, margins);
    QFETCH(bool, madeAnew);
    QFETCH(QPoint, onDesktop);

    LayerCard card(at);
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    const qsizetype attached = card.layer.margins.size();
    for (QScreen *output : QGuiApplication::screens())
        if (output->name() == gone)
            emit qGuiApp->screenRemoved(output);
    QCoreApplication::processEvents();
    QCOMPARE(card.layer.screen, screen);
    QCOMPARE(card.layer.margins.size(), attached + (madeAnew ? 1 : 0));
    QCOMPARE(card.layer.margins.last(), margins);
    QVERIFY(!card.layer.attachedWhileShown);
    QVERIFY(card.window.isVisible());
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), onDesktop);

    QVERIFY(!card.control.startKeyboardMove());
    card.key(Qt::Key_Up);
    QCOMPARE(card.layer.margins.last(), margins - QPoint(0, 10));
    card.layer.apply();
    QCoreApplication::processEvents();
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), onDesktop - QPoint(0, 10));
    // The keyboard that the card made anew loses with its old surface sends it behind nothing.
    card.keyboard(QEvent::FocusOut);
    QCOMPARE(card.layer.layers.last(), madeAnew);
}

// Qt learns no Wayland window's place: it is told the card's as the compositor moves the card's
// output on the desktop, and only the card's output's.
void TestLayerShellControl::followsItsOutputAcrossTheDesktop()
{
    LayerCard card(QPoint(2000, 700));
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    QScreen *left = nullptr;
    QScreen *right = nullptr;
    for (QScreen *output : QGuiApplication::screens())
        (output->geometry().x() == 0 ? left : right) = output;
    emit right->geometryChanged(QRect(0, 0, 1280, 1024));
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(80, 624));

    emit qGuiApp->screenRemoved(right);
    QCoreApplication::processEvents();
    QCOMPARE(card.layer.screen, left->name());
    emit right->geometryChanged(QRect(1920, 0, 1280, 1024));
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(1520, 624));
    emit left->geometryChanged(QRect(100, 0, 1920, 1080));
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(1620, 624));
}

// The compositor answers for the surface that went with its output after the card is made anew
// on another: that answer, and the place asked for meanwhile, belong to the old surface.
void TestLayerShellControl::aMoveUnderWayGoesWithItsOutput()
{
    LayerCard card(QPoint(1100, 400));
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    QVERIFY(!card.control.startKeyboardMove());
    card.key(Qt::Key_Right);
    card.key(Qt::Key_Right);
    for (QScreen *output : QGuiApplication::screens())
        if (output->name() == "left")
            emit qGuiApp->screenRemoved(output);
    QCoreApplication::processEvents();
    QCOMPARE(card.layer.screen, "right");
    const QList<QPoint> asked = card.layer.margins;
    QCOMPARE(asked.last(), QPoint(0, 400));

    card.layer.apply();
    QCoreApplication::processEvents();
    QCOMPARE(card.layer.margins, asked);
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(1920, 400));
    QVERIFY(!card.control.startKeyboardMove());
    card.key(Qt::Key_Down);
    QCOMPARE(card.layer.margins.last(), QPoint(0, 410));
    card.layer.apply();
    QCOMPARE(card.layer.margins.last(), QPoint(0, 410));
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(1920, 410));
}

// Another mode or scale makes the card's output smaller: the card is brought whole onto it, and
// stays there when the output grows again.
void TestLayerShellControl::keptWholeOnItsOutputMadeSmaller()
{
    LayerCard card(QPoint(900, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    QScreen *left = QGuiApplication::screenAt(QPoint(0, 0));
    const int paints = card.window.paints;
    emit left->geometryChanged(QRect(0, 0, 1280, 720));
    QCOMPARE(card.layer.margins.mid(1), QList<QPoint>{QPoint(880, 300)});
    QVERIFY(card.window.paints > paints);
    card.layer.apply();
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(880, 300));

    emit left->geometryChanged(QRect(0, 0, 1920, 1080));
    QCOMPARE(card.layer.margins.mid(1), QList<QPoint>{QPoint(880, 300)});
    QCOMPARE(card.window.mapToGlobal(QPoint(0, 0)), QPoint(880, 300));
}

void TestLayerShellControl::placedAgainAsTheOutputsChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("its output's size") << "geometry left";
    QTest::newRow("another output's size") << "geometry right";
    QTest::newRow("an output added") << "added right";
    QTest::newRow("another output removed") << "removed right";
}

// The compositor may put the card back where it had it the last time the outputs were so: it is
// asked to place it at its margins again, and the card draws to have it take that.
void TestLayerShellControl::placedAgainAsTheOutputsChange()
{
    QFETCH(QString, change);
    const QStringList words = change.split(' ');

    LayerCard card(QPoint(1100, 400));
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    QScreen *output = nullptr;
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == words[1])
            output = screen;
    QVERIFY(output);
    const int paints = card.window.paints;
    if (words[0] == "geometry")
        emit output->geometryChanged(output->geometry());
    else if (words[0] == "added")
        emit qGuiApp->screenAdded(output);
    else
        emit qGuiApp->screenRemoved(output);
    QCOMPARE(card.layer.placedAgain, 1);
    QVERIFY(card.window.paints > paints);
    QCOMPARE(card.layer.margins, QList<QPoint>{QPoint(1100, 400)});
}

void TestLayerShellControl::stacksAsAnOrdinaryWindow_data()
{
    // What happens to the shown card ("sway" first: on a compositor that takes its keyboard at
    // each change unless it takes every key), the layers asked for after, in front (true) or
    // behind (false), and how often it was made anew (in front).
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<bool>>("layers");
    QTest::addColumn<int>("remade");

    QTest::newRow("shown in front") << QStringList{} << QList<bool>{} << 0;
    QTest::newRow("behind the window turned to")
        << QStringList{"keyboard in", "keyboard out"} << QList<bool>{false} << 0;
    QTest::newRow("never given the keyboard, clicked")
        << QStringList{"enter", "press", "leave"} << QList<bool>{} << 0;
    QTest::newRow("in front when clicked")
        << QStringList{"keyboard out", "enter", "press"} << QList<bool>{false, true} << 0;
    QTest::newRow("in front when given the keyboard")
        << QStringList{"keyboard out", "keyboard in", "keyboard in"} << QList<bool>{false, true}
        << 0;
    QTest::newRow("brought forward")
        << QStringList{"keyboard out", "forward", "forward"} << QList<bool>{false} << 1;
    QTest::newRow("brought forward while in front")
        << QStringList{"keyboard in", "forward"} << QList<bool>{} << 0;
    // The compositor's own doing: no window can be clicked with the pointer on the card.
    QTest::newRow("the keyboard lost under the pointer")
        << QStringList{"sway", "enter", "keyboard out"} << QList<bool>{} << 0;
    QTest::newRow("then lost once the pointer has left")
        << QStringList{"sway", "enter", "keyboard out", "leave", "keyboard in", "keyboard out"}
        << QList<bool>{false} << 0;
    // Elsewhere another window was made active, as Alt+Tab makes one.
    QTest::newRow("the keyboard lost under the pointer, elsewhere")
        << QStringList{"enter", "keyboard out"} << QList<bool>{false} << 0;
    QTest::newRow("the keyboard handed back as a keyboard move ends")
        << QStringList{"sway", "keyboard in", "Alt+F7", "Return", "keyboard out"} << QList<bool>{}
        << 0;
    QTest::newRow("lost again after")
        << QStringList{"sway", "Alt+F7", "Return", "keyboard out", "keyboard in", "keyboard out"}
        << QList<bool>{false} << 0;
    QTest::newRow("lost after a click since the keyboard move")
        << QStringList{"sway", "Alt+F7", "Return", "enter", "press", "leave", "keyboard out"}
        << QList<bool>{false} << 0;
    QTest::newRow("a keyboard move ended by the loss")
        << QStringList{"sway", "Alt+F7", "keyboard out"} << QList<bool>{false} << 0;
    // Elsewhere the card keeps the keyboard through the move: a loss after it is the user's.
    QTest::newRow("kept through a keyboard move, then lost")
        << QStringList{"keyboard in", "Alt+F7", "Return", "keyboard out"} << QList<bool>{false}
        << 0;
    // Where the compositor tells which ordinary window is active, whatever the keyboard does.
    QTest::newRow("never given the keyboard, another window made active")
        << QStringList{"another active"} << QList<bool>{false} << 0;
    QTest::newRow("another window made active under the pointer")
        << QStringList{"sway", "keyboard in", "enter", "another active"} << QList<bool>{false} << 0;
    QTest::newRow("clicked after another window was made active")
        << QStringList{"another active", "enter", "press"} << QList<bool>{false, true} << 0;
    QTest::newRow("another window made active while hidden")
        << QStringList{"hide", "another active", "show"} << QList<bool>{} << 0;
}

// Each change of layer is drawn at once, so that its commit carries it to the compositor; a card
// brought forward from behind is made anew in front, since it may be hidden and drawn no more.
void TestLayerShellControl::stacksAsAnOrdinaryWindow()
{
    QFETCH(QStringList, events);
    QFETCH(QList<bool>, layers);
    QFETCH(int, remade);

    const bool sway = events.removeAll("sway") > 0;
    LayerCard card(QPoint(1100, 400), DesktopHabits{.keyboardTakenAtCommits = sway});
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    const qsizetype shown = card.layer.layers.size();
    const int attached = card.layer.attached;
    for (const QString &event : events) {
        const qsizetype asked = card.layer.layers.size();
        const int attachedBefore = card.layer.attached;
        const int paints = card.window.paints;
        if (event == "keyboard in")
            card.keyboard(QEvent::FocusIn);
        else if (event == "keyboard out")
            card.keyboard(QEvent::FocusOut);
        else if (event == "enter")
            card.pointerEnters();
        else if (event == "leave")
            card.pointerLeaves();
        else if (event == "press")
            card.send(QEvent::MouseButtonPress, QPoint(10, 10));
        else if (event == "forward")
            card.control.bringForward({});
        else if (event == "Alt+F7")
            QVERIFY(!card.control.startKeyboardMove());
        else if (event == "Return")
            card.key(Qt::Key_Return);
        else if (event == "another active")
            card.layer.activated();
        else if (event == "hide")
            card.window.hide();
        else if (event == "show")
            card.window.show();
        if (card.layer.layers.size() > asked && card.layer.attached == attachedBefore)
            QVERIFY2(card.window.paints > paints, qPrintable(event + " was not drawn"));
    }
    QCOMPARE(card.layer.layers.mid(shown), layers);
    QCOMPARE(card.layer.attached - attached, remade);
}

void TestLayerShellControl::broughtForwardWithTheLaunchersToken_data()
{
    QTest::addColumn<bool>("behind");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("in front, the token of a start from a launcher")
        << false << "launcher-1" << QStringList{"activate launcher-1"};
    QTest::newRow("in front, a start from a shell") << false << "" << QStringList{"activate "};
    // Made anew first: the token is for the surface that is then shown.
    QTest::newRow("behind") << true << "launcher-2" << QStringList{"attach", "activate launcher-2"};
}

// Start-up asks for the keyboard with a token of the surface's own; a later start's goes to the
// card as it comes forward.
void TestLayerShellControl::broughtForwardWithTheLaunchersToken()
{
    QFETCH(bool, behind);
    QFETCH(QString, token);
    QFETCH(QStringList, asked);

    LayerCard card(QPoint(1100, 400));
    QVERIFY(QTest::qWaitForWindowExposed(&card.window));
    card.control.focus();
    QCOMPARE(card.layer.asked.last(), "activate ");
    if (behind) {
        card.keyboard(QEvent::FocusIn);
        card.keyboard(QEvent::FocusOut);
        QCOMPARE(card.layer.layers.last(), false);
    }
    const qsizetype before = card.layer.asked.size();
    card.control.bringForward(token);
    QCOMPARE(card.layer.asked.mid(before), asked);
}

QTEST_MAIN(TestLayerShellControl)
#include "tst_layershellcontrol.moc"
