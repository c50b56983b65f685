/*
 * Drives a QtWindowControl on real QWidgets and checks the state that each asynchronous request
 * leaves behind. Requests go through await(), which turns the completion callback into a return
 * value and stops the run if the callback comes too early or not at all. The longest sequence
 * prepares the window, removes its frame, places, shows and focuses it, so that the flags are
 * final before the native window is made. The drag tests send events straight to the QWindow. Each
 * test builds its own widget and control, so no state carries over.
 */
#include "qtwindowcontrol.h"
#include "startup.h"

#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Runs a request and waits for its completion; returns the failure, if any.
std::optional<RequestFailure> await(const std::function<void(Completion)> &request)
{
    // The callback writes to these locals by reference. That holds because this function does not
    // return until the callback has run; the other ways out end the program.
    bool completed = false;
    // Empty means success, so tests write !await(...) where a request should succeed and
    // await(...) where it should fail.
    std::optional<RequestFailure> result;
    request([&](const std::optional<RequestFailure> &failure) {
        completed = true;
        result = failure;
    });
    // Checked before any event is processed, since the wait below could no longer tell an
    // immediate completion from a queued one.
    if (completed)
        qFatal("completed before returning to the event loop");
    // qWaitFor processes events until the predicate holds or its default timeout runs out, so a
    // lost completion ends the run instead of hanging it.
    if (!QTest::qWaitFor([&] { return completed; }))
        qFatal("never completed");
    return result;
}

// Sends a mouse event to the native window rather than to the widget, and returns once it has been
// handled. `held` is the set of buttons down after the event: none for a release, the left one for
// a press. The widget must have a native window already, so show it first.
void sendToWindow(QWidget &widget, QEvent::Type type, Qt::MouseButtons held)
{
    const QPointF at(100, 100);
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.windowHandle(), &event);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data supplies the rows
// for the slot of the same name, which runs once for each row.
class TestQtWindowControl : public QObject
{
    Q_OBJECT

private slots:
    void preparesAnyWindowIntoTheCardShape_data();
    void preparesAnyWindowIntoTheCardShape();
    void framesPlacesAndShows();
    void placesTheWindowWhereItIsSeenWhole();
    void comesForwardOnlyOnceStartUpHasShownIt();
    void dragNeedsAShownWindow();
    void armedDragIsHandedOverOnTheFirstHeldMotion_data();
    void armedDragIsHandedOverOnTheFirstHeldMotion();
    void closingEndsTheProgram();
};

void TestQtWindowControl::preparesAnyWindowIntoTheCardShape_data()
{
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::newRow("normal") << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen);
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized);
}

// The window starts out larger than the card and with the stay-on-top flag, so the size and flag
// checks cannot pass merely because nothing was changed.
void TestQtWindowControl::preparesAnyWindowIntoTheCardShape()
{
    QFETCH(Qt::WindowStates, state);

    QWidget window;
    window.resize(900, 700);
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    window.setWindowState(state);
    QtWindowControl control(window);
    QVERIFY(!await([&](Completion done) { control.initialise(done); }));
    QVERIFY(
        !await([&](Completion done) { control.prepareForShowing(startWindowOptions(), done); }));

    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(), QSize(400, 400));
    // Fixed: tiling window managers float it rather than stretch it.
    QCOMPARE(window.minimumSize(), QSize(400, 400));
    QCOMPARE(window.maximumSize(), QSize(400, 400));
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    // The frame is still there at this stage; dropping it is a separate request, removeFrame().
    QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(window.windowType(), Qt::Tool); // kept out of the taskbar
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    // Qt sets this attribute by default for ordinary windows but not for Qt::Tool ones, so without
    // it closing the card would not end the program.
    QVERIFY(window.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!window.isVisible());
}

void TestQtWindowControl::framesPlacesAndShows()
{
    QWidget window;
    QtWindowControl control(window);
    QVERIFY(
        !await([&](Completion done) { control.prepareForShowing(startWindowOptions(), done); }));
    QVERIFY(!await([&](Completion done) { control.removeFrame(done); }));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    // Checked again after the flags have changed, since closing the frameless window must still
    // end the program.
    QVERIFY(window.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!await([&](Completion done) { control.setPosition(startPosition, done); }));
    QVERIFY(!await([&](Completion done) { control.show(done); }));
    QVERIFY(!await([&](Completion done) { control.focus(done); }));
    QVERIFY(window.isVisible());
    // The native window has flags of its own, so this shows that the change got past the widget.
    QVERIFY(window.windowHandle()->flags() & Qt::FramelessWindowHint);
    QCOMPARE(window.size(), QSize(400, 400));
}

// This platform's one screen is smaller than the place asked for needs.
void TestQtWindowControl::placesTheWindowWhereItIsSeenWhole()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A precondition of the test: at the start position the window would overhang the right edge,
    // so there is something to correct.
    QVERIFY(screen.right() < startPosition.x() + 400);
    QWidget window;
    QtWindowControl control(window);
    QVERIFY(!await([&](Completion done) { control.initialise(done); }));
    QVERIFY(
        !await([&](Completion done) { control.prepareForShowing(startWindowOptions(), done); }));
    QVERIFY(!await([&](Completion done) { control.setPosition(startPosition, done); }));
    // QRect::right() is the last column inside, so right() + 1 - 400 is the furthest x at which
    // the window still fits. With an available area of 800 x 600 at the origin, the start position
    // (1100, 400) becomes (400, 200).
    QCOMPARE(window.pos(), QPoint(screen.right() + 1 - 400,
                                  std::min(startPosition.y(), screen.bottom() + 1 - 400)));
    QVERIFY(screen.contains(QRect(window.pos(), window.size())));
}

