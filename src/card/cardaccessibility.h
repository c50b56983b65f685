#pragma once

#include <QAccessible>
#include <QWidget>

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
