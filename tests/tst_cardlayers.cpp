#include "boxshadow.h"
#include "pixels.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const BoxShadow cast{QColor::fromRgbF(0, 0, 0, 0.2), QPointF(0, 6), 20, 2};
const QRectF box(40, 40, 120, 120);
constexpr qreal boxRadius = 4;
constexpr QSize canvas(200, 200);

// The shadow's alpha worked out the long way: the spread and offset box rasterised, then
// blurred with a sampled Gaussian of deviation `sigma`, along rows and then along columns.
std::vector<double> convolvedShadow(const BoxShadow &cast, qreal boxRadius, double sigma)
{
    QImage mask = clearImage(canvas);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal s = cast.spread;
        painter.drawRoundedRect(box.translated(cast.offset).adjusted(-s, -s, s, s), boxRadius + s,
                                boxRadius + s);
    }
    const int w = canvas.width(), h = canvas.height();
    const int reach = int(std::ceil(4 * sigma));
    std::vector<double> kernel;
    for (int d = -reach; d <= reach; ++d)
        kernel.push_back(std::exp(-0.5 * d * d / (sigma * sigma)));
    double sum = 0;
    for (double k : kernel)
        sum += k;
    for (double &k : kernel)
        k /= sum;

    std::vector<double> rows(std::size_t(w * h), 0), blurred(std::size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int d = -reach; d <= reach; ++d)
                if (x + d >= 0 && x + d < w)
                    rows[std::size_t(y * w + x)] +=
                        kernel[std::size_t(d + reach)] * qAlpha(mask.pixel(x + d, y)) / 255.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int d = -reach; d <= reach; ++d)
                if (y + d >= 0 && y + d < h)
                    blurred[std::size_t(y * w + x)] +=
                        kernel[std::size_t(d + reach)] * rows[std::size_t((y + d) * w + x)];
    for (double &alpha : blurred)
        alpha *= cast.colour.alphaF() * 255;
    return blurred;
}

// Walks the size of the first image, so the second must be at least as large.
int maxAlphaDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
    return worst;
}

} // namespace

class TestCardLayers : public QObject
{
    Q_OBJECT

private slots:
    void shadowMatchesADirectBlur_data();
    void shadowMatchesADirectBlur();
    void shadowGoesBehindWhatIsThere();
    void shadowKeepsItsSizeAtTwiceTheRatio();
    void shadowFillsEachPixelNotYetOpaque();
    void shadowCornersRoundNoMoreThanHalfTheBox_data();
    void shadowCornersRoundNoMoreThanHalfTheBox();
};

void TestCardLayers::shadowMatchesADirectBlur_data()
{
    QTest::addColumn<BoxShadow>("shadow");
    QTest::addColumn<qreal>("radius");
    // The Gaussian a blur radius stands for, as CSS and Flutter have it: 0.57735 r + 0.5.
    QTest::addColumn<double>("sigma");

    QTest::newRow("as the card casts it") << cast << boxRadius << 12.047;
    // Where the rounded corners' share of the shadow is many levels, not a fraction of one.
    QTest::newRow("opaque, round corners")
        << BoxShadow{QColor(Qt::black), QPointF(0, 6), 20, 2} << qreal(12) << 12.047;
    QTest::newRow("a shorter blur")
        << BoxShadow{QColor(Qt::black), QPointF(0, 6), 8, 2} << boxRadius << 5.1188;
}

void TestCardLayers::shadowMatchesADirectBlur()
{
    QFETCH(BoxShadow, shadow);
    QFETCH(qreal, radius);
    QFETCH(double, sigma);

    QImage image = clearImage(canvas);
    castBoxShadow(image, box, radius, shadow);
    const std::vector<double> expected = convolvedShadow(shadow, radius, sigma);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QCOMPARE(pixel & 0xffffff, 0u);
            const double want = expected[std::size_t(y * canvas.width() + x)];
            // Clear where the shadow is under a quarter of a level: no faint tint all over.
            QVERIFY2(std::abs(qAlpha(pixel) - want) <= 1.5 && (want >= 0.25 || qAlpha(pixel) == 0),
                     qPrintable(QStringLiteral("%1,%2 is %3, expected %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(qAlpha(pixel))
                                    .arg(want)));
        }
    }
}

