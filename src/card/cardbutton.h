#pragma once

#include <QAbstractButton>
#include <QKeySequence>

// One of the card's picture buttons. The card paints it; the button itself draws nothing, and
// gives the box its pointer, keyboard and accessibility behaviour: a tap is a press and a
// release inside the box, and Space or Enter press it when it has the focus.
class CardButton final : public QAbstractButton
{
    Q_OBJECT

public:
    CardButton(const QString &name, QKeySequence keyBinding, QWidget *parent);

    // The key that does what this button does, as assistive tools are told.
    QKeySequence keyBinding() const { return _keyBinding; }

signals:
    void entered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QKeySequence _keyBinding;
};
