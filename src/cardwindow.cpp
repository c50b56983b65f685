/*
 * Fills the window with a card made by mount(); the margin-free layout makes it the window's
 * child.
 */
#include "cardwindow.h"

#include "questcard.h"

#include <QVBoxLayout>

CardWindow::CardWindow(QWidget *parent)
    : QWidget(parent)
{}

QuestCard *CardWindow::mount(const CardServices &services)
{
    auto *card = new QuestCard(services, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(card);
    return card;
}
