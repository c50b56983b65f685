#include "windowmanagercontrol.h"

#include "fakewindowmanager.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

const WindowOptions cardOptions{QSize(400, 400), QColor(0, 0, 0, 0), true};

// The pointer at `global`, as the window is told of it.
void sendToWindow(QWidget &widget, QEvent::Type type, Qt::MouseButtons held, QPoint global)
{
    const QPointF at = widget.mapFromGlobal(QPointF(global));
    QMouseEvent event(type, at, QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.windowHandle(), &event);
}

} // namespace

class TestWindowManagerControl : public QObject
{
    Q_OBJECT

private slots:
    void init() { _manager = FakeWindowManager(); }
    void preparesAnyWindowIntoTheCardShape_data();
    void preparesAnyWindowIntoTheCardShape();
    void framesPlacesAndShows();
    void asksTheWindowManagerOnceItHasTheWindow_data();
    void asksTheWindowManagerOnceItHasTheWindow();
    void placesTheWindowWhereItIsSeenWhole();
    void comesForwardOnlyOnceStartUpHasShownIt();
    void comesBackWholeWhenScreensChange_data();
    void comesBackWholeWhenScreensChange();
    void dragNeedsAShownWindow();
    void dragFollowsThePointerWhileItsPressLasts_data();
    void dragFollowsThePointerWhileItsPressLasts();
    void closingEndsTheProgram();
    void aRefusedCloseIsAFailure();
    void aFullScreenWindowIsNotDragged();
    void keyboardMoveIsTheWindowManagers_data();
    void keyboardMoveIsTheWindowManagers();

private:
    FakeWindowManager _manager;
};

void TestWindowManagerControl::preparesAnyWindowIntoTheCardShape_data()
{
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::newRow("normal") << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen);
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized);
}

void TestWindowManagerControl::preparesAnyWindowIntoTheCardShape()
{
    QFETCH(Qt::WindowStates, state);

    QWidget window;
    window.resize(900, 700);
    window.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    window.setWindowState(state);
    WindowManagerControl control(window, _manager);
    QVERIFY(!control.initialise());
    control.prepareForShowing(cardOptions);

    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(), QSize(400, 400));
    // Fixed: tiling window managers float it rather than stretch it.
    QCOMPARE(window.minimumSize(), QSize(400, 400));
    QCOMPARE(window.maximumSize(), QSize(400, 400));
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(window.windowType(), Qt::Tool); // kept out of the taskbar
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!window.isVisible());
    // An opaque background needs no translucent window.
    control.prepareForShowing({QSize(400, 400), QColor(Qt::white), true});
    QVERIFY(!window.testAttribute(Qt::WA_TranslucentBackground));
}

void TestWindowManagerControl::framesPlacesAndShows()
{
    QWidget window;
    WindowManagerControl control(window, _manager);
    control.prepareForShowing(cardOptions);
    control.removeFrame();
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.testAttribute(Qt::WA_QuitOnClose));
    control.setPosition(QPoint(1100, 400));
    control.show();
    control.focus();
    QVERIFY(window.isVisible());
    QVERIFY(window.windowHandle()->flags() & Qt::FramelessWindowHint);
    QCOMPARE(window.size(), QSize(400, 400));
}

void TestWindowManagerControl::asksTheWindowManagerOnceItHasTheWindow_data()
{
    QTest::addColumn<bool>("skipTaskbar");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("the card") << true << true << QPoint(100, 50)
                              << QStringList{"skip taskbar", "place 100 50"};
    QTest::newRow("in the taskbar")
        << false << true << QPoint(100, 50) << QStringList{"place 100 50"};
    QTest::newRow("no place asked for") << true << false << QPoint() << QStringList{"skip taskbar"};
    // In device pixels from the screen's corner, on a screen at (3000, 3000) scaled twice.
    QTest::newRow("on a screen of twice the scale")
        << true << true << QPoint(3100, 3050) << QStringList{"skip taskbar", "place 3200 3100"};
}

// Out of the taskbar before the window manager first sees the window; at the place asked for
// once it has shown it, and only then.
void TestWindowManagerControl::asksTheWindowManagerOnceItHasTheWindow()
{
    QFETCH(bool, skipTaskbar);
    QFETCH(bool, placed);
    QFETCH(QPoint, place);
    QFETCH(QStringList, asked);

    QWidget window;
    WindowManagerControl control(window, _manager);
    control.prepareForShowing({QSize(400, 400), QColor(0, 0, 0, 0), skipTaskbar});
    if (placed)
        control.setPosition(place);
    control.show();
    QCOMPARE(_manager.asked, asked.mid(0, skipTaskbar ? 1 : 0));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(_manager.asked, asked);
    // Shown again, it is out of the taskbar again (a window manager may forget a withdrawn
    // window's states), where it is now.
    window.hide();
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(_manager.asked, asked + asked.mid(0, skipTaskbar ? 1 : 0));
}