// A later start may ask for the card while start-up is still preparing it: the window must not
// be made or shown before its flags are final.
void TestQtWindowControl::comesForwardOnlyOnceStartUpHasShownIt()
{
    QWidget window;
    QtWindowControl control(window);
    QVERIFY(
        !await([&](Completion done) { control.prepareForShowing(startWindowOptions(), done); }));
    // The request reports success yet shows nothing. It must not create the native window either,
    // as that would still have the frame that removeFrame() is about to drop.
    QVERIFY(!await([&](Completion done) { control.bringForward(done); }));
    QVERIFY(!window.isVisible());
    QVERIFY(!window.windowHandle());

    QVERIFY(!await([&](Completion done) { control.removeFrame(done); }));
    QVERIFY(!window.windowHandle());
    QVERIFY(!await([&](Completion done) { control.show(done); }));
    QVERIFY(window.isVisible());
    // The mask keeps the window type and the frameless hint, so other hints on the native window
    // do not affect the comparison.
    QCOMPARE(window.windowHandle()->flags() & (Qt::FramelessWindowHint | Qt::WindowType_Mask),
             Qt::FramelessWindowHint | Qt::Tool);

    // Once start-up has shown the window, the same request does act, and it has to undo minimising
    // as well.
    window.setWindowState(Qt::WindowMinimized);
    QVERIFY(!await([&](Completion done) { control.bringForward(done); }));
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());
}

// Here the request is expected to complete with a failure, because the window has never been
// shown.
void TestQtWindowControl::dragNeedsAShownWindow()
{
    QWidget window;
    QtWindowControl control(window);
    QVERIFY(await([&](Completion done) { control.startDrag(done); }));
}

void TestQtWindowControl::armedDragIsHandedOverOnTheFirstHeldMotion_data()
{
    QTest::addColumn<QStringList>("events"); // after the drag request
    QTest::addColumn<int>("handovers");

    // Motion with no button down neither starts nor cancels the drag. The first held motion uses
    // it up, so the second one adds nothing and the count is 1, not 2.
    QTest::newRow("hover, then held motion") << QStringList{"hover", "held", "held"} << 1;
    QTest::newRow("released before any motion") << QStringList{"release", "held"} << 0;
    // The release was lost: the next press starts afresh, even one that is then dragged.
    QTest::newRow("pressed again") << QStringList{"press", "held"} << 0;
    QTest::newRow("hidden") << QStringList{"hide", "held"} << 0;
    QTest::newRow("focus lost") << QStringList{"focus out", "held"} << 0;
}

// This platform cannot move windows, so each handover shows as a reported refusal.
void TestQtWindowControl::armedDragIsHandedOverOnTheFirstHeldMotion()
{
    QFETCH(QStringList, events);
    QFETCH(int, handovers);

    QWidget window;
    QtWindowControl control(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!await([&](Completion done) { control.startDrag(done); }));

    // Together these pin the number of refusals. An expected message that never comes fails the
    // test, and so does a matching warning beyond those expected.
    QTest::failOnWarning(QRegularExpression("start drag"));
    for (int i = 0; i < handovers; ++i)
        QTest::ignoreMessage(QtWarningMsg, "window request start drag failed: the platform "
                                           "cannot move this window");
    for (const QString &event : events) {
        if (event == "release") {
            sendToWindow(window, QEvent::MouseButtonRelease, Qt::NoButton);
        } else if (event == "press") {
            sendToWindow(window, QEvent::MouseButtonPress, Qt::LeftButton);
        } else if (event == "hide") {
            // Only the event is sent and the window itself stays up, so it is the event that has
            // to disarm the drag.
            QHideEvent hide;
            QCoreApplication::sendEvent(window.windowHandle(), &hide);
        } else if (event == "focus out") {
            QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(window.windowHandle(), &focusOut);
        } else {
            // "hover" and "held" are both motion and differ only in whether the left button is
            // down.
            sendToWindow(window, QEvent::MouseMove,
                         event == "held" ? Qt::LeftButton : Qt::NoButton);
        }
    }
}

void TestQtWindowControl::closingEndsTheProgram()
{
    QWidget window;
    QtWindowControl control(window);
    QVERIFY(
        !await([&](Completion done) { control.prepareForShowing(startWindowOptions(), done); }));
    QVERIFY(!await([&](Completion done) { control.removeFrame(done); }));
    window.show();

    // The event loop ends with the window; the timer only stops a broken build from hanging.
    QTimer::singleShot(0, &control, [&] { control.close([](auto &&) {}); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // The close is queued because it has to happen while the event loop is running. A result of 0
    // tells the normal end from the timer's exit code of 1.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestQtWindowControl)
#include "tst_qtwindowcontrol.moc"
