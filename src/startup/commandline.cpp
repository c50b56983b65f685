#include "commandline.h"

#include "translations.h"

namespace {

// Aligned by the translator too: the columns are part of the text.
const char *const usage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: tolvane [--help | --version]\n"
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
    "\n"
    "Environment:\n"
    "  DISPLAY                      the X display to show the card on\n"
    "  WAYLAND_DISPLAY              the Wayland display to use when no X display answers,\n"
    "                               and on sway\n"
    "  QT_QPA_PLATFORM              a Qt platform to use instead of tolvane's own choice\n");

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(const QStringList &arguments,
                                                   const Translations &translations)
{
    if (arguments.isEmpty())
        return std::nullopt;
    bool help = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            help = true;
        } else if (argument != QLatin1String("--version") && argument != QLatin1String("-v")) {
            return CommandLineAnswer{
                2,
                {},
                QStringLiteral("tolvane: ")
                    + translations.translate("CommandLine", "unknown argument '%1'; try --help")
                          .arg(argument)
                    + u'\n'};
        }
    }
    if (help)
        return CommandLineAnswer{0, translations.translate("CommandLine", usage), {}};
    return CommandLineAnswer{0, QStringLiteral("tolvane " TOLVANE_VERSION "\n"), {}};
}
