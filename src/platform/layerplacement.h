#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QScreen;
class QWindow;

// A window the compositor places itself, at the margins the window asks for from an output's
// top-left corner, rather than at a position on the desktop: a Wayland layer surface
// (wlr-layer-shell), which is also frameless and in no task list.
class LayerPlacement
{
public:
    virtual ~LayerPlacement() = default;

    // Makes `window`, made but not shown, a layer surface on `screen`, `margins` from its
    // top-left corner, in front; again after it was hidden, to go on another output.
    virtual void attach(QWindow &window, QScreen &screen, QPoint margins) = 0;
    // Moves the shown surface to `margins`, which the compositor takes with the surface's next
    // commit: the caller draws the window at once. `applied` runs once the compositor has placed
    // it there, so that the pointer's positions on the surface are then relative to the new
    // place.
    virtual void moveTo(QPoint margins, std::function<void()> applied) = 0;
    // Asks the compositor to place the shown surface at its margins again, where it may have put
    // it elsewhere itself. The compositor takes it with the surface's next commit: the caller
    // draws the window.
    virtual void placeAgain() = 0;
    // Whether the surface takes every key, as while it moves with the arrow keys; otherwise it
    // has the keyboard once it is clicked. The compositor takes it with the surface's next
    // commit: the caller draws the window.
    virtual void setKeyboardExclusive(bool exclusive) = 0;
    // Whether the surface is in front of ordinary windows (the top layer) or behind them (the
    // bottom layer), as an ordinary window is once another has the user's attention. The
    // compositor takes it with the surface's next commit: the caller draws the window. One that
    // cannot move a shown surface to another layer keeps it in front.
    virtual void setInFront(bool inFront) = 0;
    // Calls `activated` each time an ordinary window becomes the active one, where the
    // compositor tells; not as it answers the surface's own changes.
    virtual void watchActiveWindows(std::function<void()> activated) = 0;
    // Asks the compositor to give the shown surface the keyboard: with the activation token a
    // launcher gave the start that asked, or, where it had none, with one the surface asks for.
    virtual void activate(const QString &activationToken) = 0;
};
