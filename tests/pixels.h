/*
 * Helpers for tests that paint into an image and check single pixels. clearImage() makes the
 * canvas, and COMPARE_PIXEL reads a point through pixelAt() and compares it through near().
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QTest>

// A clear premultiplied ARGB image of `size` logical pixels at `dpr`.
inline QImage clearImage(QSize size, qreal dpr = 1)
{
    // The size is in device pixels: 100 by 50 at a ratio of 1.5 gives 150 by 75.
    QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised memory.
    image.fill(Qt::transparent);
    return image;
}

// Pixel checks with room for antialiasing and filtering.
inline bool near(QColor actual, QColor expected, int fuzz = 8)
{
    // The limit is inclusive and holds for each channel alone: with a fuzz of 8, red 200 matches
    // 208 but not 209.
    return std::abs(actual.red() - expected.red()) <= fuzz
           && std::abs(actual.green() - expected.green()) <= fuzz
           && std::abs(actual.blue() - expected.blue()) <= fuzz
           && std::abs(actual.alpha() - expected.alpha()) <= fuzz;
}

// The straight (not premultiplied) colour of a pixel: QImage unpremultiplies it.
inline QColor pixelAt(const QImage &image, QPoint point)
{
    return image.pixelColor(point);
}

// A macro, so that a failure is reported at the caller's line and QVERIFY2 returns from the test
// function itself. It evaluates `point` and `expected` more than once.
#define COMPARE_PIXEL(image, point, expected)                                                      \
    do {                                                                                           \
        const QColor actual_ = pixelAt(image, point);                                              \
        QVERIFY2(near(actual_, expected),                                                          \
                 qPrintable(QStringLiteral("%1,%2 is %3, expected %4")                             \
                                .arg(point.x())                                                    \
                                .arg(point.y())                                                    \
                                .arg(actual_.name(QColor::HexArgb))                                \
                                .arg(QColor(expected).name(QColor::HexArgb))));                    \
    } while (false)
