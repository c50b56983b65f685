#include "qtwindowcontrol.h"

#include "requests.h"
#include "screenplacement.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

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

// Asks an EWMH window manager to move the window with the keyboard, as its own move command does.
bool requestKeyboardMove(QWindow &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_atom_t moveResize = internAtom(connection, "_NET_WM_MOVERESIZE");
    if (moveResize == XCB_ATOM_NONE)
        return false;
    constexpr uint32_t moveKeyboard = 10; // _NET_WM_MOVERESIZE_MOVE_KEYBOARD
    constexpr uint32_t fromApplication = 1;
    const QPoint centre = window.geometry().center() * window.devicePixelRatio();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = moveResize;
    message.data.data32[0] = uint32_t(centre.x());
    message.data.data32[1] = uint32_t(centre.y());
    message.data.data32[2] = moveKeyboard;
    message.data.data32[3] = 0; // no button
    message.data.data32[4] = fromApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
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
    _window.setFixedSize(options.size);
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
    if (_window.windowType() == Qt::Tool) {
        _window.winId();
        addSkipTaskbarState(_window);
    }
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
        disarmDrag();
        _armedWindow = window;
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
    else if (!requestKeyboardMove(*window))
        complete(std::move(done),
                 RequestFailure{"keyboard move", "the platform cannot move this window from "
                                                 "the keyboard"});
    else
        complete(std::move(done));
}

void QtWindowControl::disarmDrag()
{
    if (QWindow *window = std::exchange(_armedWindow, nullptr))
        window->removeEventFilter(this);
}

bool QtWindowControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _armedWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (!(static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton))
            break;
        disarmDrag();
        if (primaryButtonStillHeld(*static_cast<QWindow *>(watched))
            && !static_cast<QWindow *>(watched)->startSystemMove())
            reportFailure({"start drag", "the platform cannot move this window"});
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
    case QEvent::FocusOut:
        disarmDrag();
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
