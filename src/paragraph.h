#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QImage;

// Text set in lines within a column, ready to draw.
class Paragraph
{
public:
    virtual ~Paragraph() = default;

    // The name of the face the text is set in.
    virtual QString faceName() const = 0;
    // Whether the face is a stand-in for the one asked for.
    virtual bool standIn() const = 0;
    // Where the ink can fall, in logical pixels from the column's top-left corner.
    virtual QRectF reach() const = 0;
    // Draws the text with the column's top-left corner at `origin`, in logical pixels of
    // `target`.
    virtual void draw(QImage &target, QPointF origin) const = 0;
};
