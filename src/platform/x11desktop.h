#pragma once

#include <QPoint>
#include <QWindow>

// What an X11 window manager is asked through EWMH, where Qt has no call for it. Each does
// nothing (or answers no) outside an X11 session.
namespace X11Desktop {

// Marks a window as one for no taskbar, keeping its other states: before it is mapped by
// setting its state, and once mapped by asking the window manager, which owns the state then.
void addSkipTaskbarState(WId window);
void requestSkipTaskbarState(WId window);

// Whether the pointer's primary button is down now, asked of the server rather than read from
// events that may be late; true outside X11, where the events are all there is.
bool primaryButtonHeld(WId window);

// Whether the window manager says it moves windows for their programs (_NET_WM_MOVERESIZE in
// _NET_SUPPORTED). Qt asks the same before a pointer move, but keeps the answer to itself.
bool windowManagerMoves();

// Asks the window manager to move the window with the keyboard, as its own move command does,
// starting from `from` (on the root window, in device pixels); or to stop moving it.
void startKeyboardMove(WId window, QPoint from);
void cancelMove(WId window);

} // namespace X11Desktop
