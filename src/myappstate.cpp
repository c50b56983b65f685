#include "myappstate.h"

#include "cardlayout.h"
#include "pellows.h"
#include "requests.h"
#include "windowcontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <numbers>

namespace {

using namespace std::chrono_literals;

// Two presses closer than this make a double press.
constexpr std::chrono::microseconds doublePressInterval = 400'000us;
constexpr double hoverNudge = std::numbers::pi / 8;
constexpr double refreshSpin = std::numbers::pi;
constexpr int spinDurationMs = 300;

// A clock stepped back between two presses gives a negative interval: not a double press.
bool isDoublePress(Timestamp previous, Timestamp press)
{
    const auto interval = press - previous;
    return interval >= 0us && interval < doublePressInterval;
}

// Boxes own their top and left edges but not their bottom and right ones, like pixels.
bool covers(const QRectF &box, QPointF point)
{
    return point.x() >= box.left() && point.x() < box.right() && point.y() >= box.top()
           && point.y() < box.bottom();
}

} // namespace

MyAppState::MyAppState(const CardServices &services, QWidget *parent)
    : QWidget(parent)
    , _services(services)
    , _currentQuest(pickQuest(services.random))
    , _refreshSpin(this)
    , _painter(services.typeface, services.background, services.exit, services.refresh)
{
    setFixedSize(Card::size);
    setMouseTracking(true);
    _refreshSpin.setDuration(spinDurationMs);
    _refreshSpin.setStartValue(_refreshAngle);
    _refreshSpin.setEndValue(_refreshAngle);
    connect(&_refreshSpin, &QVariantAnimation::valueChanged, this,
            [this] { update(CardPainter::refreshArea()); });
}

void MyAppState::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    _painter.paint(painter, _currentQuest, _shownRefreshAngle());
}

// The card is shown once its window has asked to be mapped (see MyApp), and a window manager
// takes a while to map a new window: the layers are rendered meanwhile, so that the first frame
// only places them.
void MyAppState::showEvent(QShowEvent *)
{
    _painter.renderLayers(devicePixelRatioF(), _currentQuest);
}

double MyAppState::_shownRefreshAngle() const
{
    return _refreshSpin.currentValue().toDouble();
}

MyAppState::Button MyAppState::buttonAt(QPointF position)
{
    if (covers(Card::exitBox, position))
        return Button::Exit;
    if (covers(Card::refreshBox, position))
        return Button::Refresh;
    return Button::None;
}

// Presses on the buttons belong to the buttons alone: a quick pair of refresh taps should give
// two quests, not arm a window move.
void MyAppState::_press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _pressed = buttonAt(event->position());
    if (_pressed == Button::None)
        _handleClick();
}

void MyAppState::mousePressEvent(QMouseEvent *event)
{
    _press(event);
}

// The second press of a quick pair arrives as a double click; it is a press like any other.
void MyAppState::mouseDoubleClickEvent(QMouseEvent *event)
{
    _press(event);
}

void MyAppState::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Button tapped = _pressed == buttonAt(event->position()) ? _pressed : Button::None;
    _pressed = Button::None;
    if (tapped == Button::Exit)
        _exitApp();
    else if (tapped == Button::Refresh)
        _refreshQuest();
}

void MyAppState::mouseMoveEvent(QMouseEvent *event)
{
    _pointAt(buttonAt(event->position()));
}

void MyAppState::enterEvent(QEnterEvent *event)
{
    _pointAt(buttonAt(event->position()));
}

void MyAppState::leaveEvent(QEvent *)
{
    _pointAt(Button::None);
}

void MyAppState::_pointAt(Button button)
{
    if (button == _hovered)
        return;
    _hovered = button;
    if (button == Button::None)
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    if (button == Button::Refresh) {
        _refreshAngle += hoverNudge;
        _announceChange();
    }
}

void MyAppState::_handleClick()
{
    const Timestamp pressTime = _services.clock.now();
    if (!_lastClickTime || !isDoublePress(*_lastClickTime, pressTime)) {
        _lastClickTime = pressTime;
        return;
    }
    // A press made while this request is outstanding is still compared with the older time.
    _services.window.startDrag(onSuccess([self = QPointer(this), pressTime] {
        if (self)
            self->_lastClickTime = pressTime;
    }));
}

void MyAppState::_refreshQuest()
{
    _currentQuest = pickQuest(_services.random);
    _refreshAngle += refreshSpin;
    _announceChange();
}

void MyAppState::_exitApp()
{
    _services.window.close(onSuccess());
}

void MyAppState::_announceChange()
{
    if (_refreshSpin.endValue().toDouble() != _refreshAngle) {
        // A new target turns the icon on from wherever it is shown now.
        const double shown = _shownRefreshAngle();
        _refreshSpin.stop();
        _refreshSpin.setStartValue(shown);
        _refreshSpin.setEndValue(_refreshAngle);
        _refreshSpin.start();
    }
    _painter.viewRebuilt();
    update();
    emit changed();
}
