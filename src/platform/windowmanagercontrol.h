#pragma once

#include "qtwindowcontrol.h"
#include "windowmanagerrequests.h"

#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <optional>

// A window the window manager places and moves: on X11 (XWayland too) at the place the card asks
// for, and on Wayland where the compositor puts it. From the moment it is made it keeps the
// window whole on screen as screens come, go and change size.
class WindowManagerControl final : public QtWindowControl
{
    Q_OBJECT

public:
    WindowManagerControl(QWidget &window, WindowManagerRequests &desktop);

    void setPosition(QPoint topLeft) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void aboutToShow(QWindow &window) override;
    void keepInView() override;
    void dragStarted(QWindow &window) override;
    bool handOverMove(QWindow &window) override;
    void followPointer(const QMouseEvent &motion) override;
    void dragEnded(QWindow &window) override;
    RequestResult keyboardMoveStarted(QWindow &window) override;
    bool keyboardMoveEnded(QWindow &window, bool byKey) override;

private:
    void fitToScreen();
    QSize smallerThanCard() const;
    void resizedAnew();
    void shownByWindowManager(QWindow &window);

    WindowManagerRequests &_desktop;
    std::optional<QPoint> _placeAsked; // until the window manager has shown the window
    QWindow *_beingShown = nullptr;    // from the show request until the window manager shows it
    QPoint _pointerInWindow;           // where the pointer holds the window, in logical pixels
    bool _pointerGrabbed = false;
    QPointer<QScreen> _fittedScreen; // the screen and scale the window was last fitted to
    qreal _fittedRatio = 0;
    QTimer _answerAwaited; // runs from a new scale until the window has been resized anew
};
