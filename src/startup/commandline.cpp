/*
 * Decides from the arguments alone whether the program answers and ends, or goes on to show the
 * card. Arguments are first checked one by one, then parsed together to see which requests were
 * made. Errors, help and the version come back as text for the caller to print; the two autostart
 * requests are passed on to Autostart, whose answer is returned unchanged.
 */
#include "commandline.h"

#include "autostart.h"
#include "translations.h"

#include <QCommandLineParser>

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

// Both error checks come before the Autostart calls, so a mistyped or contradictory command line
// changes nothing: "--autostart --foo" ends with the error for "--foo" and enable() is not
// reached. `arguments` must not include the program name, which is added here for the parser.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList &arguments,
                                                   const Translations &translations)
{
    if (arguments.isEmpty())
        return std::nullopt;
    // `text` is the untranslated literal, marked at the call for the translation tools and looked
    // up here, so both places must use the context "CommandLine". The argument is filled in after
    // translation, so a translation has to keep its %1.
    const auto error = [&translations](const char *text, const QString &argument) {
        return CommandLineAnswer{2,
                                 {},
                                 QStringLiteral("tolvane: ")
                                     + translations.translate("CommandLine", text).arg(argument)
                                     + u'\n'};
    };
    // parse() is used rather than process(), which would print its own messages and exit.
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    const QCommandLineOption autostart{QStringLiteral("autostart")};
    const QCommandLineOption noAutostart{QStringLiteral("no-autostart")};
    parser.addOptions({help, version, autostart, noAutostart});
    const QString program = QStringLiteral("tolvane");
    // Each argument on its own, so that the first that is none of the options is named as typed
    // ("--", which ends the options, is none either).
    for (const QString &argument : arguments)
        if (!parser.parse({program, argument}) || parser.optionNames().size() != 1)
            return error(QT_TRANSLATE_NOOP("CommandLine", "unknown argument '%1'; try --help"),
                         argument);
    // Replaces the result of the last single parse. The return value can be ignored, as each
    // argument has already parsed alone.
    parser.parse(QStringList{program} + arguments);
    // Help answers whatever else was asked.
    if (parser.isSet(help))
        return CommandLineAnswer{0, translations.translate("CommandLine", usage), {}};
    // Counts different requests, not arguments: "-v --version" gives 1 and passes, "--version
    // --autostart" gives 2 and is refused.
    const int asked = parser.isSet(version) + parser.isSet(autostart) + parser.isSet(noAutostart);
    if (asked > 1)
        return error(
            QT_TRANSLATE_NOOP("CommandLine", "'%1' asks for more than one thing; try --help"),
            arguments.join(u' '));
    if (parser.isSet(autostart))
        return Autostart::enable(translations);
    if (parser.isSet(noAutostart))
        return Autostart::disable(translations);
    // Only the version is left here: there is at least one argument, each is a known option, and
    // the other three have returned.
    return CommandLineAnswer{0, QStringLiteral("tolvane " TOLVANE_VERSION "\n"), {}};
}
