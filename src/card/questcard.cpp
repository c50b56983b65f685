#include "questcard.h"

#include "cardaccessibility.h"
#include "cardbutton.h"
#include "cardlayout.h"
#include "quests.h"
#include "windowcontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <numbers>

namespace {

using namespace std::chrono_literals;

// Two presses closer than this make a double press.
constexpr std::chrono::microseconds doublePressInterval = 400'000us;
constexpr double hoverNudge = std::numbers::pi / 8;
constexpr double refreshSpin = std::numbers::pi;
constexpr int spinDurationMs = 300;

// The keys that press the buttons, which assistive tools also announce with them.
constexpr QKeyCombination newQuestKey = Qt::Key_F5;
constexpr QKeyCombination exitKey = Qt::CTRL | Qt::Key_Q;

// A clock stepped back between two presses gives a negative interval: not a double press.
bool isDoublePress(Timestamp previous, Timestamp press)
{
    const auto interval = press - previous;
    return interval >= 0us && interval < doublePressInterval;
}

} // namespace

QuestCard::QuestCard(const CardServices &services, QWidget *parent)
    : QWidget(parent)
    , _services(services)
    , _currentQuest(pickQuest(services.random))
    , _refreshSpin(this)
    , _painter(services.typeface, services.background, services.exit, services.refresh)
    , _questAnnouncement(new PaintedPart(QAccessible::Notification, this))
    , _questText(new PaintedPart(QAccessible::StaticText, this))
    , _refreshButton(new CardButton(tr("New quest"), newQuestKey, this))
    , _exitButton(new CardButton(tr("Exit"), exitKey, this))
{
    setFixedSize(Card::size);
    _refreshSpin.setDuration(spinDurationMs);
    _refreshSpin.setStartValue(_refreshAngle);
    _refreshSpin.setEndValue(_refreshAngle);
    connect(&_refreshSpin, &QVariantAnimation::valueChanged, this,
            [this] { update(CardPainter::refreshArea()); });

    // Shown anew with each new quest: that is what screen readers announce, reading the quest
    // from the text inside it. Hidden until then, so that the card's first showing is not
    // announced as a new quest besides.
    _questAnnouncement->setGeometry(Card::questBox.toRect());
    _questAnnouncement->hide();
    _questText->setGeometry(Card::questBox.toRect());
    _exitButton->setGeometry(Card::exitBox.toRect());
    _refreshButton->setGeometry(Card::refreshBox.toRect());
    _tellAssistiveTools();
    connect(_exitButton, &QAbstractButton::clicked, this, &QuestCard::_exitApp);
    connect(_refreshButton, &QAbstractButton::clicked, this, &QuestCard::_refreshQuest);
    connect(_refreshButton, &CardButton::entered, this, &QuestCard::_nudgeRefresh);
    for (QWidget *keyed : std::initializer_list<QWidget *>{this, _refreshButton, _exitButton})
        keyed->installEventFilter(this);
    // The card itself has the keyboard until Tab or an arrow picks a button, so that a stray
    // Space or Enter on a window just shown does nothing.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();

    const auto shortcut = [this](QKeySequence keys, void (QuestCard::*handler)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    shortcut(newQuestKey, &QuestCard::_refreshQuest);
    shortcut(Qt::CTRL | Qt::Key_R, &QuestCard::_refreshQuest);
    shortcut(exitKey, &QuestCard::_exitApp);
    shortcut(Qt::CTRL | Qt::Key_W, &QuestCard::_exitApp);
    shortcut(Qt::ALT | Qt::Key_F7, &QuestCard::_startKeyboardMove);
}

void QuestCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const CardButton *focused = _refreshButton->hasFocus() ? _refreshButton
                                : _exitButton->hasFocus()  ? _exitButton
                                                           : nullptr;
    _painter.paint(painter, _currentQuest, _shownRefreshAngle(),
                   _focusRingShown && focused ? QRectF(focused->geometry()) : QRectF());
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

void QuestCard::_press(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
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

void QuestCard::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Watches the card and its buttons: a key shows the focus ring, a press of the pointer hides it.
bool QuestCard::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        _showFocusRing(false);
        break;
    case QEvent::KeyPress:
        _showFocusRing(true);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        break;
    }
    return false;
}

void QuestCard::_showFocusRing(bool shown)
{
    if (std::exchange(_focusRingShown, shown) != shown)
        update();
}

void QuestCard::_nudgeRefresh()
{
    _refreshAngle += hoverNudge;
    _announceChange();
}

void QuestCard::_handlePress()
{
    const Timestamp pressTime = _services.clock.now();
    if (!_lastPressTime || !isDoublePress(*_lastPressTime, pressTime)) {
        _lastPressTime = pressTime;
        return;
    }
    // A refused drag keeps the older time.
    if (const RequestResult failure = _services.window.startDrag()) {
        reportFailure(*failure);
        return;
    }
    _lastPressTime = pressTime;
}

void QuestCard::_refreshQuest()
{
    _currentQuest = pickQuest(_services.random);
    _refreshAngle += refreshSpin;
    _tellAssistiveTools();
    _announceChange();
}

void QuestCard::_exitApp()
{
    if (const RequestResult failure = _services.window.close())
        reportFailure(*failure);
}

void QuestCard::_startKeyboardMove()
{
    if (const RequestResult failure = _services.window.startKeyboardMove())
        reportFailure(*failure);
}

// The quest on show, as assistive tools read it: the card, which has the keyboard at first,
// is described by it, so that it is read with the window. A visible card also has it announced.
void QuestCard::_tellAssistiveTools()
{
    _questText->setAccessibleName(_currentQuest);
    setAccessibleDescription(_currentQuest);
    _refreshButton->setAccessibleDescription(_currentQuest);
    if (announcesNewQuests && isVisible()) {
        // The quest's text moves into the announcement the first time: one object shows it.
        if (_questText->parentWidget() != _questAnnouncement) {
            _questText->setParent(_questAnnouncement);
            _questText->setGeometry(_questAnnouncement->rect());
            _questText->show();
        }
        _questAnnouncement->hide();
        _questAnnouncement->show();
    }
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
