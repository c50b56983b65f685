#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

struct BoxShadow
{
    QColor colour;
    QPointF offset;
    qreal blurRadius = 0;
    qreal spread = 0;
};

// The Gaussian standard deviation that a blur radius stands for.
constexpr qreal blurSigma(qreal blurRadius)
{
    return 0.57735 * blurRadius + 0.5;
}

// Paints the shadow cast by a rounded box behind what `target` (premultiplied ARGB) already
// holds.
void castBoxShadow(QImage &target, const QRectF &box, qreal radius, const BoxShadow &shadow);
