#pragma once

#include "windowmanagerrequests.h"

#include <array>
#include <cstdint>

// The requests to the X server and its window manager (through ICCCM and EWMH). Each does
// nothing (or answers no) outside an X11 session.
class X11Desktop final : public WindowManagerRequests
{
public:
    void addSkipTaskbarState(WId window) override;
    void requestPlace(WId window, QPoint place) override;
    bool primaryButtonHeld(WId window) override;
    // _NET_WM_MOVERESIZE in _NET_SUPPORTED.
    bool windowManagerMoves() override;
    void startKeyboardMove(WId window, QPoint from) override;
    void cancelMove(WId window) override;

    // The _NET_WM_MOVERESIZE message those two send to the root window: the events it goes
    // as, which the window manager listens for, and its five data words.
    enum class MoveRequest { Keyboard, Cancel };
    struct MoveResizeMessage
    {
        uint32_t eventMask;
        std::array<uint32_t, 5> data;
        bool operator==(const MoveResizeMessage &) const = default;
    };
    static MoveResizeMessage moveResizeMessage(MoveRequest request, QPoint from);
};
