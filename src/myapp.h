#pragma once

#include <QWidget>

struct CardServices;
class MyAppState;

// The program's top-level window. Its one duty is to hold the quest card.
class MyApp : public QWidget
{
    Q_OBJECT

public:
    explicit MyApp(QWidget *parent = nullptr);

    // Creates the card, which picks the first quest, and lets it fill the window.
    MyAppState *mount(const CardServices &services);

    void setVisible(bool visible) override;

private:
    MyAppState *_card = nullptr;
};
