#include "cardbutton.h"

#include <QKeyEvent>

CardButton::CardButton(const QString &name, QKeySequence keyBinding, QWidget *parent)
    : QAbstractButton(parent)
    , _keyBinding(std::move(keyBinding))
{
    setAccessibleName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void CardButton::paintEvent(QPaintEvent *) {}

void CardButton::enterEvent(QEnterEvent *)
{
    emit entered();
}

// Space presses a button already; Enter does too, as on a dialog's buttons.
void CardButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}
