/*
 * Turns starting at sign-in on and off through one registry value, reached with QSettings.
 * enable() writes the running program's path there and disable() removes it. Both sync before they
 * read the status, then build their answer with told() or failed(), so the caller gets an exit
 * status and the text for the matching stream.
 */
#include "autostart.h"

#include "translations.h"

#include <QSettings>

#include <windows.h>

namespace {

const QString runKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString valueName = QStringLiteral("Tolvane");

// The program that runs now, quoted as the Run key's commands are.
QString command()
{
    // Room for 1040 characters, four times MAX_PATH, since a path can be longer than 260.
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    // The quotes keep a path with spaces in one piece: C:\My Apps\t.exe becomes "C:\My
    // Apps\t.exe".
    return u'"' + QString::fromWCharArray(path, int(length)) + u'"';
}

QString where()
{
    return runKey + u'\\' + valueName;
}

CommandLineAnswer failed(const QString &line)
{
    return CommandLineAnswer{1, {}, QStringLiteral("tolvane: ") + line + u'\n'};
}

CommandLineAnswer told(const QString &line)
{
    return CommandLineAnswer{0, line + u'\n', {}};
}

} // namespace

// The user's Run value, which Windows starts at each sign-in.
namespace Autostart {

CommandLineAnswer enable(const Translations &translations)
{
    QSettings run(runKey, QSettings::NativeFormat);
    run.setValue(valueName, command());
    // setValue() reports nothing itself; sync() writes pending changes out, so the status read
    // next covers them.
    run.sync();
    if (run.status() != QSettings::NoError)
        return failed(translations.translate("Autostart", "cannot write %1: %2")
                          .arg(where(), translations.translate("Autostart", "access denied")));
    return told(
        translations.translate("Autostart", "Tolvane will start with your desktop session: %1")
            .arg(where()));
}

CommandLineAnswer disable(const Translations &translations)
{
    QSettings run(runKey, QSettings::NativeFormat);
    // Nothing to remove counts as success with status 0, so disabling twice does no harm.
    if (!run.contains(valueName))
        return told(translations
                        .translate("Autostart",
                                   "Tolvane was not set to start with your desktop session: no %1")
                        .arg(where()));
    run.remove(valueName);
    run.sync();
    if (run.status() != QSettings::NoError)
        return failed(translations.translate("Autostart", "cannot remove %1: %2")
                          .arg(where(), translations.translate("Autostart", "access denied")));
    return told(translations
                    .translate("Autostart",
                               "Tolvane will no longer start with your desktop session: removed %1")
                    .arg(where()));
}

} // namespace Autostart
