#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

struct BoxShadow
{
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;
    qreal spread = 0;
};

// The Gaussian standard deviation that a blur radius stands for.
constexpr qreal blurSigma(qreal blurRadius)
{
    return 0.57735 * blurRadius + 0.5;
}

// Renders the shadow cast by a rounded box, as far as it falls inside a canvas of `canvas`
// logical pixels, at `dpr` device pixels per logical pixel.
QImage renderBoxShadow(const QRectF &box, qreal radius, const BoxShadow &shadow, QSize canvas,
                       qreal dpr);