// Opaque pixels keep their colour; the shadow shows through the others as if painted first.
void TestCardLayers::shadowGoesBehindWhatIsThere()
{
    QImage shadowOnly = clearImage(canvas);
    castBoxShadow(shadowOnly, box, boxRadius, cast);

    QImage content = clearImage(canvas);
    {
        QPainter painter(&content);
        painter.fillRect(QRect(60, 60, 40, 40), Qt::red);
        painter.fillRect(QRect(100, 150, 40, 40), QColor(0, 0, 255, 128));
        // Short opaque runs: the pixels beside them are shaded still.
        painter.fillRect(QRect(8, 120, 8, 20), Qt::green);
        painter.fillRect(QRect(33, 96, 7, 8), Qt::green);
    }
    QImage image = content;
    castBoxShadow(image, box, boxRadius, cast);

    QImage expected = shadowOnly;
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, content);
    }
    QCOMPARE(image.pixel(80, 80), QColor(Qt::red).rgb());
    QVERIFY(qAlpha(image.pixel(120, 170)) > 128);
    QVERIFY(maxAlphaDifference(image, expected) <= 1);
    for (const QPoint point : {QPoint(120, 170), QPoint(10, 10), QPoint(100, 190)})
        for (const int shift : {0, 8, 16, 24})
            QVERIFY(std::abs(int(image.pixel(point) >> shift & 0xff)
                             - int(expected.pixel(point) >> shift & 0xff))
                    <= 1);
}

// At twice the pixel ratio the shadow lies where it lay, in four times the pixels: each 2 × 2
// block holds on average what the one pixel held at ratio 1.
void TestCardLayers::shadowKeepsItsSizeAtTwiceTheRatio()
{
    QImage single = clearImage(canvas);
    castBoxShadow(single, box, boxRadius, cast);
    QImage twice = clearImage(canvas, 2);
    castBoxShadow(twice, box, boxRadius, cast);
    QCOMPARE(twice.size(), canvas * 2);
    double worst = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double block =
                (qAlpha(twice.pixel(2 * x, 2 * y)) + qAlpha(twice.pixel(2 * x + 1, 2 * y))
                 + qAlpha(twice.pixel(2 * x, 2 * y + 1))
                 + qAlpha(twice.pixel(2 * x + 1, 2 * y + 1)))
                / 4.0;
            worst = std::max(worst, std::abs(block - qAlpha(single.pixel(x, y))));
        }
    }
    QVERIFY2(worst <= 1.5, qPrintable(QString::number(worst)));
}

// However few pixels of a row are not yet opaque, and wherever they lie among the others, each
// takes the shadow: where the shadow covers fully, exactly its colour's level (100.39 of 255
// here, rounded down).
void TestCardLayers::shadowFillsEachPixelNotYetOpaque()
{
    const BoxShadow wide{QColor::fromRgbF(0, 0, 0, 0.3937), QPointF(0, 0), 2, 0};
    for (int gap = 0; gap < 24; ++gap) {
        QImage image(24, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        image.setPixel(gap, 1, 0);
        castBoxShadow(image, QRectF(-100, -100, 224, 203), 0, wide);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(image.pixel(x, y),
                         x == gap && y == 1 ? qRgba(0, 0, 0, 100) : qRgb(255, 255, 255));
    }
}

void TestCardLayers::shadowCornersRoundNoMoreThanHalfTheBox_data()
{
    QTest::addColumn<QRectF>("shape");

    QTest::newRow("wide") << QRectF(40, 60, 120, 60);
    QTest::newRow("tall") << QRectF(60, 40, 60, 120);
}

// As a rounded rectangle's: spread by 2, the box's shorter side is 64 pixels, which its corners
// round to the full at a radius of 30.
void TestCardLayers::shadowCornersRoundNoMoreThanHalfTheBox()
{
    QFETCH(QRectF, shape);

    const auto shadowOf = [&](qreal radius) {
        QImage image = clearImage(canvas);
        castBoxShadow(image, shape, radius, cast);
        return image;
    };
    QCOMPARE(shadowOf(1000), shadowOf(30));
    QVERIFY(shadowOf(1000) != shadowOf(24));
}

QTEST_MAIN(TestCardLayers)
#include "tst_cardlayers.moc"
