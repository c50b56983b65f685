/*
 * Breaks the text into lines once, in the constructor, and later draws that finished layout at
 * whatever origin the caller gives. The measurements come from the same layout, so they match what
 * is drawn.
 */
#include "toolkitparagraph.h"

#include "typeface.h"

#include <QFontInfo>
#include <QPainter>

namespace {

QFont fontFor(const TextStyle &style)
{
    QFont font(style.family);
    font.setWeight(QFont::Weight(style.weight));
    font.setPixelSize(style.pixelSize);
    return font;
}

} // namespace

ToolkitParagraph::ToolkitParagraph(const QString &text, const TextStyle &style, qreal width)
    : _layout(text, fontFor(style))
    , _colour(style.colour)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    _layout.setTextOption(option);
    _layout.beginLayout();
    qreal y = 0;
    // createLine() returns an invalid line when the text is used up. The width has to be set
    // first: it decides how much text the line takes, and so its height and where the next line
    // starts.
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    _layout.endLayout();
}

QString ToolkitParagraph::faceName() const
{
    return QFontInfo(_layout.font()).family();
}

QRectF ToolkitParagraph::reach() const
{
    // Glyphs may reach beyond their lines by up to a line's height.
    const qreal overhang = QFontMetricsF(_layout.font()).height();
    // Relative to the layout's own origin; the origin passed to draw() is not included.
    return _layout.boundingRect().adjusted(-overhang, -overhang, overhang, overhang);
}

void ToolkitParagraph::draw(QImage &target, QPointF origin) const
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(_colour);
    _layout.draw(&painter, origin);
}
