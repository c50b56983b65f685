#include "cardpainter.h"

#include "boxshadow.h"
#include "cardlayout.h"
#include "picture.h"
#include "typeface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <numbers>

namespace {

const TextStyle questStyle{QStringLiteral("SeaweedScript"), Card::questWeight, Card::questPixelSize,
                           Qt::black};

// A clear layer covering `size` logical pixels at `dpr`.
QImage layer(QSizeF size, qreal dpr)
{
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// Clears what lies outside the card's rounded corners on a layer of the card's size, as an
// antialiased clip would have kept it clear.
void clipToCard(QImage &layer)
{
    QPainterPath corners;
    corners.addRect(Card::rect);
    corners.addRoundedRect(Card::rect, Card::contentRadius, Card::contentRadius);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Qt's raster engine flattens curves to about a quarter of a device pixel, which leaves the
    // corners' edge pixels up to 29 levels (of 255) off their share; flattened sixteen times
    // finer here, they are within 4.
    const qreal finer = 16 * layer.devicePixelRatio();
    painter.drawPolygon(QTransform::fromScale(1 / finer, 1 / finer)
                            .map(corners.toFillPolygon(QTransform::fromScale(finer, finer))),
                        Qt::OddEvenFill);
}

// A clear layer covering at least `reach`, from and to whole device pixels.
CardPainter::PlacedLayer alignedLayer(const QRectF &reach, qreal dpr)
{
    const QRect device = QRectF(reach.topLeft() * dpr, reach.size() * dpr).toAlignedRect();
    return {layer(QSizeF(device.size()) / dpr, dpr), QPointF(device.topLeft()) / dpr};
}

// Whether a cached layer was rendered for this device pixel ratio.
bool current(const QImage &layer, qreal dpr)
{
    return !layer.isNull() && layer.devicePixelRatio() == dpr;
}

// Dark enough to stand out from the card and from either button (at least 3:1).
const QColor focusRingColour(0x1f, 0x3a, 0x5f);

// Button pictures are cached with this clear margin, so that filtering smooths their edges
// when they are turned.
constexpr qreal buttonMargin = 1;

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
    _backdrop = layer(Card::size, dpr);
    {
        QPainter painter(&_backdrop);
        paintPicture(painter, _background, Card::rect, Fit::Cover);
    }
    clipToCard(_backdrop);
    const BoxShadow cast{QColor::fromRgbF(0, 0, 0, Card::shadowOpacity), Card::shadowOffset,
                         Card::shadowBlurRadius, Card::shadowSpread};
    castBoxShadow(_backdrop, Card::rect, Card::shadowBoxRadius, cast);
    return _backdrop;
}

const CardPainter::PlacedLayer &CardPainter::questLayer(qreal dpr, const QString &quest)
{
    if (current(_quest.image, dpr) && quest == _questText)
        return _quest;
    _questText = quest;
    const LaidOutText text = _typeface.layOut(quest, questStyle, Card::questWidth);
    _questInStandIn = text.standIn;
    _questFont = text.layout->font();
    // Glyphs of a script face reach beyond their lines; a line's height either way covers them.
    const qreal overhang = QFontMetricsF(text.layout->font()).height();
    const QRectF reach = text.layout->boundingRect()
                             .adjusted(-overhang, -overhang, overhang, overhang)
                             .translated(Card::questOrigin)
                             .intersected(Card::rect);
    _quest = alignedLayer(reach, dpr);
    {
        QPainter painter(&_quest.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(questStyle.colour);
        text.layout->draw(&painter, Card::questOrigin - _quest.topLeft);
    }
    return _quest;
}

void CardPainter::viewRebuilt()
{
    if (_questInStandIn)
        _quest = PlacedLayer();
}

const CardPainter::PlacedLayer &CardPainter::button(PlacedLayer &cache, Picture &picture,
                                                    const QRectF &box, qreal dpr)
{
    if (current(cache.image, dpr))
        return cache;
    cache =
        alignedLayer(box.adjusted(-buttonMargin, -buttonMargin, buttonMargin, buttonMargin), dpr);
    QPainter painter(&cache.image);
    // QSvgRenderer draws antialiased and filtered by itself.
    paintPicture(painter, picture, box.translated(-cache.topLeft), Fit::Contain);
    return cache;
}

void CardPainter::renderLayers(qreal dpr, const QString &quest)
{
    backdrop(dpr);
    questLayer(dpr, quest);
    button(_exitButton, _exit, Card::exitBox, dpr);
    button(_refreshButton, _refresh, Card::refreshBox, dpr);
}

void CardPainter::paint(QPainter &painter, const QString &quest, double refreshAngle,
                        const QRectF &focusBox)
{
    const qreal dpr = painter.device()->devicePixelRatioF();
    // Frames only place layers, mostly pixel for pixel: the raster engine copies those fastest
    // with neither antialiasing nor filtering asked for.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

    // Nothing is painted behind the card: the desktop shows through where the card is clear.
    // The backdrop holds the shadow and, clipped to the card's rounded corners, its background.
    painter.drawImage(Card::rect.topLeft(), backdrop(dpr));
    const PlacedLayer &questLines = questLayer(dpr, quest);
    painter.drawImage(questLines.topLeft, questLines.image);
    // The buttons lie inside the rounded clip at any rotation, so they need no clip of their own.
    const PlacedLayer &exit = button(_exitButton, _exit, Card::exitBox, dpr);
    painter.drawImage(exit.topLeft, exit.image);
    // Filtering smooths what is turned.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.save();
    rotateAbout(painter, Card::refreshBox.center(), refreshAngle);
    const PlacedLayer &refresh = button(_refreshButton, _refresh, Card::refreshBox, dpr);
    painter.drawImage(refresh.topLeft, refresh.image);
    painter.restore();

    if (!focusBox.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(focusRingColour, Card::focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal gap = Card::focusRingGap;
        painter.drawEllipse(focusBox.adjusted(-gap, -gap, gap, gap));
    }
}
