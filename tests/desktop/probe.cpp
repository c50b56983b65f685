// Tolvane with a window onto its card, for the desktop tests and the start-up benchmark only:
// prints, on stdout, every state change, and the start-up benchmark's marks (startupmarks.h).
#include "application.h"
#include "myappstate.h"
#include "startupmarks.h"

#include <cstdio>

namespace {

void report(const MyAppState &card)
{
    std::printf("angle %.17g quest %s\n", card.refreshAngle(), qPrintable(card.currentQuest()));
    std::fflush(stdout);
}

} // namespace

int main(int, char *argv[])
{
    return runTolvane(argv[0], [](MyAppState &card) {
        // Asking for the window here would create it before start-up has set it up, and make
        // start-up create it again: the marks watch the whole application instead.
        new StartupMarks(&card);
        QObject::connect(&card, &MyAppState::changed, &card, [&card] { report(card); });
        report(card);
    });
}