// This platform's one screen is smaller than the place asked for needs.
void TestWindowManagerControl::placesTheWindowWhereItIsSeenWhole()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.right() < 1100 + 400);
    QWidget window;
    WindowManagerControl control(window, _manager);
    QVERIFY(!control.initialise());
    control.prepareForShowing(cardOptions);
    control.setPosition(QPoint(1100, 400));
    QCOMPARE(window.pos(),
             QPoint(screen.right() + 1 - 400, std::min(400, screen.bottom() + 1 - 400)));
    QVERIFY(screen.contains(QRect(window.pos(), window.size())));
}

// A later start may ask for the card while start-up is still preparing it: the window must not
// be made or shown before its flags are final.
void TestWindowManagerControl::comesForwardOnlyOnceStartUpHasShownIt()
{
    QWidget window;
    WindowManagerControl control(window, _manager);
    control.prepareForShowing(cardOptions);
    control.bringForward({});
    QVERIFY(!window.isVisible());
    QVERIFY(!window.windowHandle());

    control.removeFrame();
    QVERIFY(!window.windowHandle());
    control.show();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowHandle()->flags() & (Qt::FramelessWindowHint | Qt::WindowType_Mask),
             Qt::FramelessWindowHint | Qt::Tool);

    // Brought forward from behind another window, minimised: shown and active again.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.setWindowState(Qt::WindowMinimized);
    control.bringForward({});
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestWindowManagerControl::comesBackWholeWhenScreensChange_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change :
         {"screen resized", "screen added", "screen removed", "brought forward"})
        QTest::newRow(change) << change;
    // Offscreen Qt adds no screen while it runs: the screen is taken from the control's sight,
    // then announced as new.
    QTest::newRow("a screen added, then resized") << "added screen resized";
    // The native window keeps its size in device pixels as it goes to a screen of another
    // scale, which leaves it another size in logical ones; Qt 6.6 and later tell of the scale
    // itself.
    QTest::newRow("another screen's scale") << "screen changed";
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QTest::newRow("a new scale") << "scale changed";
#endif
}

// Left partly off the screen, the shown card comes back whole on it when the screens change, or
// when another start brings it forward.
void TestWindowManagerControl::comesBackWholeWhenScreensChange()
{
    QFETCH(QString, change);

    QWidget window;
    WindowManagerControl control(window, _manager);
    control.prepareForShowing(cardOptions);
    control.setPosition(QPoint(0, 0));
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    if (change == "added screen resized") {
        QObject::disconnect(screen, nullptr, &control, nullptr);
        emit qGuiApp->screenAdded(screen);
    }
    window.move(area.right() - 100, area.bottom() - 100);

    if (change == "screen resized" || change == "added screen resized")
        emit screen->availableGeometryChanged(area);
    else if (change == "screen added")
        emit qGuiApp->screenAdded(screen);
    else if (change == "screen removed")
        emit qGuiApp->screenRemoved(screen);
    else if (change == "brought forward")
        control.bringForward({});
    else
        window.setFixedSize(300, 300);
    if (change == "screen changed")
        emit window.windowHandle()->screenChanged(screen);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (change == "scale changed") {
        QEvent scale(QEvent::DevicePixelRatioChange);
        QCoreApplication::sendEvent(&window, &scale);
    }
#endif
    QCoreApplication::processEvents();
    // Frame and all, moved no further than that takes, and the card's size again.
    QCOMPARE(window.frameGeometry().bottomRight(), area.bottomRight());
    QCOMPARE(window.size(), QSize(400, 400));
}

void TestWindowManagerControl::dragNeedsAShownWindow()
{
    QWidget window;
    WindowManagerControl control(window, _manager);
    QVERIFY(control.startDrag());
}

void TestWindowManagerControl::dragFollowsThePointerWhileItsPressLasts_data()
{
    // After the drag request: "held" or "hover" motions to the pointer's offset from the
    // press, and what else the window is told.
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QPoint>("moved");

    QTest::newRow("held motion") << QStringList{"held 30 20", "held 50 40"} << QPoint(50, 40);
    // The button is up, whatever became of its release.
    QTest::newRow("motion without the button")
        << QStringList{"held 10 10", "hover 5 5", "held 30 20"} << QPoint(10, 10);
    QTest::newRow("released before any motion")
        << QStringList{"release", "held 30 20"} << QPoint(0, 0);
    QTest::newRow("released midway")
        << QStringList{"held 30 20", "release", "held 90 90"} << QPoint(30, 20);
    // The release was lost: the next press starts afresh, even one that is then dragged.
    QTest::newRow("pressed again") << QStringList{"press", "held 30 20"} << QPoint(0, 0);
    QTest::newRow("hidden") << QStringList{"held 10 10", "hide", "held 30 20"} << QPoint(10, 10);
    QTest::newRow("focus lost") << QStringList{"held 10 10", "focus out", "held 30 20"}
                                << QPoint(10, 10);
    // The server knows better than a late motion event.
    QTest::newRow("up on the server")
        << QStringList{"up on the server", "held 30 20", "held 50 40"} << QPoint(0, 0);
}

