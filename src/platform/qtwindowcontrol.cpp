#include "qtwindowcontrol.h"

#include "layerplacement.h"
#include "screenplacement.h"
#include "x11desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The same part of every screen: the whole of it (geometry), or what windows may use, without
// panels and docks (availableGeometry).
QList<QRect> screenAreas(QRect (QScreen::*part)() const)
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << (screen->*part)();
    return areas;
}

// How far the window manager's keyboard move goes with each arrow key, where the card moves
// itself.
constexpr int keyboardMoveStep = 10;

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

QtWindowControl::QtWindowControl(QWidget &window, LayerPlacement *layer)
    : _window(window)
    , _layer(layer)
{
    // Screens come and go and change size while the card runs (monitors plugged, resolutions
    // changed); the card is brought back whenever it is left partly off them.
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &QtWindowControl::keepOnScreen);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        keepOnScreen();
    });
    // Qt forgets the screen only after telling.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &QtWindowControl::keepOnScreen,
            Qt::QueuedConnection);
}

// Every flag change re-derives WA_QuitOnClose, and Qt::Tool clears it: the program must still
// end when its window closes.
void QtWindowControl::setWindowFlag(Qt::WindowType flag, bool on)
{
    _window.setWindowFlag(flag, on);
    _window.setAttribute(Qt::WA_QuitOnClose);
}

RequestResult QtWindowControl::initialise()
{
    if (!QGuiApplication::primaryScreen())
        return RequestFailure{tr("initialise"), tr("no screen is available")};
    return std::nullopt;
}

void QtWindowControl::prepareForShowing(const WindowOptions &options)
{
    setWindowFlag(Qt::FramelessWindowHint, false);
    _window.setWindowState(_window.windowState() & ~Qt::WindowFullScreen);
    _window.setWindowState(_window.windowState() & ~Qt::WindowMaximized);
    _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
    // Fixed, so that tiling compositors float the card rather than stretch it.
    _size = options.size;
    _window.setFixedSize(_size);
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Translucency picks the native window's visual, so it is settled before the window exists.
    _window.setAttribute(Qt::WA_TranslucentBackground, options.background.alpha() < 255);
    setWindowFlag(Qt::Tool, options.skipTaskbar);
}

void QtWindowControl::removeFrame()
{
    setWindowFlag(Qt::FramelessWindowHint, true);
}

// The place asked for, unless the card would not be seen whole there.
void QtWindowControl::setPosition(QPoint topLeft)
{
    if (_layer) {
        placeOnLayer(topLeft);
        return;
    }
    _placeAsked = placesItsOwnWindows() ? placedWithin(QRect(topLeft, _window.size()),
                                                       screenAreas(&QScreen::availableGeometry))
                                        : topLeft;
    _window.move(*_placeAsked);
}

// On a screen of another scale the native window keeps its size in device pixels, which is
// another size in logical ones: the window is given its logical size again, and kept in view.
void QtWindowControl::fitToScreen()
{
    // Until the new screen's scale applies, the window's size says nothing of where it fits.
    const QWindow *window = _window.windowHandle();
    if (window && window->devicePixelRatio() != window->screen()->devicePixelRatio())
        return;
    if (_size.isValid() && _window.size() != _size) {
        _window.setFixedSize(_size);
        _window.resize(_size);
    }
    keepOnScreen();
}

// A layer surface asks for margins from the top-left corner of the output that holds its place
// (or, where none does, of the nearest one), and is kept whole on that output. The compositor
// measures them from the output's edge, as X11 does, whatever room panels keep.
void QtWindowControl::placeOnLayer(QPoint topLeft)
{
    const QRect card(topLeft, _window.size());
    _layerScreen = QGuiApplication::screenAt(topLeft);
    if (!_layerScreen)
        _layerScreen =
            QGuiApplication::screenAt(placedWithin(card, screenAreas(&QScreen::geometry)));
    if (!_layerScreen)
        _layerScreen = QGuiApplication::primaryScreen();
    _layerMargins = marginsOnOutput(topLeft - _layerScreen->geometry().topLeft());
    _layerPlaced = _layerMargins;
}

// `wanted`, from the output's top-left corner, where it keeps the card whole on that output.
QPoint QtWindowControl::marginsOnOutput(QPoint wanted) const
{
    const QRect output = _layerScreen->geometry();
    return placedWithin(QRect(output.topLeft() + wanted, _window.size()), {output})
           - output.topLeft();
}

