#include "myapp.h"

#include "myappstate.h"

#include <QVBoxLayout>

MyApp::MyApp(QWidget *parent)
    : QWidget(parent)
{}

MyAppState *MyApp::mount(const CardServices &services)
{
    _card = new MyAppState(services, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(_card);
    return _card;
}

// Showing the first widget makes Qt connect its accessibility bridge to the session bus, and
// wait for it. Qt shows a window's children before asking for the window to be mapped, so the
// window is shown first and its card just after: the window manager then maps the window
// during that wait. Both happen before control returns to the event loop, so no frame lacks
// the card.
void MyApp::setVisible(bool visible)
{
    if (!visible || isVisible() || !_card || _card->isHidden()) {
        QWidget::setVisible(visible);
        return;
    }
    _card->hide();
    QWidget::setVisible(true);
    _card->show();
}
