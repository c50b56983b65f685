#include "boxshadow.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

std::vector<float> gaussianKernel(int halfWidth, qreal sigma)
{
    std::vector<float> kernel(std::size_t(2 * halfWidth + 1));
    double sum = 0;
    for (int i = -halfWidth; i <= halfWidth; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[std::size_t(i + halfWidth)] = float(weight);
        sum += weight;
    }
    for (float &weight : kernel)
        weight = float(weight / sum);
    return kernel;
}

} // namespace

QImage renderBoxShadow(const QRectF &box, qreal radius, const BoxShadow &shadow, QSize canvas,
                       qreal dpr)
{
    const QSize out = (QSizeF(canvas) * dpr).toSize();
    const qreal sigma = blurSigma(shadow.blurRadius) * dpr;
    const int margin = int(std::ceil(3 * sigma));

    // The shape's coverage, over the canvas plus as much as the blur reaches into it.
    QImage mask(out.width() + 2 * margin, out.height() + 2 * margin, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainterPath shape;
        const qreal s = shadow.spread;
        shape.addRoundedRect(box.translated(shadow.offset).adjusted(-s, -s, s, s), radius + s,
                             radius + s);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(margin, margin);
        painter.scale(dpr, dpr);
        painter.fillPath(shape, Qt::black);
    }

    const std::vector<float> kernel = gaussianKernel(margin, sigma);
    const int taps = int(kernel.size());

    // Horizontal pass, into canvas columns. Most mask rows repeat the one above: reuse them.
    std::vector<float> rows(std::size_t(mask.height()) * std::size_t(out.width()));
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *in = mask.constScanLine(y);
        float *row = &rows[std::size_t(y) * std::size_t(out.width())];
        if (y > 0 && std::memcmp(in, mask.constScanLine(y - 1), std::size_t(mask.width())) == 0) {
            std::memcpy(row, row - out.width(), sizeof(float) * std::size_t(out.width()));
            continue;
        }
        for (int x = 0; x < out.width(); ++x) {
            float sum = 0;
            for (int k = 0; k < taps; ++k)
                sum += kernel[std::size_t(k)] * float(in[x + k]);
            row[x] = sum;
        }
    }

    // Vertical pass, then tint.
    QImage result(out, QImage::Format_ARGB32_Premultiplied);
    std::vector<float> column(std::size_t(out.width()));
    const float opacity = float(shadow.color.alphaF());
    for (int y = 0; y < out.height(); ++y) {
        std::fill(column.begin(), column.end(), 0.0f);
        for (int k = 0; k < taps; ++k) {
            const float weight = kernel[std::size_t(k)];
            const float *row = &rows[std::size_t(y + k) * std::size_t(out.width())];
            for (int x = 0; x < out.width(); ++x)
                column[std::size_t(x)] += weight * row[x];
        }
        auto *pixels = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int alpha = qBound(0, int(std::lround(column[std::size_t(x)] * opacity)), 255);
            pixels[x] = qPremultiply(
                qRgba(shadow.color.red(), shadow.color.green(), shadow.color.blue(), alpha));
        }
    }
    result.setDevicePixelRatio(dpr);
    return result;
}
