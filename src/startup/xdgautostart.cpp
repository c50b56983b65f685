#include "autostart.h"

#include "translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart where that is unset, empty or relative.
QString folder()
{
    // Qt's own configuration folder takes a relative XDG_CONFIG_HOME as it is; the
    // specification says to ignore it.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/autostart"));
}

QString entryPath()
{
    return folder() + QStringLiteral("/" TOLVANE_APP_ID ".desktop");
}

// `program` as one argument of an Exec key: quoted where it holds a character the key reserves,
// then escaped as every string value of a desktop entry is.
QString execArgument(const QString &program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = program;
    if (std::any_of(program.begin(), program.end(), [](QChar c) { return reserved.contains(c); })) {
        argument.clear();
        for (QChar c : program) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += u'\\';
            argument += c;
        }
        argument = u'"' + argument + u'"';
    }
    argument.replace(u'%', QStringLiteral("%%"));
    argument.replace(u'\\', QStringLiteral("\\\\"));
    argument.replace(u'\n', QStringLiteral("\\n"));
    return argument;
}

// The menu's entry, compiled in, started as the program that runs now.
QByteArray entry()
{
    QFile menuEntry(QStringLiteral(":/data/" TOLVANE_APP_ID ".desktop"));
    menuEntry.open(QIODevice::ReadOnly);
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QStringList lines = QString::fromUtf8(menuEntry.readAll()).split(u'\n');
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            line = QStringLiteral("Exec=") + execArgument(program);
    }
    return lines.join(u'\n').toUtf8();
}

CommandLineAnswer failed(const QString &line)
{
    return CommandLineAnswer{1, {}, QStringLiteral("tolvane: ") + line + u'\n'};
}

} // namespace

namespace Autostart {

// One desktop entry, the menu's own with the Exec of the program that was run, in the user's
// autostart folder, which desktops start at login as the XDG Autostart specification has them.
CommandLineAnswer enable(const Translations &translations)
{
    const QString path = entryPath();
    QDir().mkpath(folder());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry()) < 0 || !file.commit())
        return failed(translations.translate("Autostart", "cannot write %1: %2")
                          .arg(path, file.errorString()));
    return CommandLineAnswer{
        0,
        translations.translate("Autostart", "Tolvane will start with your desktop session: %1")
                .arg(path)
            + u'\n',
        {}};
}

CommandLineAnswer disable(const Translations &translations)
{
    const QString path = entryPath();
    // A link whose target is gone is still the entry: QFileInfo sees it only as a link.
    const QFileInfo existing(path);
    if (!existing.exists() && !existing.isSymLink())
        return CommandLineAnswer{
            0,
            translations
                    .translate("Autostart",
                               "Tolvane was not set to start with your desktop session: no %1")
                    .arg(path)
                + u'\n',
            {}};
    QFile file(path);
    if (!file.remove())
        return failed(translations.translate("Autostart", "cannot remove %1: %2")
                          .arg(path, file.errorString()));
    return CommandLineAnswer{
        0,
        translations
                .translate("Autostart",
                           "Tolvane will no longer start with your desktop session: removed %1")
                .arg(path)
            + u'\n',
        {}};
}

} // namespace Autostart
