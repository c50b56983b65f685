#include "win32desktop.h"

#include <windows.h>

// The primary button is the right one for a user who swapped them.
bool Win32Desktop::primaryButtonHeld(WId)
{
    return GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0;
}

// Posted, not sent: the move runs a loop of its own until it ends.
void Win32Desktop::startKeyboardMove(WId window, QPoint)
{
    PostMessageW(HWND(window), WM_SYSCOMMAND, SC_MOVE, 0);
}
