#pragma once

#include <QWidget>

struct CardServices;
class QuestCard;

// The program's top-level window. Its one duty is to hold the quest card.
class CardWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CardWindow(QWidget *parent = nullptr);

    // Creates the card, which picks the first quest, and lets it fill the window.
    QuestCard *mount(const CardServices &services);
};