// This platform has no window manager to hand the move to: the window moves itself, by the
// pointer's offset from the press.
void TestWindowManagerControl::dragFollowsThePointerWhileItsPressLasts()
{
    QFETCH(QStringList, events);
    QFETCH(QPoint, moved);

    QWidget window;
    WindowManagerControl control(window, _manager);
    window.setFixedSize(400, 400);
    window.move(300, 200);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    const QPoint press = window.mapToGlobal(QPoint(120, 80));
    QCursor::setPos(press);
    QCoreApplication::processEvents(); // the motion this platform makes of it
    QVERIFY(!control.startDrag());

    for (const QString &event : events) {
        const QStringList words = event.split(' ');
        if (event == "release") {
            sendToWindow(window, QEvent::MouseButtonRelease, Qt::NoButton, press);
        } else if (event == "press") {
            sendToWindow(window, QEvent::MouseButtonPress, Qt::LeftButton, press);
        } else if (event == "hide") {
            QHideEvent hide;
            QCoreApplication::sendEvent(window.windowHandle(), &hide);
        } else if (event == "up on the server") {
            _manager.buttonHeld = false;
        } else if (event == "focus out") {
            QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(window.windowHandle(), &focusOut);
        } else {
            sendToWindow(window, QEvent::MouseMove,
                         words[0] == "held" ? Qt::LeftButton : Qt::NoButton,
                         press + QPoint(words[1].toInt(), words[2].toInt()));
        }
    }
    QCOMPARE(window.pos() - start, moved);
}

void TestWindowManagerControl::closingEndsTheProgram()
{
    QWidget window;
    WindowManagerControl control(window, _manager);
    control.prepareForShowing(cardOptions);
    control.removeFrame();
    window.show();

    // The event loop ends with the window; the timer only stops a broken build from hanging.
    QTimer::singleShot(0, &control, [&] { QVERIFY(!control.close()); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

// A window that will not close says so: the request failed, whatever the window then is.
void TestWindowManagerControl::aRefusedCloseIsAFailure()
{
    class Refusing : public QWidget
    {
    protected:
        void closeEvent(QCloseEvent *event) override { event->ignore(); }
    } window;
    WindowManagerControl control(window, _manager);
    window.show();
    QVERIFY(control.close());
    QVERIFY(window.isVisible());
}

// A full-screen window stays where it is: a drag would only tear it from the screen's edges.
void TestWindowManagerControl::aFullScreenWindowIsNotDragged()
{
    QWidget window;
    WindowManagerControl control(window, _manager);
    control.show();
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    const QPoint press = window.mapToGlobal(QPoint(120, 80));
    QCursor::setPos(press);
    QCoreApplication::processEvents();
    QVERIFY(!control.startDrag());
    sendToWindow(window, QEvent::MouseMove, Qt::LeftButton, press + QPoint(30, 20));
    QCOMPARE(window.pos(), start);
}

void TestWindowManagerControl::keyboardMoveIsTheWindowManagers_data()
{
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("not offered") << false << QString() << QStringList();
    // From the window's centre; the keys that end the move end the window manager's too, and
    // go on to the card. A click ends the window manager's move by itself.
    QTest::newRow("ended by Return")
        << true << "Return" << QStringList{"keyboard move 299 249", "cancel move"};
    QTest::newRow("ended by Escape")
        << true << "Escape" << QStringList{"keyboard move 299 249", "cancel move"};
    QTest::newRow("ended by the keypad's Enter")
        << true << "Enter" << QStringList{"keyboard move 299 249", "cancel move"};
    QTest::newRow("ended by a click") << true << "click" << QStringList{"keyboard move 299 249"};
}

void TestWindowManagerControl::keyboardMoveIsTheWindowManagers()
{
    QFETCH(bool, offered);
    QFETCH(QString, end);
    QFETCH(QStringList, asked);

    class KeyCatcher : public QWidget
    {
    public:
        QList<int> keys;

    protected:
        void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
    } window;
    _manager.moves = offered;
    WindowManagerControl control(window, _manager);
    control.prepareForShowing(cardOptions);
    control.removeFrame();
    control.setPosition(QPoint(100, 50));
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    _manager.asked.clear();

    const auto press = [&](Qt::Key key) {
        QTest::sendKeyEvent(QTest::Press, window.windowHandle(), key, QString(), Qt::NoModifier);
    };
    QCOMPARE(bool(control.startKeyboardMove()), !offered);
    // The move is the window manager's, arrows and all: a key that reaches the card is the
    // card's.
    press(Qt::Key_Right);
    QCOMPARE(window.keys, QList<int>{Qt::Key_Right});
    if (end == "click") {
        sendToWindow(window, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(150, 100));
    } else if (!end.isEmpty()) {
        const Qt::Key key = end == "Return"  ? Qt::Key_Return
                            : end == "Enter" ? Qt::Key_Enter
                                             : Qt::Key_Escape;
        press(key);
        QCOMPARE(window.keys, (QList<int>{Qt::Key_Right, key}));
    }
    QCOMPARE(_manager.asked, asked);
}

QTEST_MAIN(TestWindowManagerControl)
#include "tst_windowmanagercontrol.moc"