// One move at a time: until the compositor has placed the surface anew, the pointer's positions
// on it are still relative to the old place. The latest place asked for meanwhile is taken
// once it has.
void QtWindowControl::moveOnLayerTo(QPoint wanted)
{
    if (!_layerScreen)
        return;
    // A move is under way while what was asked for is not yet where the compositor placed it.
    if (_layerMargins != _layerPlaced) {
        _layerNext = wanted;
        return;
    }
    const QPoint margins = marginsOnOutput(wanted);
    if (margins == _layerMargins)
        return;
    _layerMargins = margins;
    _layer->moveTo(margins, [this, margins] {
        _layerPlaced = margins;
        if (const std::optional<QPoint> next = std::exchange(_layerNext, std::nullopt))
            moveOnLayerTo(*next);
    });
    _window.repaint(QRect(0, 0, 1, 1));
}

void QtWindowControl::keepOnScreen()
{
    if (!_window.isVisible() || _beingShown || !placesItsOwnWindows())
        return;
    const QRect now = _window.frameGeometry();
    const QPoint place = placedWithin(now, screenAreas(&QScreen::availableGeometry));
    if (place != now.topLeft())
        _window.move(place);
}

// Before start-up has shown the window, it is not ready to be seen: showing it then would map
// it before its flags are final, and a later flag change maps it again, which makes window
// managers forget its skip-taskbar state. Start-up brings it forward when it shows it anyway.
void QtWindowControl::bringForward()
{
    if (!_window.isVisible())
        return;
    _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
    keepOnScreen();
    focus();
}

void QtWindowControl::show()
{
    // The native window is made once, here, with every flag already final.
    const WId id = _window.winId();
    if (_window.windowType() == Qt::Tool)
        X11Desktop::addSkipTaskbarState(id);
    if (_layer) {
        if (!_layerScreen)
            placeOnLayer(_window.pos());
        _layer->attach(*_window.windowHandle(), *_layerScreen, _layerMargins);
    }
    _beingShown = _window.windowHandle();
    _beingShown->installEventFilter(this);
    _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
    _window.show();
}

// Until the window manager shows the window, Qt's idea of where the window is comes from the
// frame the manager is still building around it (openbox builds it at (0, 0), on another
// monitor): fitting the window to that monitor would send that place back to the window with
// its new size. Some managers (i3, herbstluftwm) place a new window their own way: they are
// asked once more for the place, now that the window is theirs. Asked directly, since Qt does
// not ask for the place it believes the window already has, and may not yet have heard where
// the manager put it.
void QtWindowControl::shownByWindowManager()
{
    QWindow *window = std::exchange(_beingShown, nullptr);
    unwatch(window);
    if (_placeAsked)
        X11Desktop::requestPlace(window->winId(),
                                 devicePosition(*std::exchange(_placeAsked, std::nullopt)));
    // Qt applies a new screen's scale only after telling of the new screen: Qt 6.4 by the time
    // a queued call runs; Qt 6.6 and later (Debian 13) some events later, and then tell the
    // window (below).
    connect(window, &QWindow::screenChanged, this, &QtWindowControl::fitToScreen,
            Qt::QueuedConnection);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    _window.installEventFilter(this);
#endif
}

void QtWindowControl::focus()
{
    _window.raise();
    _window.activateWindow();
}

RequestResult QtWindowControl::startDrag()
{
    QWindow *window = _window.windowHandle();
    if (!window)
        return RequestFailure{tr("start drag"), tr("the window is not shown")};
    if (!(window->windowStates() & Qt::WindowFullScreen)) {
        endDrag();
        _drag.arm();
        _dragWindow = window;
        // A layer surface's position on the desktop is the compositor's alone: the card goes by
        // positions on the window.
        _pointerInWindow = _layer ? _lastPress : QCursor::pos(window->screen()) - _window.pos();
        _dragStartMargins = _layerMargins;
        window->installEventFilter(this);
    }
    return std::nullopt;
}

RequestResult QtWindowControl::startKeyboardMove()
{
    QWindow *window = _window.windowHandle();
    if (!window || !window->isVisible())
        return RequestFailure{tr("keyboard move"), tr("the window is not shown")};
    if (window->windowStates() & Qt::WindowFullScreen)
        return std::nullopt;
    // A layer surface moves itself with the arrow keys, as a window manager would move it.
    if (!_layer) {
        if (!X11Desktop::windowManagerMoves())
            return RequestFailure{tr("keyboard move"),
                                  tr("the window manager cannot move windows from the keyboard")};
        X11Desktop::startKeyboardMove(window->winId(),
                                      window->geometry().center() * window->devicePixelRatio());
    }
    _keyboardMoveWindow = window;
    window->installEventFilter(this);
    return std::nullopt;
}

