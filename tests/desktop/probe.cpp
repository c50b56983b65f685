// Tolvane with a window onto its card, for the desktop tests and the start-up benchmark only:
// prints, on stdout, every state change, and the start-up benchmark's marks (startupmarks.h).
#include "application.h"
#include "questcard.h"
#include "startupmarks.h"

#include <cstdio>

namespace {

void report(const QuestCard &card)
{
    std::printf("angle %.17g quest %s\n", card.refreshAngle(), qPrintable(card.currentQuest()));
    std::fflush(stdout);
}

} // namespace

int main(int, char *argv[])
{
    return runTolvane(argv[0], [](QuestCard &card, WindowControl &) {
        // Asking for the window here would create it before start-up has set it up, and make
        // start-up create it again: the marks watch the whole application instead.
        new StartupMarks(&card);
        QObject::connect(&card, &QuestCard::changed, &card, [&card] { report(card); });
        report(card);
    });
}
