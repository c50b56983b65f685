#include "questcard.h"

#include "cardlayout.h"
#include "quests.h"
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

QuestCard::QuestCard(const CardServices &services, QWidget *parent)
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

void QuestCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    _painter.paint(painter, _currentQuest, _shownRefreshAngle());
}

// Shown with its window, just before the window asks to be mapped: the layers are rendered once
// that request is out, while the window manager maps the window, so that the first frame only
// places them.
void QuestCard::showEvent(QShowEvent *)
{
    QMetaObject::invokeMethod(
        this, [this] { _painter.renderLayers(devicePixelRatioF(), _currentQuest); },
        Qt::QueuedConnection);
}

double QuestCard::_shownRefreshAngle() const
{
    return _refreshSpin.currentValue().toDouble();
}

QuestCard::Button QuestCard::buttonAt(QPointF position)
{
    if (covers(Card::exitBox, position))
        return Button::Exit;
    if (covers(Card::refreshBox, position))
        return Button::Refresh;
    return Button::None;
}

// Presses on the buttons belong to the buttons alone: a quick pair of refresh taps should give
// two quests, not arm a window move.
void QuestCard::_press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _pressed = buttonAt(event->position());
    if (_pressed == Button::None)
        _handlePress();
}

void QuestCard::mousePressEvent(QMouseEvent *event)
{
    _press(event);
}

// The second press of a quick pair arrives as a double click; it is a press like any other.
void QuestCard::mouseDoubleClickEvent(QMouseEvent *event)
{
    _press(event);
}

void QuestCard::mouseReleaseEvent(QMouseEvent *event)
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

void QuestCard::mouseMoveEvent(QMouseEvent *event)
{
    _pointAt(buttonAt(event->position()));
}

void QuestCard::enterEvent(QEnterEvent *event)
{
    _pointAt(buttonAt(event->position()));
}

void QuestCard::leaveEvent(QEvent *)
{
    _pointAt(Button::None);
}

void QuestCard::_pointAt(Button button)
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

void QuestCard::_handlePress()
{
    const Timestamp pressTime = _services.clock.now();
    if (!_lastPressTime || !isDoublePress(*_lastPressTime, pressTime)) {
        _lastPressTime = pressTime;
        return;
    }
    // A press made while this request is outstanding is still compared with the older time.
    _services.window.startDrag(onSuccess([self = QPointer(this), pressTime] {
        if (self)
            self->_lastPressTime = pressTime;
    }));
}

void QuestCard::_refreshQuest()
{
    _currentQuest = pickQuest(_services.random);
    _refreshAngle += refreshSpin;
    _announceChange();
}

void QuestCard::_exitApp()
{
    _services.window.close(onSuccess());
}

void QuestCard::_announceChange()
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
