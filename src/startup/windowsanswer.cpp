#include "commandline.h"

#include <windows.h>

#include <cstdio>

// A program for Windows' desktop has no console of its own: the answer goes where the output
// was sent (a file, a pipe), else to the console the program was started from, else, started
// from none (Explorer, a shortcut), into a message box.
int tell(const CommandLineAnswer &answer)
{
    const QString text = answer.standardOutput + answer.standardError;
    const DWORD output = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE));
    if (output == FILE_TYPE_DISK || output == FILE_TYPE_PIPE) {
        std::fputs(answer.standardOutput.toUtf8().constData(), stdout);
        std::fputs(answer.standardError.toUtf8().constData(), stderr);
        std::fflush(nullptr);
    } else if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr);
        DWORD written = 0;
        WriteConsoleW(console, text.utf16(), DWORD(text.size()), &written, nullptr);
        CloseHandle(console);
    } else {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.trimmed().utf16()), L"Tolvane",
                    answer.status == 0 ? MB_ICONINFORMATION : MB_ICONERROR);
    }
    return answer.status;
}
