#include "qtwindowcontrol.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

QtWindowControl::QtWindowControl(QWidget &window)
    : _window(window)
{}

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
    // Fixed, so that tiling managers float the card (`fixedSizeFloats`).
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

void QtWindowControl::show()
{
    // The native window is made once, here, with every flag already final.
    _window.winId();
    aboutToShow(*_window.windowHandle());
    // Its events are watched from now on: drags, keyboard moves, and what the subclasses need.
    _window.windowHandle()->installEventFilter(this);
    _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
    _window.show();
}

// Before start-up has shown the window, its flags are not final, and a later change would map it
// anew without its skip-taskbar state (`stateDroppedAtWithdrawal`). Start-up brings it forward
// when it shows it anyway.
void QtWindowControl::bringForward(const QString &activationToken)
{
    if (!_window.isVisible())
        return;
    _window.setWindowState(_window.windowState() & ~Qt::WindowMinimized);
    keepInView();
    activate(activationToken);
}

void QtWindowControl::focus()
{
    activate({});
}

// Qt's Wayland windows ask to be activated with the token in XDG_ACTIVATION_TOKEN, where a
// launcher leaves it, and clear it; X11 windows have no use for it.
void QtWindowControl::activate(const QString &activationToken)
{
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    _window.raise();
    _window.activateWindow();
}

RequestResult QtWindowControl::close()
{
    if (!_window.close())
        return RequestFailure{tr("close"), tr("the window refused to close")};
    return std::nullopt;
}

RequestResult QtWindowControl::startDrag()
{
    QWindow *window = _window.windowHandle();
    if (!window)
        return RequestFailure{tr("start drag"), tr("the window is not shown")};
    if (!(window->windowStates() & Qt::WindowFullScreen)) {
        endDrag();
        _drag.arm();
        dragStarted(*window);
    }
    return std::nullopt;
}

void QtWindowControl::endDrag()
{
    if (_drag.state() == DragGesture::State::None)
        return;
    _drag.end();
    dragEnded(*_window.windowHandle());
}

void QtWindowControl::followDrag(QWindow &window, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *motion = static_cast<QMouseEvent *>(event);
        if (!(motion->buttons() & Qt::LeftButton)) {
            endDrag();
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        DragGesture::Step step = _drag.moved(now);
        if (step == DragGesture::Step::HandOver)
            step = _drag.handedOver(handOverMove(window), now);
        if (step == DragGesture::Step::Follow)
            followPointer(*motion);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
        endDrag();
        break;
    case QEvent::FocusOut:
        if (keyboardLossEndsDrag())
            endDrag();
        break;
    default:
        break;
    }
}

RequestResult QtWindowControl::startKeyboardMove()
{
    QWindow *window = _window.windowHandle();
    if (!window || !window->isVisible())
        return RequestFailure{tr("keyboard move"), tr("the window is not shown")};
    if (window->windowStates() & Qt::WindowFullScreen)
        return std::nullopt;
    if (RequestResult failure = keyboardMoveStarted(*window))
        return failure;
    _keyboardMoving = true;
    return std::nullopt;
}

// Return, Enter and Escape end a keyboard move, as they end a window manager's; so does
// anything that takes the window from the user. Returns whether the event was the move's.
bool QtWindowControl::watchKeyboardMove(QWindow &window, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            return endKeyboardMove(window, true);
        return movedByKey(key);
    }
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
    case QEvent::FocusOut:
        endKeyboardMove(window, false);
        break;
    default:
        break;
    }
    return false;
}

bool QtWindowControl::endKeyboardMove(QWindow &window, bool byKey)
{
    _keyboardMoving = false;
    return keyboardMoveEnded(window, byKey);
}

bool QtWindowControl::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *window = _window.windowHandle();
    if (watched != window)
        return false;
    if (_keyboardMoving && watchKeyboardMove(*window, event))
        return true;
    if (_drag.state() != DragGesture::State::None)
        followDrag(*window, event);
    return false;
}
