#include "boxshadow.h"

#include "blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

// The blur of a rectangle is separable: its coverage at a point is the product of two
// one-dimensional Gaussian integrals. A rounded rectangle is that rectangle less its four
// corner cut-outs; each cut-out is small against the blur, so it is taken away as its area
// concentrated at its centroid, and the four of them together are separable too. Against a
// direct convolution this stays within one level of alpha, at two multiplications a pixel.
namespace {

// One axis of the blurred box, worked out only at the pixels asked for.
class Axis
{
public:
    struct Sample
    {
        double coverage;   // of [from, to), blurred
        double cutDensity; // of the corner cut-outs' centroids at both ends
    };

    Axis(int pixels, double from, double to, double inset, double sigma)
        : _from(from)
        , _to(to)
        , _inset(inset)
        , _sigma(sigma)
        , _samples(std::size_t(pixels))
    {}

    const Sample &at(int pixel)
    {
        std::optional<Sample> &sample = _samples[std::size_t(pixel)];
        if (!sample) {
            const double centre = pixel + 0.5;
            const double scale = 1 / (_sigma * std::numbers::sqrt2);
            sample = Sample{
                0.5 * (std::erf((centre - _from) * scale) - std::erf((centre - _to) * scale)),
                density(centre - (_from + _inset)) + density(centre - (_to - _inset))};
        }
        return *sample;
    }

private:
    double density(double distance) const
    {
        const double d = distance / _sigma;
        return std::exp(-0.5 * d * d) / (_sigma * std::sqrt(2 * std::numbers::pi));
    }

    double _from, _to, _inset, _sigma;
    std::vector<std::optional<Sample>> _samples;
};

// Whether `count` pixels from `pixels` on are all opaque. Independent 64-bit chains keep the
// scan near the speed of memory.
bool allOpaque(const QRgb *pixels, int count)
{
    quint64 a = ~0ull, b = ~0ull, c = ~0ull, d = ~0ull;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        quint64 words[4];
        std::memcpy(words, pixels + i, sizeof words);
        a &= words[0];
        b &= words[1];
        c &= words[2];
        d &= words[3];
    }
    const quint64 all = a & b & c & d;
    QRgb rest = QRgb(all) & QRgb(all >> 32);
    for (; i < count; ++i)
        rest &= pixels[i];
    return qAlpha(rest) == 255;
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
    Axis across(target.width(), left, right, inset, sigma);
    Axis down(target.height(), top, bottom, inset, sigma);

    QRgb tint[256];
    for (int alpha = 0; alpha < 256; ++alpha)
        tint[alpha] = qPremultiply(
            qRgba(shadow.colour.red(), shadow.colour.green(), shadow.colour.blue(), alpha));

    const double opacity = shadow.colour.alphaF() * 255;
    uchar *const bits = target.bits();
    const int width = target.width();
    const int height = target.height();
    const qsizetype stride = target.bytesPerLine();
    constexpr int run = 8;
    for (int y = 0; y < height; ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(bits + y * stride);
        if (allOpaque(pixels, width))
            continue;
        for (int x = 0; x < width; ++x) {
            if (x % run == 0 && allOpaque(pixels + x, std::min(run, width - x))) {
                x += run - 1;
                continue;
            }
            if (qAlpha(pixels[x]) == 255)
                continue;
            const Axis::Sample &row = down.at(y);
            const Axis::Sample &column = across.at(x);
            const double alpha =
                (column.coverage * row.coverage - cutArea * column.cutDensity * row.cutDensity)
                * opacity;
            pixels[x] = Blend::over(pixels[x], tint[qBound(0, int(alpha + 0.5), 255)]);
        }
    }
}
