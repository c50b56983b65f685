#include "commandline.h"

namespace {

const QString usage = QStringLiteral(R"(Usage: tolvane [--help | --version]

Shows a small card on the desktop with one light-hearted quest at a time.

Pointer:
  green button                 another quest
  red button                   close the card
  press twice, hold and drag   move the card

Keys:
  Tab, Shift+Tab, arrows       move the focus between the buttons
  Space, Enter                 press the focused button
  F5, Ctrl+R                   another quest
  Ctrl+Q, Ctrl+W               close the card
  Alt+F7                       move the card with the arrow keys (X11)

Options:
  -h, --help                   show this help and exit
  -v, --version                show the version and exit

Environment:
  DISPLAY                      the X display to show the card on
  WAYLAND_DISPLAY              the Wayland display to use when no X display answers,
                               and on sway
  QT_QPA_PLATFORM              a Qt platform to use instead of tolvane's own choice
)");

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(const QStringList &arguments)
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
                QStringLiteral("tolvane: unknown argument '%1'; try --help\n").arg(argument)};
        }
    }
    if (help)
        return CommandLineAnswer{0, usage, {}};
    return CommandLineAnswer{0, QStringLiteral("tolvane " TOLVANE_VERSION "\n"), {}};
}
