// What Windows itself holds of the card's windows, for the Windows desktop tests: for each shown
// top-level window of a tolvane.exe, a line "X Y WIDTH HEIGHT STYLES", its rectangle and the
// extended styles it has of tool window, application window and topmost.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <iterator>

namespace {

bool ofTolvane(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!handle)
        return false;
    wchar_t path[MAX_PATH * 4];
    DWORD length = DWORD(std::size(path));
    const bool named = QueryFullProcessImageNameW(handle, 0, path, &length);
    CloseHandle(handle);
    const wchar_t *name = std::wcsrchr(path, L'\\');
    return named && name && _wcsicmp(name + 1, L"tolvane.exe") == 0;
}

BOOL CALLBACK print(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || !ofTolvane(window))
        return TRUE;
    RECT rect;
    GetWindowRect(window, &rect);
    const LONG_PTR styles = GetWindowLongPtrW(window, GWL_EXSTYLE);
    std::printf("%ld %ld %ld %ld%s%s%s\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, styles & WS_EX_TOOLWINDOW ? " toolwindow" : "",
                styles & WS_EX_APPWINDOW ? " appwindow" : "",
                styles & WS_EX_TOPMOST ? " topmost" : "");
    return TRUE;
}

} // namespace

int main()
{
    // In the screen's own pixels, whatever its scale.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    EnumWindows(print, 0);
    std::fflush(stdout);
    return 0;
}
