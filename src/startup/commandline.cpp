/*
 * Turns the program's arguments into an answer: an exit status with text for success or for an
 * error. Arguments are matched against a table and reduced to distinct wishes before any is acted
 * on, so an unknown or contradictory argument leaves the autostart entry untouched. A lone
 * autostart wish goes on to the Autostart functions, which do the file work and word their own
 * answer.
 */
#include "commandline.h"

#include "autostart.h"
#include "translations.h"

namespace {

// Aligned by the translator too: the columns are part of the text.
const char *const usage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: tolvane [--help | --version | --autostart | --no-autostart]\n"
    "\n"
    "Shows a small card on the desktop with one light-hearted quest at a time.\n"
    "\n"
    "Pointer:\n"
    "  green button                 another quest\n"
    "  red button                   close the card\n"
    "  press twice, hold and drag   move the card\n"
    "\n"
    "Keys:\n"
    "  Tab, Shift+Tab, arrows       move the focus between the buttons\n"
    "  Space, Enter                 press the focused button\n"
    "  F5, Ctrl+R                   another quest\n"
    "  Ctrl+Q, Ctrl+W               close the card\n"
    "  Alt+F7                       move the card with the arrow keys (X11)\n"
    "\n"
    "Options:\n"
    "  -h, --help                   show this help and exit\n"
    "  -v, --version                show the version and exit\n"
    "  --autostart                  start with your desktop session from now on: writes\n"
    "                               org.tolvane.Tolvane.desktop into the autostart folder,\n"
    "                               $XDG_CONFIG_HOME/autostart or ~/.config/autostart\n"
    "                               (GNOME, KDE Plasma, Xfce, LXQt, MATE, Cinnamon; on\n"
    "                               sway or i3, add 'exec tolvane' to their configuration)\n"
    "  --no-autostart               no longer start with the session: removes that entry\n"
    "\n"
    "Environment:\n"
    "  DISPLAY                      the X display to show the card on\n"
    "  WAYLAND_DISPLAY              the Wayland display to use when no X display answers,\n"
    "                               and on sway\n"
    "  QT_QPA_PLATFORM              a Qt platform to use instead of tolvane's own choice\n");

} // namespace

// `arguments` must leave out the program's own name, which would be refused as unknown. An empty
// list yields no answer at all, as opposed to an answer with status 0.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList &arguments,
                                                   const Translations &translations)
{
    if (arguments.isEmpty())
        return std::nullopt;
    // Status 2 marks a wrong command line, against 1 for a failed autostart change. `text` is
    // translated here in the CommandLine context, so callers only mark it with QT_TRANSLATE_NOOP.
    const auto error = [&translations](const char *text, const QString &argument) {
        return CommandLineAnswer{2,
                                 {},
                                 QStringLiteral("tolvane: ")
                                     + translations.translate("CommandLine", text).arg(argument)
                                     + u'\n'};
    };
    // Every argument is one of these; help answers whatever else was asked.
    enum class Ask { Help, Version, Autostart, NoAutostart };
    const std::pair<QLatin1String, Ask> options[] = {
        {QLatin1String("--help"), Ask::Help},
        {QLatin1String("-h"), Ask::Help},
        {QLatin1String("--version"), Ask::Version},
        {QLatin1String("-v"), Ask::Version},
        {QLatin1String("--autostart"), Ask::Autostart},
        {QLatin1String("--no-autostart"), Ask::NoAutostart},
    };
    QList<Ask> asked;
    for (const QString &argument : arguments) {
        const auto option =
            std::find_if(std::begin(options), std::end(options),
                         [&argument](const auto &o) { return o.first == argument; });
        // Returns at the first unknown argument, even after a request for help: `--help --foo`
        // gives status 2, not the usage text.
        if (option == std::end(options))
            return error(QT_TRANSLATE_NOOP("CommandLine", "unknown argument '%1'; try --help"),
                         argument);
        // Repeats and aliases collapse: `-v --version -v` leaves one wish, which passes the size
        // check below.
        if (!asked.contains(option->second))
            asked << option->second;
    }
    // Tested before the size check, so `--autostart --help` answers with the usage and writes no
    // entry.
    if (asked.contains(Ask::Help))
        return CommandLineAnswer{0, translations.translate("CommandLine", usage), {}};
    // `--autostart --no-autostart` leaves two wishes and is refused before either runs.
    if (asked.size() > 1)
        return error(
            QT_TRANSLATE_NOOP("CommandLine", "'%1' asks for more than one thing; try --help"),
            arguments.join(u' '));
    // Exactly one wish is left: the list was not empty, and each argument added a wish or repeated
    // one.
    switch (asked.first()) {
    case Ask::Autostart:
        return Autostart::enable(translations);
    case Ask::NoAutostart:
        return Autostart::disable(translations);
    // Only Version gets here, as Help has already returned.
    default:
        return CommandLineAnswer{0, QStringLiteral("tolvane " TOLVANE_VERSION "\n"), {}};
    }
}
