#include "cardwindow.h"

#include "questcard.h"

#include <QVBoxLayout>

CardWindow::CardWindow(QWidget *parent)
    : QWidget(parent)
{
    // Never shown on the frameless card, but it names the window to window lists and
    // screen readers.
    setWindowTitle(QStringLiteral("Tolvane"));
}

QuestCard *CardWindow::mount(const CardServices &services)
{
    auto *card = new QuestCard(services, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(card);
    return card;
}
