#pragma once

#include <QAccessible>
#include <QWidget>

// Whether each new quest is announced by a notification of its own. Orca 45 and later, which
// come with Qt 6.8 on Debian 13, speak the new description of the object with the focus (the
// card or New quest, both described by the quest) by themselves: a notification besides would
// have the quest said twice. Orca 43, with Qt 6.4 on Debian 12, speaks only the notification.
constexpr bool announcesNewQuests = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// A part of what the card paints, stood for by a widget that draws nothing and lets the pointer
// through, so that assistive tools can find it with its role, name and place. How assistive
// tools see it, and the card's window and buttons, is set up as the application starts.
class PaintedPart final : public QWidget
{
    Q_OBJECT

public:
    PaintedPart(QAccessible::Role role, QWidget *parent);

    QAccessible::Role role() const { return _role; }

private:
    QAccessible::Role _role;
};
