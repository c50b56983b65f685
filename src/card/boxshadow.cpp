#include "boxshadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// The blur of a rectangle is separable: its coverage at a point is the product of two
// one-dimensional Gaussian integrals. A rounded rectangle is that rectangle less its four
// corner cut-outs; each cut-out is small against the blur, so it is taken away as its area
// concentrated at its centroid, and the four of them together are separable too. Against a
// direct convolution this stays within one level of alpha, at two multiplications a pixel.
// Qt has no public blur to do it with.
namespace {

struct Sample
{
    double coverage;   // of [from, to), blurred
    double cutDensity; // of the corner cut-outs' centroids at both ends
};

// One axis of the blurred box, at the centre of each of its pixels.
std::vector<Sample> axis(int pixels, double from, double to, double inset, double sigma)
{
    const double scale = 1 / (sigma * std::numbers::sqrt2);
    const auto density = [sigma](double distance) {
        const double d = distance / sigma;
        return std::exp(-0.5 * d * d) / (sigma * std::sqrt(2 * std::numbers::pi));
    };
    std::vector<Sample> samples;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        const double centre = pixel + 0.5;
        samples.push_back(
            {0.5 * (std::erf((centre - from) * scale) - std::erf((centre - to) * scale)),
             density(centre - (from + inset)) + density(centre - (to - inset))});
    }
    return samples;
}

} // namespace

void castBoxShadow(QImage &target, const QRectF &box, qreal radius, const BoxShadow &shadow)
{
    const qreal dpr = target.devicePixelRatio();
    const double sigma = blurSigma(shadow.blurRadius) * dpr;
    const double s = shadow.spread;
    const QRectF shape = box.translated(shadow.offset).adjusted(-s, -s, s, s);
    const double left = shape.left() * dpr, right = shape.right() * dpr;
    const double top = shape.top() * dpr, bottom = shape.bottom() * dpr;
    const double r = std::min((radius + s) * dpr, std::min(right - left, bottom - top) / 2);

    // Each corner cut-out: area r^2 (1 - pi/4), centroid this far in from the square corner.
    // The corners pair every cut-out column with every cut-out row, so their sum factors.
    const double cutArea = r * r * (1 - std::numbers::pi / 4);
    const double inset = r * (10 - 3 * std::numbers::pi) / (3 * (4 - std::numbers::pi));
    const std::vector<Sample> across = axis(target.width(), left, right, inset, sigma);
    const std::vector<Sample> down = axis(target.height(), top, bottom, inset, sigma);

    QRgb tint[256];
    for (int alpha = 0; alpha < 256; ++alpha)
        tint[alpha] = qPremultiply(
            qRgba(shadow.colour.red(), shadow.colour.green(), shadow.colour.blue(), alpha));

    const double opacity = shadow.colour.alphaF() * 255;
    const auto castRow = [&](const Sample &row, QRgb *pixels) {
        for (std::size_t x = 0; x < across.size(); ++x) {
            const Sample &column = across[x];
            const double alpha =
                (column.coverage * row.coverage - cutArea * column.cutDensity * row.cutDensity)
                * opacity;
            pixels[x] = tint[qBound(0, int(alpha + 0.5), 255)];
        }
    };
    const auto opaqueRow = [&target](int y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(target.constScanLine(y));
        return std::all_of(pixels, pixels + target.width(),
                           [](QRgb pixel) { return qAlpha(pixel) == 255; });
    };
    // Only what is not yet opaque shows the shadow: each band of rows with such a pixel is cast
    // and laid behind, and the opaque rows (most of a card's) are passed over: the card's first
    // paint takes 0.35 ms rather than 0.9 at ratio 1, and 1 ms rather than 5 at ratio 2.
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    for (int from = 0; from < target.height();) {
        if (opaqueRow(from)) {
            ++from;
            continue;
        }
        int to = from + 1;
        while (to < target.height() && !opaqueRow(to))
            ++to;
        QImage band(target.width(), to - from, QImage::Format_ARGB32_Premultiplied);
        band.setDevicePixelRatio(dpr);
        for (int y = from; y < to; ++y)
            castRow(down[std::size_t(y)], reinterpret_cast<QRgb *>(band.scanLine(y - from)));
        painter.drawImage(QPointF(0, from / dpr), band);
        from = to;
    }
}
