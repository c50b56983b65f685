#include "layershellcontrol.h"

#include "layerplacement.h"
#include "screenplacement.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// How far a window manager's keyboard move goes with each arrow key.
constexpr int keyboardMoveStep = 10;

// The outputs there are, but `gone`, without the stand-in of no size that Qt lists while there
// are none.
QList<QRect> outputsBut(const QScreen *gone)
{
    QList<QRect> outputs;
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != gone && !screen->geometry().isEmpty())
            outputs << screen->geometry();
    return outputs;
}

} // namespace

LayerShellControl::LayerShellControl(QWidget &window, LayerPlacement &layer, DesktopHabits habits)
    : QtWindowControl(window)
    , _layer(layer)
    , _habits(habits)
{
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &LayerShellControl::outputRemoved);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &LayerShellControl::outputAdded);
    for (QScreen *output : QGuiApplication::screens())
        watch(output);
    _layer.watchActiveWindows([this] { otherWindowActivated(); });
}

// The compositor keeps the card at its margins when its output moves on the desktop. An output
// made smaller (another mode or scale) may no longer hold it whole there: it is brought whole
// onto it, from the place last asked for. Any change of the outputs may have the compositor put
// the card elsewhere (`placesRestoredPerOutputLayout`).
void LayerShellControl::watch(QScreen *output)
{
    connect(output, &QScreen::geometryChanged, this, [this, output](const QRect &geometry) {
        if (output == _screen && window().isVisible()) {
            window().windowHandle()->setPosition(geometry.topLeft() + _placed);
            moveTo(marginsOnOutput(_next.value_or(_margins), geometry));
        }
        placeAgain();
    });
}

// Margins from the top-left corner of the output that holds the place (or, where none does, of
// the nearest one), which keep the card whole on that output. The compositor measures them from
// the output's edge, as X11 does, whatever room panels keep.
void LayerShellControl::setPosition(QPoint topLeft)
{
    const QRect card(topLeft, window().size());
    _screen = QGuiApplication::screenAt(topLeft);
    if (!_screen)
        _screen = QGuiApplication::screenAt(placedWithin(card, outputsBut(nullptr)));
    if (!_screen)
        _screen = QGuiApplication::primaryScreen();
    _margins = marginsOnOutput(topLeft - _screen->geometry().topLeft(), _screen->geometry());
    _placed = _margins;
}

// `wanted`, from the top-left corner of `output`, where it keeps the card whole on that output.
QPoint LayerShellControl::marginsOnOutput(QPoint wanted, const QRect &output) const
{
    return placedWithin(QRect(output.topLeft() + wanted, window().size()), {output})
           - output.topLeft();
}

void LayerShellControl::aboutToShow(QWindow &handle)
{
    if (!_screen)
        setPosition(window().pos());
    attach(handle);
}

// Qt learns no Wayland window's place from the compositor, and keeps one only where the program
// asks it to (see runTolvane): it is told the card's, at each place, so that what it gives of the
// card's place on the desktop, to screen readers and magnifiers among others, is right.
void LayerShellControl::attach(QWindow &handle)
{
    _layer.attach(handle, *_screen, _margins);
    ++_surface;
    _inFront = true;
    handle.setPosition(_screen->geometry().topLeft() + _margins);
}

// One move at a time: until the compositor has placed the surface anew, the pointer's positions
// on it are still relative to the old place. The latest place asked for meanwhile is taken
// once it has.
void LayerShellControl::moveTo(QPoint wanted)
{
    if (!_screen)
        return;
    // A move is under way while what was asked for is not yet where the compositor placed it.
    if (_margins != _placed) {
        _next = wanted;
        return;
    }
    const QPoint margins = marginsOnOutput(wanted, _screen->geometry());
    if (margins == _margins)
        return;
    _margins = margins;
    // A move of a surface since made anew on another output is over with it.
    _layer.moveTo(margins,
                  [this, margins, output = _screen->geometry().topLeft(), surface = _surface] {
                      if (surface != _surface)
                          return;
                      _placed = margins;
                      window().windowHandle()->setPosition(output + margins);
                      if (const std::optional<QPoint> next = std::exchange(_next, std::nullopt))
                          moveTo(*next);
                  });
    commit();
}

// A surface stays on its output, shown by no one once the output has gone: the card goes where
// it was on the desktop, brought whole onto the nearest output left, or onto the next to come
// where none is left (or none that Qt knows of yet). It keeps the margins it is given on the
// output it goes to, wherever that output then moves (`outputsMovedBeforeRemoval`).
void LayerShellControl::outputRemoved(QScreen *output)
{
    if (output != _screen) {
        placeAgain();
        return;
    }
    if (!window().isVisible())
        return;
    const QRect card(output->geometry().topLeft() + _margins, window().size());
    _screen = nullptr;
    const QList<QRect> left = outputsBut(output);
    if (left.isEmpty()) {
        _placeWithoutOutput = card.topLeft();
        return;
    }
    const QPoint place = placedWithin(card, left);
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != output && screen->geometry().contains(place)) {
            _screen = screen;
            _margins = marginsOnOutput(place - screen->geometry().topLeft(), screen->geometry());
            break;
        }
    }
    // Made anew once Qt no longer lists the output it tells of.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (_screen)
                mapAnew();
        },
        Qt::QueuedConnection);
}

