#include "cardpainter.h"

#include "boxshadow.h"
#include "cardlayout.h"
#include "picture.h"
#include "typeface.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <numbers>

namespace {

const QString questFamily = QStringLiteral("SeaweedScript");

QPainterPath contentClip()
{
    QPainterPath content;
    content.addRoundedRect(Card::rect, Card::contentRadius, Card::contentRadius);
    return content;
}

// A clear layer covering `size` logical pixels at `dpr`.
QImage layer(QSizeF size, qreal dpr)
{
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// Whether a cached layer was rendered for this device pixel ratio.
bool current(const QImage &layer, qreal dpr)
{
    return !layer.isNull() && layer.devicePixelRatio() == dpr;
}

void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Button pictures are cached with this clear margin, so that filtering smooths their edges
// when they are turned.
constexpr qreal buttonMargin = 1;

// Lays the quest out in its column, every line centred; long words break rather than overflow.
void layOut(QTextLayout &layout)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(Card::questWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

void rotateAbout(QPainter &painter, QPointF centre, double radians)
{
    painter.translate(centre);
    painter.rotate(radians * 180 / std::numbers::pi);
    painter.translate(-centre);
}

} // namespace

CardPainter::CardPainter(Typeface &typeface, Picture &background, Picture &exit, Picture &refresh)
    : _typeface(typeface)
    , _background(background)
    , _exit(exit)
    , _refresh(refresh)
{}

QRect CardPainter::refreshArea()
{
    const qreal reach = (std::numbers::sqrt2 - 1) / 2 * Card::refreshSide + 1;
    return Card::refreshBox.adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

const QImage &CardPainter::backdrop(qreal dpr)
{
    if (current(_backdrop, dpr))
        return _backdrop;
    const BoxShadow cast{QColor::fromRgbF(0, 0, 0, Card::shadowOpacity), Card::shadowOffset,
                         Card::shadowBlurRadius, Card::shadowSpread};
    _backdrop = renderBoxShadow(Card::rect, Card::shadowBoxRadius, cast, Card::size, dpr);
    QPainter painter(&_backdrop);
    prepare(painter);
    painter.setClipPath(contentClip());
    paintPicture(painter, _background, Card::rect, Fit::Cover);
    return _backdrop;
}

const QImage &CardPainter::questLayer(qreal dpr, const QString &quest, const QFont &font)
{
    if (current(_quest, dpr) && quest == _questText && font == _questFont)
        return _quest;
    _questText = quest;
    _questFont = font;
    QTextLayout layout(quest, font);
    layOut(layout);
    const QRectF lines = layout.boundingRect().translated(Card::questOrigin);
    // Room for glyphs that reach beyond their line, as handwriting does; nothing shows below
    // the card.
    const qreal overhang = QFontMetricsF(font).height();
    _quest = layer(
        QSizeF(Card::rect.width(), std::min(lines.bottom() + overhang, Card::rect.height())), dpr);
    QPainter painter(&_quest);
    prepare(painter);
    painter.setClipPath(contentClip());
    painter.setPen(Qt::black);
    layout.draw(&painter, Card::questOrigin);
    return _quest;
}

const QImage &CardPainter::button(QImage &cache, Picture &picture, const QRectF &box, qreal dpr)
{
    if (current(cache, dpr))
        return cache;
    cache = layer(box.size() + 2 * QSizeF(buttonMargin, buttonMargin), dpr);
    QPainter painter(&cache);
    prepare(painter);
    paintPicture(painter, picture, QRectF(QPointF(buttonMargin, buttonMargin), box.size()),
                 Fit::Contain);
    return cache;
}

void CardPainter::paint(QPainter &painter, const QString &quest, double refreshAngle)
{
    const qreal dpr = painter.device()->devicePixelRatioF();
    // Frames only place layers. Filtering smooths what is turned; antialiasing would add
    // nothing but cost.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF margin(buttonMargin, buttonMargin);

    // Nothing is painted behind the card: the desktop shows through where the card is clear.
    // The backdrop holds the shadow and, clipped to the card's rounded corners, its background.
    painter.drawImage(Card::rect.topLeft(), backdrop(dpr));
    painter.drawImage(
        Card::rect.topLeft(),
        questLayer(dpr, quest,
                   _typeface.font(questFamily, Card::questWeight, Card::questPixelSize)));
    // The buttons lie inside the rounded clip at any rotation, so they need no clip of their own.
    painter.drawImage(Card::exitBox.topLeft() - margin,
                      button(_exitButton, _exit, Card::exitBox, dpr));
    rotateAbout(painter, Card::refreshBox.center(), refreshAngle);
    painter.drawImage(Card::refreshBox.topLeft() - margin,
                      button(_refreshButton, _refresh, Card::refreshBox, dpr));
}
