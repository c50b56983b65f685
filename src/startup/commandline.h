#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Translations;

// What the program prints and the status it ends with, when its arguments ask for no card.
struct CommandLineAnswer
{
    int status;
    QString standardOutput;
    QString standardError;
};

// The card itself takes no arguments; these answer a user who asks for help or the version, who
// asks the card to start with the desktop session or no longer to, or who typed something by
// mistake, in their language. No answer means: show the card.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList &arguments,
                                                   const Translations &translations);

// Shows the answer as the system's programs do, and returns its status.
int tell(const CommandLineAnswer &answer);
