#pragma once

#include "windowmanagerrequests.h"

// What the card asks of Windows itself, where Qt has no call for it. Windows keeps a tool
// window (Qt::Tool: WS_EX_TOOLWINDOW without WS_EX_APPWINDOW) off the taskbar and shows a new
// window where it is created, so those requests need nothing more.
class Win32Desktop final : public WindowManagerRequests
{
public:
    void addSkipTaskbarState(WId) override {}
    void requestPlace(WId, QPoint) override {}
    bool primaryButtonHeld(WId window) override;
    // The window menu's Move, which every window has.
    bool windowManagerMoves() override { return true; }
    void startKeyboardMove(WId window, QPoint from) override;
    // Windows' keyboard move takes every key until Return or Escape ends it.
    void cancelMove(WId) override {}
};
