#include "windowmanagercontrol.h"

#include "screenplacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

using namespace std::chrono_literals;

namespace {

// Where a point of the desktop lies in device pixels: each screen keeps its top-left corner and
// scales from there.
QPoint devicePosition(QPoint logical)
{
    const QScreen *screen = QGuiApplication::screenAt(logical);
    if (!screen)
        return logical;
    const QPoint origin = screen->geometry().topLeft();
    return origin + (logical - origin) * screen->devicePixelRatio();
}

// On Wayland the compositor alone places windows.
bool placesItsOwnWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

WindowManagerControl::WindowManagerControl(QWidget &window, WindowManagerRequests &desktop)
    : QtWindowControl(window)
    , _desktop(desktop)
{
    // Screens come and go and change size while the card runs (monitors plugged, resolutions
    // changed); the card is brought back whenever it is left partly off them. A screen's scale
    // changes with its DPI, which Qt applies once it has told of it.
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, this,
                &WindowManagerControl::keepInView);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                &WindowManagerControl::fitToScreen, Qt::QueuedConnection);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        keepInView();
    });
    // Queued: Qt still lists the screen it tells of.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &WindowManagerControl::keepInView,
            Qt::QueuedConnection);
    _answerAwaited.setSingleShot(true);
    _answerAwaited.setInterval(2s);
    connect(&_answerAwaited, &QTimer::timeout, this, &WindowManagerControl::resizedAnew);
}

// The place asked for, unless the card would not be seen whole there.
void WindowManagerControl::setPosition(QPoint topLeft)
{
    _placeAsked = placesItsOwnWindows()
                      ? placedWithin(QRect(topLeft, window().size()), availableScreenAreas())
                      : topLeft;
    window().move(*_placeAsked);
}

void WindowManagerControl::keepInView()
{
    if (!window().isVisible() || _beingShown || !placesItsOwnWindows())
        return;
    const QRect now = window().frameGeometry();
    const QPoint place = placedWithin(now, availableScreenAreas());
    if (place != now.topLeft())
        window().move(place);
}

// On a screen of another scale, or on its screen at a new scale, the native window keeps its
// size in device pixels, which is another size in logical ones: the window is given its logical
// size again, and kept in view.
void WindowManagerControl::fitToScreen()
{
    const QWindow *handle = window().windowHandle();
    // Until the new screen's scale applies, the window's size says nothing of where it fits.
    if (!handle || !cardSize().isValid()
        || handle->devicePixelRatio() != handle->screen()->devicePixelRatio())
        return;
    const bool rescaled =
        handle->screen() == _fittedScreen && handle->devicePixelRatio() != _fittedRatio;
    _fittedScreen = handle->screen();
    _fittedRatio = handle->devicePixelRatio();
    if (rescaled) {
        // At a new scale on the same screen Qt leaves the widget its logical size, and may leave
        // the native window its old size and size hints; the window manager may believe the
        // window has its new size already (`sizeKeptAtNewScale`). A size one pixel smaller is
        // asked for first (it fits wherever the card does: a larger one kept in view would move
        // the card), and the card's own once the window has that, or has been given no other for
        // a while.
        _answerAwaited.start();
        window().setMinimumSize(smallerThanCard());
        window().resize(smallerThanCard());
    } else if (!_answerAwaited.isActive() && window().size() != cardSize()) {
        window().setFixedSize(cardSize());
        window().resize(cardSize());
    }
    keepInView();
}

QSize WindowManagerControl::smallerThanCard() const
{
    return cardSize() - QSize(1, 1);
}

void WindowManagerControl::resizedAnew()
{
    _answerAwaited.stop();
    window().setFixedSize(cardSize());
    keepInView();
}

void WindowManagerControl::aboutToShow(QWindow &handle)
{
    if (window().windowType() == Qt::Tool)
        _desktop.addSkipTaskbarState(handle.winId());
    _beingShown = &handle;
}

// Until the window manager shows the window, Qt's idea of its place may be the frame's scratch
// place (`frameMadeAtOrigin`): fitting the window to that screen would send that place back with
// the new size. The manager is asked once more for the place, now that the window is its own
// (`newWindowPlacedItsOwnWay`): directly, since Qt does not ask for the place it believes the
// window already has.
void WindowManagerControl::shownByWindowManager(QWindow &handle)
{
    _beingShown = nullptr;
    _fittedScreen = handle.screen();
    _fittedRatio = handle.devicePixelRatio();
    if (_placeAsked)
        _desktop.requestPlace(handle.winId(),
                              devicePosition(*std::exchange(_placeAsked, std::nullopt)));
    // Qt applies a new screen's scale only after telling of the new screen: Qt 6.4 by the time
    // a queued call runs; Qt 6.6 and later (Debian 13) some events later, and then tell the
    // window (below).
    connect(&handle, &QWindow::screenChanged, this, &WindowManagerControl::fitToScreen,
            Qt::QueuedConnection);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    window().installEventFilter(this);
#endif
}

void WindowManagerControl::dragStarted(QWindow &handle)
{
    _pointerInWindow = QCursor::pos(handle.screen()) - window().pos();
}

bool WindowManagerControl::handOverMove(QWindow &handle)
{
    // Handed over only while the button is really down, not on a late event's word.
    if (!_desktop.primaryButtonHeld(handle.winId())) {
        endDrag();
        return false;
    }
    // Qt hands the move over where the window manager offers it. One that took it holds the
    // pointer: no more motion comes to us.
    return handle.startSystemMove();
}

void WindowManagerControl::followPointer(const QMouseEvent &motion)
{
    // The pointer is ours until the release, wherever it goes: the window manager let go of
    // it, or never had it.
    if (!std::exchange(_pointerGrabbed, true))
        window().windowHandle()->setMouseGrabEnabled(true);
    window().move(motion.globalPosition().toPoint() - _pointerInWindow);
}

void WindowManagerControl::dragEnded(QWindow &handle)
{
    if (std::exchange(_pointerGrabbed, false))
        handle.setMouseGrabEnabled(false);
}

RequestResult WindowManagerControl::keyboardMoveStarted(QWindow &handle)
{
    if (!_desktop.windowManagerMoves())
        return RequestFailure{tr("keyboard move"),
                              tr("the window manager cannot move windows from the keyboard")};
    _desktop.startKeyboardMove(handle.winId(),
                               handle.geometry().center() * handle.devicePixelRatio());
    return std::nullopt;
}

// The keys that end a keyboard move reach the card only where the manager moves by the pointer
// (`keyboardMoveByPointer`): its move is ended, and the key goes on to the card.
bool WindowManagerControl::keyboardMoveEnded(QWindow &handle, bool byKey)
{
    if (byKey)
        _desktop.cancelMove(handle.winId());
    return false;
}

bool WindowManagerControl::eventFilter(QObject *watched, QEvent *event)
{
    if (_answerAwaited.isActive() && watched == window().windowHandle()
        && event->type() == QEvent::Resize
        && static_cast<QResizeEvent *>(event)->size() == smallerThanCard())
        resizedAnew();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (watched == &window() && event->type() == QEvent::DevicePixelRatioChange)
        fitToScreen();
#endif
    if (watched == _beingShown && event->type() == QEvent::Expose && _beingShown->isExposed())
        shownByWindowManager(*_beingShown);
    return QtWindowControl::eventFilter(watched, event);
}
