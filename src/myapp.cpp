#include "myapp.h"

#include "myappstate.h"

#include <QVBoxLayout>

MyApp::MyApp(QWidget *parent)
    : QWidget(parent)
{}

MyAppState *MyApp::mount(const CardServices &services)
{
    auto *card = new MyAppState(services, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(card);
    return card;
}
