#include "qtwindowcontrol.h"

#include "requests.h"
#include "screenplacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// How long a window manager that says it moves windows has to take the pointer, before the
// window moves itself.
constexpr auto handoverPatience = 150ms;

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Qt::Tool keeps the window out of most taskbars but does not say so to EWMH window managers:
// add the state before the window is mapped, keeping any state already there.
void addSkipTaskbarState(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return; // not an X11 session
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window.winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

// Events can reach a busy program well after they happened. Handing a move to the window
// manager after the button has already come up would leave the window stuck to the pointer,
// so ask the server for the button's state now.
bool primaryButtonStillHeld(QWindow &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return true; // not an X11 session: trust the event
    const auto cookie = xcb_query_pointer(connection, xcb_window_t(window.winId()));
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(connection, cookie, nullptr);
    const bool held = reply && (reply->mask & XCB_BUTTON_MASK_1);
    free(reply);
    return held;
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether an X11 window manager says it moves windows for their programs (_NET_WM_MOVERESIZE
// in _NET_SUPPORTED). Qt asks the same before a pointer move, but keeps the answer to itself.
bool windowManagerMoves()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const xcb_atom_t moveResize = internAtom(connection, "_NET_WM_MOVERESIZE");
    const auto cookie = xcb_get_property(connection, false, rootWindow(connection), supported,
                                         XCB_ATOM_ATOM, 0, 4096);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        found = moveResize != XCB_ATOM_NONE
                && std::find(atoms, atoms + count, moveResize) != atoms + count;
    }
    free(reply);
    return found;
}

// _NET_WM_MOVERESIZE's directions.
enum class MoveBy : uint32_t { Keyboard = 10, Cancel = 11 };

// Asks an EWMH window manager to move the window with the keyboard, as its own move command
// does, from `from` (on the root window, in device pixels); or to stop moving it.
void requestMove(QWindow &window, MoveBy by, QPoint from)
{
    xcb_connection_t *connection = x11Connection();
    constexpr uint32_t fromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = internAtom(connection, "_NET_WM_MOVERESIZE");
    message.data.data32[0] = uint32_t(from.x());
    message.data.data32[1] = uint32_t(from.y());
    message.data.data32[2] = uint32_t(by);
    message.data.data32[3] = 0; // no button
    message.data.data32[4] = fromApplication;
    xcb_send_event(connection, false, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// The parts of every screen that windows may use, without panels and docks.
QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

// On Wayland the compositor alone places windows.
bool placesItsOwnWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

QtWindowControl::QtWindowControl(QWidget &window)
    : _window(window)
{}

void QtWindowControl::complete(Completion done, std::optional<RequestFailure> failure)
{
    QMetaObject::invokeMethod(
        this, [done = std::move(done), failure = std::move(failure)] { done(failure); },
        Qt::QueuedConnection);
}

// Every flag change re-derives WA_QuitOnClose, and Qt::Tool clears it: the program must still
// end when its window closes.
void QtWindowControl::setWindowFlag(Qt::WindowType flag, bool on)
{
    _window.setWindowFlag(flag, on);
    _window.setAttribute(Qt::WA_QuitOnClose);
}

void QtWindowControl::initialise(Completion done)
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
    if (!QGuiApplication::primaryScreen())
        complete(std::move(done), RequestFailure{"initialise", "no screen is available"});
    else
        complete(std::move(done));
}

void QtWindowControl::prepare(const WindowOptions &options)
{
    setWindowFlag(Qt::FramelessWindowHint, options.titleBarStyle == TitleBarStyle::Hidden);
    _window.setWindowState(_window.windowState() & ~Qt::WindowFullScreen);
    _window.setWindowState(_window.windowState() & ~Qt::WindowMaximized);
    _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
    // Fixed, so that tiling compositors float the card rather than stretch it.
    _size = options.size;
    _window.setFixedSize(_size);
    setWindowFlag(Qt::WindowStaysOnTopHint, options.alwaysOnTop);
    // Translucency picks the native window's visual, so it is settled before the window exists.
    _window.setAttribute(Qt::WA_TranslucentBackground, options.background.alpha() < 255);
    setWindowFlag(Qt::Tool, options.skipTaskbar);
}

void QtWindowControl::prepareForShowing(const WindowOptions &options, Completion ready)
{
    QMetaObject::invokeMethod(
        this,
        [this, options, ready = std::move(ready)]() mutable {
            prepare(options);
            complete(std::move(ready));
        },
        Qt::QueuedConnection);
}

void QtWindowControl::removeFrame(Completion done)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    complete(std::move(done));
}

// The place asked for, unless the card would not be seen whole there.
void QtWindowControl::setPosition(QPoint topLeft, Completion done)
{
    _window.move(placesItsOwnWindows()
                     ? placedWithin(QRect(topLeft, _window.size()), availableAreas())
                     : topLeft);
    complete(std::move(done));
}

// On a screen of another scale the native window keeps its size in device pixels, which is
// another size in logical ones: the window is given its logical size again, and kept in view.
void QtWindowControl::fitToScreen()
{
    if (_size.isValid() && _window.size() != _size) {
        _window.setFixedSize(_size);
        _window.resize(_size);
    }
    keepOnScreen();
}

void QtWindowControl::keepOnScreen()
{
    if (!_window.isVisible() || !placesItsOwnWindows())
        return;
    const QRect now = _window.frameGeometry();
    const QPoint place = placedWithin(now, availableAreas());
    if (place != now.topLeft())
        _window.move(place);
}

// Before start-up has shown the window, it is not ready to be seen: showing it then would map
// it before its flags are final, and a later flag change maps it again, which makes window
// managers forget its skip-taskbar state. Start-up brings it forward when it shows it anyway.
void QtWindowControl::bringForward(Completion done)
{
    if (_window.isVisible()) {
        _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
        keepOnScreen();
        raiseAndActivate();
    }
    complete(std::move(done));
}

void QtWindowControl::show(Completion done)
{
    // The native window is made once, here, with every flag already final.
    _window.winId();
    if (_window.windowType() == Qt::Tool)
        addSkipTaskbarState(_window);
    // Qt applies a new screen's scale only after telling of the new screen.
    connect(_window.windowHandle(), &QWindow::screenChanged, this, &QtWindowControl::fitToScreen,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
    _window.show();
    complete(std::move(done));
}

void QtWindowControl::focus(Completion done)
{
    raiseAndActivate();
    complete(std::move(done));
}

void QtWindowControl::raiseAndActivate()
{
    _window.raise();
    _window.activateWindow();
}

void QtWindowControl::startDrag(Completion done)
{
    QWindow *window = _window.windowHandle();
    if (!window) {
        complete(std::move(done), RequestFailure{"start drag", "the window is not shown"});
        return;
    }
    if (!(window->windowStates() & Qt::WindowFullScreen)) {
        endDrag();
        _drag = Drag::Armed;
        _dragWindow = window;
        _pointerInWindow = QCursor::pos(window->screen()) - _window.pos();
        window->installEventFilter(this);
    }
    complete(std::move(done));
}

void QtWindowControl::startKeyboardMove(Completion done)
{
    QWindow *window = _window.windowHandle();
    if (!window || !window->isVisible())
        complete(std::move(done), RequestFailure{"keyboard move", "the window is not shown"});
    else if (window->windowStates() & Qt::WindowFullScreen)
        complete(std::move(done));
    else if (!windowManagerMoves())
        complete(std::move(done),
                 RequestFailure{"keyboard move", "the window manager cannot move windows from "
                                                 "the keyboard"});
    else {
        requestMove(*window, MoveBy::Keyboard,
                    window->geometry().center() * window->devicePixelRatio());
        _keyboardMoveWindow = window;
        window->installEventFilter(this);
        complete(std::move(done));
    }
}

void QtWindowControl::endDrag()
{
    QWindow *window = std::exchange(_dragWindow, nullptr);
    if (!window)
        return;
    if (_drag == Drag::Following)
        window->setMouseGrabEnabled(false);
    _drag = Drag::None;
    unwatch(window);
}

// The drag and the keyboard move watch the same window: it is let go once neither does.
void QtWindowControl::unwatch(QWindow *window)
{
    if (window && window != _dragWindow && window != _keyboardMoveWindow)
        window->removeEventFilter(this);
}

void QtWindowControl::followPointer(QPointF globalPosition)
{
    if (_drag != Drag::Following) {
        _drag = Drag::Following;
        // The pointer is ours until the release, wherever it goes: the window manager let go of
        // it, or never had it.
        _dragWindow->setMouseGrabEnabled(true);
    }
    _window.move(globalPosition.toPoint() - _pointerInWindow);
}

// Some window managers start a keyboard move without taking the keyboard, and then move the
// window with the pointer until a click: the keys that end a keyboard move reach us instead,
// and we end their move.
void QtWindowControl::watchKeyboardMove(QEvent *event)
{
    bool ends = false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        ends = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        if (ends)
            requestMove(*_keyboardMoveWindow, MoveBy::Cancel, {});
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
}

bool QtWindowControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _keyboardMoveWindow)
        watchKeyboardMove(event);
    if (watched != _dragWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *motion = static_cast<QMouseEvent *>(event);
        if (!(motion->buttons() & Qt::LeftButton)) {
            endDrag();
            break;
        }
        if (_drag == Drag::Armed) {
            if (!primaryButtonStillHeld(*_dragWindow)) {
                endDrag();
            } else if (_dragWindow->startSystemMove()) {
                // Qt hands the move over where the window manager offers it. One that took it
                // holds the pointer: no more motion comes to us.
                _drag = Drag::HandedOver;
                _handoverDeadline.setRemainingTime(handoverPatience);
            } else {
                followPointer(motion->globalPosition());
            }
        } else if (_drag == Drag::Following
                   || (_drag == Drag::HandedOver && _handoverDeadline.hasExpired())) {
            followPointer(motion->globalPosition());
        }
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

void QtWindowControl::close(Completion done)
{
    if (_window.close())
        complete(std::move(done));
    else
        complete(std::move(done), RequestFailure{"close", "the window refused to close"});
}
