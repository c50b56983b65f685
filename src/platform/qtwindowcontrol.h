#pragma once

#include "draggesture.h"
#include "windowcontrol.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>

#include <optional>

class LayerPlacement;
class QMouseEvent;
class QWidget;
class QWindow;

// Window control for a top-level Qt widget. From the moment it is made it keeps the window
// whole on screen as screens come, go and change size. Given a layer placement, the window is
// a layer surface, placed and moved by its margins on an output.
class QtWindowControl final : public QObject, public WindowControl
{
    Q_OBJECT

public:
    explicit QtWindowControl(QWidget &window, LayerPlacement *layer = nullptr);

    RequestResult initialise() override;
    void prepareForShowing(const WindowOptions &options) override;
    void removeFrame() override;
    void setPosition(QPoint topLeft) override;
    void show() override;
    void focus() override;
    RequestResult startDrag() override;
    RequestResult startKeyboardMove() override;
    RequestResult close() override;

    // Shows the window whole, in front and active: another start of the program found it.
    // Does nothing until start-up has shown the window, which then comes forward anyway.
    void bringForward();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setWindowFlag(Qt::WindowType flag, bool on);
    void endDrag();
    bool watchKeyboardMove(QEvent *event);
    void unwatch(QWindow *window);
    void followPointer(const QMouseEvent &motion);
    void placeOnLayer(QPoint topLeft);
    void moveOnLayerTo(QPoint margins);
    QPoint marginsOnOutput(QPoint wanted) const;
    void keepOnScreen();
    void fitToScreen();
    void shownByWindowManager();

    QWidget &_window;
    QSize _size;                       // the window's size in logical pixels, once prepared
    std::optional<QPoint> _placeAsked; // until the window manager has shown the window
    QWindow *_beingShown = nullptr;    // from the show request until the window manager shows it

    // A drag lasts only as long as its press: a release that never reaches us (another client
    // grabbed the pointer) must not leave the next ordinary press moving the window.
    DragGesture _drag;
    QWindow *_dragWindow = nullptr;
    QPoint _pointerInWindow; // where the pointer holds the window, in logical pixels
    bool _pointerGrabbed = false;
    QWindow *_keyboardMoveWindow = nullptr; // while a keyboard move may be going on

    LayerPlacement *_layer;
    QPointer<QScreen> _layerScreen;   // the output the surface is on
    QPoint _layerMargins;             // from that output's top-left corner, as last asked for
    QPoint _layerPlaced;              // as the compositor has placed it
    QPoint _dragStartMargins;         // where the drag began
    std::optional<QPoint> _layerNext; // the place asked for meanwhile
    QPoint _lastPress;                // where the pointer was last pressed on the window
};
