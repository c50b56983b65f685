#pragma once

#include <QPoint>
#include <QWindow>

#include <array>
#include <cstdint>

// What the card asks of the X server and its window manager (through ICCCM and EWMH) where Qt
// has no call for it. Each does nothing (or answers no) outside an X11 session.
namespace X11Desktop {

// Marks a window that is not yet mapped as one for no taskbar, keeping its other states.
void addSkipTaskbarState(WId window);

// Asks the window manager to put the window's top-left corner at `place` (on the root window,
// in device pixels), as a window asks for a place.
void requestPlace(WId window, QPoint place);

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

// The _NET_WM_MOVERESIZE message those two send to the root window: the events it goes as,
// which the window manager listens for, and its five data words.
enum class MoveRequest { Keyboard, Cancel };
struct MoveResizeMessage
{
    uint32_t eventMask;
    std::array<uint32_t, 5> data;
    bool operator==(const MoveResizeMessage &) const = default;
};
MoveResizeMessage moveResizeMessage(MoveRequest request, QPoint from);

} // namespace X11Desktop
