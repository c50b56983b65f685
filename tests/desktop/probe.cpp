// Tolvane with a window onto its card, for the desktop tests and the start-up benchmark only:
// prints, on stdout, every state change, every painted frame, and the wall-clock times (ns) at
// which the window was first exposed and first painted.
#include "application.h"
#include "myappstate.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class FrameCounter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !_exposed && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            _exposed = true;
            std::printf("mapped %lld\n", nowNs());
            std::fflush(stdout);
        } else if (event->type() == QEvent::Paint && watched == parent()) {
            // Paint now, to time the frame's end.
            watched->event(event);
            std::printf("frame %d\n", ++_frames);
            if (_frames == 1)
                std::printf("painted %lld\n", nowNs());
            std::fflush(stdout);
            return true;
        }
        return false;
    }

private:
    bool _exposed = false;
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
        // Watches every object, so as not to create the native window before start-up has
        // set the window up: creating it here would make start-up create it again.
        qApp->installEventFilter(new FrameCounter(&card));
        QObject::connect(&card, &MyAppState::changed, &card, [&card] { report(card); });
        report(card);
    });
}
