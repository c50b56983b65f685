// Tolvane with a window onto its card, for the desktop tests and the start-up benchmark only:
// prints, on stdout, every state change, and the start-up benchmark's marks (startupmarks.h).
// TOLVANE_PROBE_MOUNT_DELAY_MS holds start-up back that long once the card is mounted.
#include "application.h"
#include "questcard.h"
#include "startupmarks.h"
#include "translations.h"

#include <QThread>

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
    Translations translations;
    return runTolvane(argv[0], translations, [](QuestCard &card, WindowControl &) {
        new StartupMarks(&card);
        QObject::connect(&card, &QuestCard::changed, &card, [&card] { report(card); });
        report(card);
        // A start-up slowed down just before the window is prepared, to show what happens to
        // requests that arrive meanwhile.
        if (const int delay = qEnvironmentVariableIntValue("TOLVANE_PROBE_MOUNT_DELAY_MS"))
            QThread::msleep(ulong(delay));
    });
}
