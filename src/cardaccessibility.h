#pragma once

#include <QAccessible>
#include <QWidget>

// A part of what the card paints, stood for by a widget that draws nothing and lets the pointer
// through, so that assistive tools can find it with its role, name and place.
class PaintedPart final : public QWidget
{
    Q_OBJECT

public:
    PaintedPart(QAccessible::Role role, QWidget *parent);

    QAccessible::Role role() const { return _role; }

private:
    QAccessible::Role _role;
};

// Lets assistive tools see the card's window as a window, its buttons as push buttons with a
// press action and its key, and its painted parts in their roles. Each of them installs it as it
// is made, before the toolkit first describes it; installing it again does nothing more.
void installCardAccessibility();
