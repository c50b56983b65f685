#pragma once

#include "draggesture.h"
#include "windowcontrol.h"

#include <QObject>
#include <QSize>

class QMouseEvent;
class QWidget;
class QWindow;

// What every way of placing a top-level Qt widget shares: the window's shape and flags, showing
// it, its focus and its closing, and the rules of a drag and of a keyboard move. Where the window
// goes, and how it follows the pointer or the arrow keys, is each subclass's own: the window
// manager's (WindowManagerControl) or a layer surface's margins (LayerShellControl).
class QtWindowControl : public QObject, public WindowControl
{
    Q_OBJECT

public:
    RequestResult initialise() override;
    void prepareForShowing(const WindowOptions &options) override;
    void removeFrame() override;
    void show() override;
    void focus() override;
    RequestResult startDrag() override;
    RequestResult startKeyboardMove() override;
    RequestResult close() override;

    // Shows the window whole, in front and active: another start of the program found it, with
    // the activation token its launcher gave it (empty where it had none). Does nothing until
    // start-up has shown the window, which then comes forward anyway.
    void bringForward(const QString &activationToken);

protected:
    explicit QtWindowControl(QWidget &window);

    QWidget &window() const { return _window; }
    // The window's size in logical pixels, once prepared.
    QSize cardSize() const { return _size; }

    // The window's own events: the drag's and the keyboard move's.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The native window, made with its final flags, is about to be shown.
    virtual void aboutToShow(QWindow &window) = 0;
    // Brings the shown window back whole where it is partly out of sight.
    virtual void keepInView() {}
    // Raises the window and asks for the keyboard for it, with a launcher's Wayland activation
    // token where there is one.
    virtual void activate(const QString &activationToken);

    // A drag begins, with the pointer pressed on `window`.
    virtual void dragStarted(QWindow &window) = 0;
    // Asks the window manager to move the window with the pointer: whether it offered to.
    virtual bool handOverMove(QWindow &) { return false; }
    // Moves the window with the pointer itself.
    virtual void followPointer(const QMouseEvent &motion) = 0;
    virtual void dragEnded(QWindow &) {}
    // Whether the window's loss of the keyboard ends a drag, as another client's grab of the
    // keyboard and pointer does.
    virtual bool keyboardLossEndsDrag() const { return true; }
    void endDrag();

    // The keyboard move begins on the shown window.
    [[nodiscard]] virtual RequestResult keyboardMoveStarted(QWindow &window) = 0;
    // An arrow key during the keyboard move: whether the key was the move's.
    virtual bool movedByKey(int) { return false; }
    // The keyboard move ends, by the user's key (`byKey`) or by anything that takes the window
    // from the user: whether that key was the move's alone.
    virtual bool keyboardMoveEnded(QWindow &window, bool byKey) = 0;

private:
    void setWindowFlag(Qt::WindowType flag, bool on);
    void followDrag(QWindow &window, QEvent *event);
    bool watchKeyboardMove(QWindow &window, QEvent *event);
    bool endKeyboardMove(QWindow &window, bool byKey);

    QWidget &_window;
    QSize _size;
    // A drag lasts only as long as its press: a release that never reaches us (another client
    // grabbed the pointer) must not leave the next ordinary press moving the window.
    DragGesture _drag;
    bool _keyboardMoving = false; // while a keyboard move may be going on
};
