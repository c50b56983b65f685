#include "roundedcorners.h"

#include "blend.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Columns each pixel is split into to measure its area inside the circle.
constexpr int slices = 16;

// How much of the pixel at (x, y), counted from the corner of a square of side `r` that holds
// a quarter circle about its far corner, lies inside that circle: 0 to 255.
uint inside(int x, int y, double r)
{
    // Most pixels lie wholly on one side of the arc: compare their farthest and nearest
    // corners with it.
    const auto within = [r](double dx, double dy) { return dx * dx + dy * dy <= r * r; };
    if (within(r - x, r - y))
        return 255;
    if (!within(std::max(r - x - 1, 0.0), std::max(r - y - 1, 0.0)))
        return 0;
    double area = 0;
    for (int slice = 0; slice < slices; ++slice) {
        const double across = r - (x + (slice + 0.5) / slices);
        const double reach = std::sqrt(std::max(r * r - across * across, 0.0));
        // The circle spans rows [r - reach, r + reach]; the pixel spans [y, y + 1].
        area += std::clamp(std::min(y + 1.0, r + reach) - std::max(double(y), r - reach), 0.0, 1.0);
    }
    return uint(std::lround(area / slices * 255));
}

} // namespace

void roundCorners(QImage &layer, const QRectF &rect, qreal radius)
{
    const qreal dpr = layer.devicePixelRatio();
    const double r = radius * dpr;
    const int side = int(std::ceil(r));
    const QRect device = QRectF(rect.topLeft() * dpr, rect.size() * dpr).toRect();
    uchar *const bits = layer.bits();
    const QRect bounds = layer.rect();
    const qsizetype stride = layer.bytesPerLine();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const uint coverage = inside(x, y, r);
            if (coverage == 255)
                continue;
            const QPoint mirrored[] = {{device.left() + x, device.top() + y},
                                       {device.right() - x, device.top() + y},
                                       {device.left() + x, device.bottom() - y},
                                       {device.right() - x, device.bottom() - y}};
            for (const QPoint at : mirrored) {
                if (!bounds.contains(at))
                    continue;
                auto *pixel = reinterpret_cast<QRgb *>(bits + at.y() * stride) + at.x();
                *pixel = Blend::scaled(*pixel, coverage);
            }
        }
    }
}
