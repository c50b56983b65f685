#pragma once

#include "cardpainter.h"
#include "cardservices.h"
#include "clock.h"

#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

// The quest card: its state, the view painted from it, and the handlers that change it.
class QuestCard : public QWidget
{
    Q_OBJECT

public:
    explicit QuestCard(const CardServices &services, QWidget *parent = nullptr);

    const std::optional<Timestamp> &lastPressTime() const { return _lastPressTime; }
    const QString &currentQuest() const { return _currentQuest; }
    double refreshAngle() const { return _refreshAngle; }

signals:
    // Announces one state change, after the fields have changed.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Button { None, Exit, Refresh };
    static Button buttonAt(QPointF position);

    void _handlePress();
    void _refreshQuest();
    void _exitApp();

    void _press(QMouseEvent *event);
    void _pointAt(Button button);
    void _announceChange();
    double _shownRefreshAngle() const;

    CardServices _services;

    std::optional<Timestamp> _lastPressTime;
    QString _currentQuest;
    double _refreshAngle = 0.0;

    // View state: the refresh icon's shown rotation runs after `_refreshAngle`, and the
    // pointer's relation to the buttons turns presses into taps and entries into nudges.
    QVariantAnimation _refreshSpin;
    CardPainter _painter;
    Button _hovered = Button::None;
    Button _pressed = Button::None;
};
