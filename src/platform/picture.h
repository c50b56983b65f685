#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

// How a picture fills a box; both keep the aspect ratio and centre the picture.
enum class Fit {
    Cover,   // fills the box, cropping what overflows
    Contain, // fits inside the box
};

// Where a picture of `natural` size lands in `box`.
QRectF fittedRect(const QSizeF &natural, const QRectF &box, Fit fit);

// A picture the card draws. Loading and caching are the implementation's business.
class Picture
{
public:
    virtual ~Picture() = default;

    // The picture's natural size; empty when it cannot be read or parsed.
    virtual QSizeF size() = 0;
    // Draws the whole picture stretched into `target`.
    virtual void render(QPainter &painter, const QRectF &target) = 0;
};

// Draws `picture` into `box` as `fit` says. Draws nothing for an unusable picture.
void paintPicture(QPainter &painter, Picture &picture, const QRectF &box, Fit fit);
