/*
 * Scales a picture evenly to a box, centres it there and draws it, restoring the painter's state
 * afterwards.
 */
#include "picture.h"

#include <QPainter>

#include <algorithm>

QRectF fittedRect(const QSizeF &natural, const QRectF &box, Fit fit)
{
    if (natural.isEmpty() || box.isEmpty())
        return {};
    const qreal scaleX = box.width() / natural.width();
    const qreal scaleY = box.height() / natural.height();
    // A 200x100 picture in a 100x100 box gives scales 0.5 and 1: Cover takes 1 and overflows
    // sideways, Contain takes 0.5 and leaves room above and below.
    const qreal scale = fit == Fit::Cover ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    QRectF fitted(QPointF(), natural * scale);
    fitted.moveCenter(box.center());
    return fitted;
}

void paintPicture(QPainter &painter, Picture &picture, const QRectF &box, Fit fit)
{
    const QRectF target = fittedRect(picture.size(), box, fit);
    if (target.isEmpty())
        return;
    painter.save();
    if (fit == Fit::Cover)
        painter.setClipRect(box, Qt::IntersectClip);
    picture.render(painter, target);
    painter.restore();
}
