#pragma once

#include "desktophabits.h"
#include "qtwindowcontrol.h"

#include <QPoint>
#include <QPointer>
#include <QScreen>

#include <optional>

class LayerPlacement;

// A window that is a layer surface: placed and moved by its margins from the top-left corner of
// an output, whole on that output, and moved with the arrow keys by itself. When its output goes,
// it is placed anew on the nearest output left. It stacks as an ordinary window: in front when
// it is shown, clicked, given the keyboard or brought forward, and behind ordinary windows once
// another window takes the keyboard from it.
class LayerShellControl final : public QtWindowControl
{
    Q_OBJECT

public:
    LayerShellControl(QWidget &window, LayerPlacement &layer, DesktopHabits habits = {});

    void setPosition(QPoint topLeft) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void aboutToShow(QWindow &window) override;
    void activate(const QString &activationToken) override;
    void dragStarted(QWindow &window) override;
    void followPointer(const QMouseEvent &motion) override;
    // The pressed surface keeps the pointer until the release (wl_pointer's implicit grab),
    // whatever becomes of the keyboard (`keyboardTakenAtCommits` takes it at the first step).
    bool keyboardLossEndsDrag() const override { return false; }
    RequestResult keyboardMoveStarted(QWindow &window) override;
    bool movedByKey(int key) override;
    bool keyboardMoveEnded(QWindow &window, bool byKey) override;

private:
    void watch(QScreen *output);
    QPoint marginsOnOutput(QPoint wanted, const QRect &output) const;
    void attach(QWindow &handle);
    void setKeyboardExclusive(bool exclusive);
    void setInFront(bool inFront);
    void watchStacking(const QEvent &event);
    void otherWindowActivated();
    void commit();
    void moveTo(QPoint wanted);
    void outputRemoved(QScreen *output);
    void outputAdded(QScreen *output);
    void placeAgain();
    void mapAnew();

    LayerPlacement &_layer;
    const DesktopHabits _habits;
    QPointer<QScreen> _screen;   // the output the surface is on
    QPoint _margins;             // from that output's top-left corner, as last asked for
    QPoint _placed;              // as the compositor has placed it
    std::optional<QPoint> _next; // the place asked for meanwhile
    QPoint _pressedAt;           // where the pointer was last pressed, which a drag holds
    QPoint _dragStartMargins;    // for `pointerFromPressedPlace`
    std::optional<QPoint> _placeWithoutOutput; // where the card was on the desktop, until an
                                               // output comes
    int _surface = 0; // counts the surfaces made, to tell the current one's answers
    bool _inFront = true;
    bool _ownKeyboardLoss = false; // the next loss of the keyboard is the card's own doing
};
