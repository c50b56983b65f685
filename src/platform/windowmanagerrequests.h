#pragma once

#include <QPoint>
#include <QWindow>

// What the card asks of the window manager itself, where Qt has no call for it: on X11 through
// ICCCM and EWMH. Windows are named by their native ids; places are on the desktop, in device
// pixels.
class WindowManagerRequests
{
public:
    virtual ~WindowManagerRequests() = default;

    // Marks a window that is not yet mapped as one for no taskbar, keeping its other states.
    virtual void addSkipTaskbarState(WId window) = 0;
    // Asks the window manager to put the window's top-left corner at `place`, as a window asks
    // for a place.
    virtual void requestPlace(WId window, QPoint place) = 0;
    // Whether the pointer's primary button is down now, asked of the server rather than read
    // from events that may be late; true where the events are all there is.
    virtual bool primaryButtonHeld(WId window) = 0;
    // Whether the window manager says it moves windows for their programs. Qt asks the same
    // before a pointer move, but keeps the answer to itself.
    virtual bool windowManagerMoves() = 0;
    // Asks the window manager to move the window with the keyboard, as its own move command
    // does, starting from `from`; or to stop moving it.
    virtual void startKeyboardMove(WId window, QPoint from) = 0;
    virtual void cancelMove(WId window) = 0;
};
