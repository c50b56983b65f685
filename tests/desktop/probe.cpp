// Tolvane with a window onto its card, for the desktop tests only: prints every state change
// and counts painted frames, on stdout.
#include "application.h"
#include "myappstate.h"

#include <QEvent>

#include <cstdio>

namespace {

class FrameCounter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            std::printf("frame %d\n", ++_frames);
        std::fflush(stdout);
        return false;
    }

private:
    int _frames = 0;
};

void report(const MyAppState &card)
{
    std::printf("angle %.17g quest %s\n", card.refreshAngle(), qPrintable(card.currentQuest()));
    std::fflush(stdout);
}

} // namespace

int main(int, char *argv[])
{
    return runTolvane(argv[0], [](MyAppState &card) {
        card.installEventFilter(new FrameCounter(&card));
        QObject::connect(&card, &MyAppState::changed, &card, [&card] { report(card); });
        report(card);
    });
}