void QtWindowControl::endDrag()
{
    QWindow *window = std::exchange(_dragWindow, nullptr);
    if (!window)
        return;
    if (std::exchange(_pointerGrabbed, false))
        window->setMouseGrabEnabled(false);
    _drag.end();
    unwatch(window);
}

// The start, the drag and the keyboard move watch the same window: it is let go once none does.
// A layer surface's window is watched for its presses all along.
void QtWindowControl::unwatch(QWindow *window)
{
    if (window && window != _dragWindow && window != _keyboardMoveWindow && window != _beingShown
        && !_layer)
        window->removeEventFilter(this);
}

void QtWindowControl::followPointer(const QMouseEvent &motion)
{
    // The pointer is ours until the release, wherever it goes: the window manager let go of
    // it, or never had it. A Wayland compositor keeps it for the pressed surface by itself.
    if (!_layer && !std::exchange(_pointerGrabbed, true))
        _dragWindow->setMouseGrabEnabled(true);
    // Some compositors (sway) go on giving a pressed surface's positions as from where it was
    // pressed, however it has moved since; the others as from where it is.
    if (_layer)
        moveOnLayerTo((_layer->positionsFromPressedPlace() ? _dragStartMargins : _layerPlaced)
                      + motion.position().toPoint() - _pointerInWindow);
    else
        _window.move(motion.globalPosition().toPoint() - _pointerInWindow);
}

// Some window managers start a keyboard move without taking the keyboard, and then move the
// window with the pointer until a click: the keys that end a keyboard move reach us instead,
// and we end their move. A layer surface moves itself with the arrow keys, which are then the
// move's alone. Returns whether the event was the move's.
bool QtWindowControl::watchKeyboardMove(QEvent *event)
{
    bool ends = false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        ends = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        if (_layer) {
            const QPoint step = key == Qt::Key_Left    ? QPoint(-keyboardMoveStep, 0)
                                : key == Qt::Key_Right ? QPoint(keyboardMoveStep, 0)
                                : key == Qt::Key_Up    ? QPoint(0, -keyboardMoveStep)
                                : key == Qt::Key_Down  ? QPoint(0, keyboardMoveStep)
                                                       : QPoint();
            if (!step.isNull()) {
                moveOnLayerTo(_layerMargins + step);
                return true;
            }
        } else if (ends) {
            X11Desktop::cancelMove(_keyboardMoveWindow->winId());
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
    case QEvent::FocusOut:
        ends = true;
        break;
    default:
        break;
    }
    if (ends)
        unwatch(std::exchange(_keyboardMoveWindow, nullptr));
    // The keys that end a layer surface's own move are the move's too.
    return ends && _layer && event->type() == QEvent::KeyPress;
}

bool QtWindowControl::eventFilter(QObject *watched, QEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (watched == &_window && event->type() == QEvent::DevicePixelRatioChange)
        fitToScreen();
#endif
    if (watched == _beingShown && event->type() == QEvent::Expose && _beingShown->isExposed())
        shownByWindowManager();
    if (_layer && watched == _window.windowHandle()
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick))
        _lastPress = static_cast<QMouseEvent *>(event)->position().toPoint();
    if (watched == _keyboardMoveWindow && watchKeyboardMove(event))
        return true;
    if (watched != _dragWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *motion = static_cast<QMouseEvent *>(event);
        if (!(motion->buttons() & Qt::LeftButton)) {
            endDrag();
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        DragGesture::Step step = _drag.moved(now);
        if (step == DragGesture::Step::HandOver) {
            // Handed over only while the button is really down, not on a late event's word.
            if (!X11Desktop::primaryButtonHeld(_dragWindow->winId())) {
                endDrag();
                break;
            }
            // Qt hands the move over where the window manager offers it. One that took it
            // holds the pointer: no more motion comes to us. A layer surface is moved by no
            // one but itself.
            step = _drag.handedOver(!_layer && _dragWindow->startSystemMove(), now);
        }
        if (step == DragGesture::Step::Follow)
            followPointer(*motion);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
    case QEvent::FocusOut:
        endDrag();
        break;
    default:
        break;
    }
    return false;
}

RequestResult QtWindowControl::close()
{
    if (!_window.close())
        return RequestFailure{tr("close"), tr("the window refused to close")};
    return std::nullopt;
}
