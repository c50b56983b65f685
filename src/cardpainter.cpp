#include "cardpainter.h"

#include "boxshadow.h"
#include "cardlayout.h"
#include "picture.h"
#include "typeface.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <numbers>

namespace {

const QString questFamily = QStringLiteral("SeaweedScript");

// Lays the quest out in its column, every line centred; long words break rather than overflow.
void paintQuest(QPainter &painter, const QString &quest, const QFont &font)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(quest, font, painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(Card::questWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    painter.setPen(Qt::black);
    layout.draw(&painter, Card::questOrigin);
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

const QImage &CardPainter::shadow(qreal dpr)
{
    if (_shadow.isNull() || _shadow.devicePixelRatio() != dpr) {
        const BoxShadow cast{QColor::fromRgbF(0, 0, 0, Card::shadowOpacity), Card::shadowOffset,
                             Card::shadowBlurRadius, Card::shadowSpread};
        _shadow = renderBoxShadow(Card::rect, Card::shadowBoxRadius, cast, Card::size, dpr);
    }
    return _shadow;
}

void CardPainter::paint(QPainter &painter, const QString &quest, double refreshAngle)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Nothing is painted behind the card: the desktop shows through where the card is clear.
    painter.drawImage(Card::rect.topLeft(), shadow(painter.device()->devicePixelRatioF()));

    QPainterPath content;
    content.addRoundedRect(Card::rect, Card::contentRadius, Card::contentRadius);
    painter.setClipPath(content);

    paintPicture(painter, _background, Card::rect, Fit::Cover);
    paintQuest(painter, quest,
               _typeface.font(questFamily, Card::questWeight, Card::questPixelSize));
    paintPicture(painter, _exit, Card::exitBox, Fit::Contain);
    rotateAbout(painter, Card::refreshBox.center(), refreshAngle);
    paintPicture(painter, _refresh, Card::refreshBox, Fit::Contain);
}
