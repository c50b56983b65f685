#pragma once

// How bench/startup.sh times a program: both the bare reference window and tolvane's probe
// build watch themselves with this, so that they are measured alike. Prints on stdout
// "mapped <ns>" when a window is first exposed, "frame <n>" after each paint of the watched
// widget and "painted <ns>" after its first, with wall-clock times in nanoseconds.

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

class StartupMarks final : public QObject
{
public:
    // Watches the widget's native window from the moment it is shown, so that no native window
    // is created early just to be watched.
    explicit StartupMarks(QWidget *watched)
        : QObject(watched)
    {
        watched->installEventFilter(this);
        if (watched->window() != watched)
            watched->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            static_cast<QWidget *>(watched)->window()->windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && !_exposed && watched->isWindowType()
                   && static_cast<QWindow *>(watched)->isExposed()) {
            _exposed = true;
            mark("mapped");
        } else if (event->type() == QEvent::Paint && watched == parent()) {
            // Paint now, to time the frame's end.
            watched->event(event);
            std::printf("frame %d\n", ++_frames);
            if (_frames == 1)
                mark("painted");
            std::fflush(stdout);
            return true;
        }
        return false;
    }

private:
    static void mark(const char *what)
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%s %lld\n", what,
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    }

    bool _exposed = false;
    int _frames = 0;
};
