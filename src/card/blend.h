#pragma once

#include <QRgb>

// Compositing of premultiplied ARGB pixels, for the layers painted without a QPainter.
namespace Blend {

inline uint scaledChannel(uint channel, uint coverage)
{
    return (channel * coverage + 127) / 255;
}

// `pixel` at `coverage` out of 255.
inline QRgb scaled(QRgb pixel, uint coverage)
{
    return qRgba(
        int(scaledChannel(qRed(pixel), coverage)), int(scaledChannel(qGreen(pixel), coverage)),
        int(scaledChannel(qBlue(pixel), coverage)), int(scaledChannel(qAlpha(pixel), coverage)));
}

// `top` laid over `under`. Premultiplied channels never carry into each other here.
inline QRgb over(QRgb top, QRgb under)
{
    return top + scaled(under, 255 - uint(qAlpha(top)));
}

} // namespace Blend
