#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

// Where everything on the quest card sits, in logical pixels with the origin at the card's
// top-left corner. The card fills the window.
namespace Card {

inline constexpr QSize size{400, 400};
inline constexpr QRectF rect{QPointF(0, 0), QSizeF(size)};

// The card's content is clipped to this corner radius; the shadow shows outside it.
inline constexpr qreal contentRadius = 24;

// A box the size of the card, with no fill, casts the shadow.
inline constexpr qreal shadowBoxRadius = 4;
inline constexpr QPointF shadowOffset{0, 6};
inline constexpr qreal shadowSpread = 2;
inline constexpr qreal shadowBlurRadius = 20;
inline constexpr qreal shadowOpacity = 0.2;

inline constexpr qreal questInset = 30;
inline constexpr qreal questTop = 50;
inline constexpr qreal questWidth = rect.width() - 2 * questInset;
inline constexpr QPointF questOrigin{questInset, questTop};
inline constexpr int questPixelSize = 20;
inline constexpr int questWeight = 500;

// The button row is anchored to the bottom-right corner: exit, a gap, then refresh.
inline constexpr qreal buttonRowMargin = 15;
inline constexpr qreal exitSide = 40;
inline constexpr qreal buttonGap = 10;
inline constexpr qreal refreshSide = 60;
inline constexpr QRectF refreshBox{rect.right() - buttonRowMargin - refreshSide,
                                   rect.bottom() - buttonRowMargin - refreshSide, refreshSide,
                                   refreshSide};
inline constexpr QRectF exitBox{refreshBox.left() - buttonGap - exitSide,
                                refreshBox.center().y() - exitSide / 2, exitSide, exitSide};

// Where the quest may run: its column, down to the button row.
inline constexpr QRectF questBox{questOrigin, QSizeF(questWidth, refreshBox.top() - questTop)};

// The keyboard focus ring circles the focused button this far outside its box.
inline constexpr qreal focusRingGap = 4;
inline constexpr qreal focusRingWidth = 2.5;

} // namespace Card
