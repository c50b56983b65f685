// The reference for the start-up benchmark: the least a frameless translucent 400 x 400 Qt
// window showing a text can be, painting one rounded rectangle and one line in the default
// face. Prints the wall-clock times (ns) at which it was first exposed and first painted.
#include "startupmarks.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xfb, 0xf0, 0xda));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(rect(), 24, 24);
        painter.setPen(Qt::black);
        painter.drawText(rect().adjusted(30, 50, -30, 0), Qt::AlignHCenter | Qt::TextWordWrap,
                         QStringLiteral("Drink a glass of water!"));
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
    new StartupMarks(&window);
    window.show();
    return app.exec();
}