void LayerShellControl::outputAdded(QScreen *output)
{
    watch(output);
    if (!_placeWithoutOutput || output->geometry().isEmpty()) {
        placeAgain();
        return;
    }
    const QRect card(*std::exchange(_placeWithoutOutput, std::nullopt), window().size());
    setPosition(placedWithin(card, outputsBut(nullptr)));
    mapAnew();
}

void LayerShellControl::placeAgain()
{
    if (!_screen || !window().isVisible())
        return;
    _layer.placeAgain();
    commit();
}

// A shown surface cannot change its output: it is made anew on the other one.
void LayerShellControl::mapAnew()
{
    _placed = _margins;
    _next.reset();
    _ownKeyboardLoss = true;
    window().hide();
    attach(*window().windowHandle());
    window().show();
}

// A layer surface's position on the desktop is the compositor's alone: the card goes by
// positions on the window, which keeps the pointer while it is pressed.
void LayerShellControl::dragStarted(QWindow &)
{
    _dragStartMargins = _margins;
}

void LayerShellControl::followPointer(const QMouseEvent &motion)
{
    const QPoint from = _habits.pointerFromPressedPlace ? _dragStartMargins : _placed;
    moveTo(from + motion.position().toPoint() - _pressedAt);
}

// The card keeps the keyboard it has (`keyboardPassedOnFromNonExclusive`), but takes every key
// while it moves where each new margin would take the keyboard away.
RequestResult LayerShellControl::keyboardMoveStarted(QWindow &)
{
    if (_habits.keyboardTakenAtCommits)
        setKeyboardExclusive(true);
    return std::nullopt;
}

// The card moves itself with the arrow keys, as a window manager would move it: the keys are the
// move's alone.
bool LayerShellControl::movedByKey(int key)
{
    const QPoint step = key == Qt::Key_Left    ? QPoint(-keyboardMoveStep, 0)
                        : key == Qt::Key_Right ? QPoint(keyboardMoveStep, 0)
                        : key == Qt::Key_Up    ? QPoint(0, -keyboardMoveStep)
                        : key == Qt::Key_Down  ? QPoint(0, keyboardMoveStep)
                                               : QPoint();
    if (step.isNull())
        return false;
    // From the place last asked for: keys pressed while the compositor is still placing the card
    // each count.
    moveTo(_next.value_or(_margins) + step);
    return true;
}

// Taking every key no longer, the card loses the keyboard to the window that had it before: the
// card has not been turned away from.
bool LayerShellControl::keyboardMoveEnded(QWindow &, bool byKey)
{
    if (_habits.keyboardTakenAtCommits) {
        _ownKeyboardLoss = byKey;
        setKeyboardExclusive(false);
    }
    return true;
}

void LayerShellControl::setKeyboardExclusive(bool exclusive)
{
    _layer.setKeyboardExclusive(exclusive);
    commit();
}

// A card behind other windows may be wholly hidden by them, and then no commit would carry it to
// the top layer (`hiddenSurfaceGetsNoFrames`): it is made anew in front.
void LayerShellControl::activate(const QString &activationToken)
{
    if (!_inFront && _screen)
        mapAnew();
    _layer.activate(activationToken);
}

void LayerShellControl::setInFront(bool inFront)
{
    if (std::exchange(_inFront, inFront) == inFront)
        return;
    _layer.setInFront(inFront);
    commit();
}

// An ordinary window comes forward when it is clicked or given the keyboard, and goes behind
// the window the user turns to. The card learns of that turn only as the loss of the keyboard.
// Where the card's own commits take the keyboard (`keyboardTakenAtCommits`), a loss with the
// pointer on the card is not the user's turn, and a click gives the keyboard back.
void LayerShellControl::watchStacking(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
        _ownKeyboardLoss = false;
        setInFront(true);
        break;
    case QEvent::FocusOut:
        if (!std::exchange(_ownKeyboardLoss, false)
            && !(_habits.keyboardTakenAtCommits && window().underMouse()))
            setInFront(false);
        break;
    default:
        break;
    }
}

// Where the compositor tells, another window made active is the user's turn away as well,
// whether or not the card had the keyboard.
void LayerShellControl::otherWindowActivated()
{
    if (window().isVisible())
        setInFront(false);
}

// The compositor takes new margins, keyboard interactivity or layer with the surface's next
// commit: drawing a pixel of the window makes one at once.
void LayerShellControl::commit()
{
    window().repaint(QRect(0, 0, 1, 1));
}

// The window's presses are watched all along: a drag holds the window where it was pressed.
bool LayerShellControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window().windowHandle()) {
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            _pressedAt = static_cast<QMouseEvent *>(event)->position().toPoint();
        watchStacking(*event);
    }
    return QtWindowControl::eventFilter(watched, event);
}
