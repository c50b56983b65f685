#include "boxshadow.h"

#include "blend.h"

#include <cmath>
#include <numbers>
#include <vector>

// The blur of a rectangle is separable: its coverage at a point is the product of two
// one-dimensional Gaussian integrals. A rounded rectangle is that rectangle less its four
// corner cut-outs; each cut-out is small against the blur, so it is taken away as its area
// concentrated at its centroid, and the four of them together are separable too. Against a
// direct convolution this stays within one level of alpha, at two multiplications a pixel.
namespace {

// Coverage of [from, to) blurred with `sigma`, sampled at the centre of each pixel.
std::vector<double> blurredSpan(int pixels, double from, double to, double sigma)
{
    std::vector<double> coverage(std::size_t(pixels), 0.0);
    const double scale = 1 / (sigma * std::numbers::sqrt2);
    for (int i = 0; i < pixels; ++i) {
        const double centre = i + 0.5;
        coverage[std::size_t(i)] =
            0.5 * (std::erf((centre - from) * scale) - std::erf((centre - to) * scale));
    }
    return coverage;
}

std::vector<double> gaussian(int pixels, double mean, double sigma)
{
    std::vector<double> density(std::size_t(pixels), 0.0);
    const double norm = 1 / (sigma * std::sqrt(2 * std::numbers::pi));
    for (int i = 0; i < pixels; ++i) {
        const double d = (i + 0.5 - mean) / sigma;
        density[std::size_t(i)] = norm * std::exp(-0.5 * d * d);
    }
    return density;
}

} // namespace

void castBoxShadow(QImage &target, const QRectF &box, qreal radius, const BoxShadow &shadow)
{
    const qreal dpr = target.devicePixelRatio();
    const QSize out = target.size();
    const double sigma = blurSigma(shadow.blurRadius) * dpr;
    const double s = shadow.spread;
    const QRectF shape = box.translated(shadow.offset).adjusted(-s, -s, s, s);
    const double left = shape.left() * dpr, right = shape.right() * dpr;
    const double top = shape.top() * dpr, bottom = shape.bottom() * dpr;
    const double r = std::min((radius + s) * dpr, std::min(right - left, bottom - top) / 2);

    const std::vector<double> across = blurredSpan(out.width(), left, right, sigma);
    const std::vector<double> down = blurredSpan(out.height(), top, bottom, sigma);

    // Each corner cut-out: area r^2 (1 - pi/4), centroid this far in from the square corner.
    // The corners pair every cut-out column with every cut-out row, so their sum factors.
    const double cutArea = r * r * (1 - std::numbers::pi / 4);
    const double inset = r * (10 - 3 * std::numbers::pi) / (3 * (4 - std::numbers::pi));
    std::vector<double> cutAcross = gaussian(out.width(), left + inset, sigma);
    for (int x = 0; const double density : gaussian(out.width(), right - inset, sigma))
        cutAcross[std::size_t(x++)] += density;
    std::vector<double> cutDown = gaussian(out.height(), top + inset, sigma);
    for (int y = 0; const double density : gaussian(out.height(), bottom - inset, sigma))
        cutDown[std::size_t(y++)] += density;

    QRgb tint[256];
    for (int alpha = 0; alpha < 256; ++alpha)
        tint[alpha] = qPremultiply(
            qRgba(shadow.color.red(), shadow.color.green(), shadow.color.blue(), alpha));

    const double opacity = shadow.color.alphaF() * 255;
    for (int y = 0; y < out.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(target.scanLine(y));
        const double rowCoverage = down[std::size_t(y)] * opacity;
        const double rowCut = cutArea * cutDown[std::size_t(y)] * opacity;
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(pixels[x]) == 255)
                continue;
            const double alpha =
                across[std::size_t(x)] * rowCoverage - cutAcross[std::size_t(x)] * rowCut;
            pixels[x] = Blend::over(pixels[x], tint[qBound(0, int(alpha + 0.5), 255)]);
        }
    }
}
