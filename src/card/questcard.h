#pragma once

#include "cardpainter.h"
#include "cardservices.h"
#include "clock.h"

#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class CardButton;
class PaintedPart;

// The quest card: its state, the view painted from it, and the handlers that change it. The
// buttons, the quest's text and its announcement are child widgets that draw nothing, so that
// keyboards and assistive tools reach them like any other; the card paints them all.
class QuestCard : public QWidget
{
    Q_OBJECT

public:
    explicit QuestCard(const CardServices &services, QWidget *parent = nullptr);

    const std::optional<Timestamp> &lastPressTime() const { return _lastPressTime; }
    const QString &currentQuest() const { return _currentQuest; }
    double refreshAngle() const { return _refreshAngle; }
    // The font the quest on show was drawn in.
    const QFont &questFont() const { return _painter.questFont(); }

signals:
    // Announces one state change, after the fields have changed.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _handlePress();
    void _nudgeRefresh();
    void _refreshQuest();
    void _exitApp();
    void _startKeyboardMove();

    void _press(QMouseEvent *event);
    void _announceChange();
    void _tellAssistiveTools();
    void _showFocusRing(bool shown);
    double _shownRefreshAngle() const;

    CardServices _services;

    std::optional<Timestamp> _lastPressTime;
    QString _currentQuest;
    double _refreshAngle = 0.0;

    // View state: the refresh icon's shown rotation runs after `_refreshAngle`; the focused
    // button is ringed only while the keyboard is in use.
    QVariantAnimation _refreshSpin;
    CardPainter _painter;
    bool _focusRingShown = false;

    PaintedPart *_questAnnouncement;
    PaintedPart *_questText;
    // In the order that Tab visits them.
    CardButton *_refreshButton;
    CardButton *_exitButton;
};
