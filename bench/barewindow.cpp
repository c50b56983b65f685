// The reference for the start-up benchmark: the least a frameless translucent 400 x 400 Qt
// window can be, painting one rounded rectangle. Prints the wall-clock times (ns) at which it
// was first exposed and first painted.
#include <QApplication>
#include <QPainter>
#include <QWidget>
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

class BareWindow : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const bool handled = QWidget::event(event);
            if (!_painted) {
                _painted = true;
                std::printf("painted %lld\n", nowNs());
                std::fflush(stdout);
            }
            return handled;
        }
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xfb, 0xf0, 0xda));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(rect(), 24, 24);
    }

private:
    bool _painted = false;
};

class ExposeWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            std::printf("mapped %lld\n", nowNs());
            std::fflush(stdout);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setAttribute(Qt::WA_QuitOnClose);
    window.resize(400, 400);
    window.move(1100, 400);
    ExposeWatch watch;
    window.winId();
    window.windowHandle()->installEventFilter(&watch);
    window.show();
    return app.exec();
}
