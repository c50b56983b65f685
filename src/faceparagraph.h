#pragma once

#include "paragraph.h"

#include <QRgb>

#include <memory>
#include <vector>

class FontFace;
struct TextStyle;

// Left-to-right text set in a face of the program's own. Lines break where the text allows, or
// anywhere in a word too long for the column; each line is centred, and spaces at its end take
// no room.
class FaceParagraph final : public Paragraph
{
public:
    FaceParagraph(std::shared_ptr<FontFace> face, const QString &text, const TextStyle &style,
                  qreal width);

    QString faceName() const override;
    bool standIn() const override { return false; }
    QRectF reach() const override { return _reach; }
    void draw(QImage &target, QPointF origin) const override;

private:
    struct Placed
    {
        unsigned glyph;
        QPointF pen; // on its baseline, from the column's top-left corner
    };

    std::shared_ptr<FontFace> _face;
    qreal _pixelSize;
    QRgb _colour;
    std::vector<Placed> _glyphs;
    QRectF _reach;
};
