#include "cardfixture.h"
#include "svgpicture.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What `picture` draws into a clear 40 x 40 image.
QImage drawn(SvgPicture &picture)
{
    QImage image = clearImage(QSize(40, 40));
    QPainter painter(&image);
    paintPicture(painter, picture, QRectF(0, 0, 40, 40), Fit::Contain);
    return image;
}

// Compares with a fresh clear image of the same size, so a single drawn pixel is enough to make
// this false.
bool isClear(const QImage &image)
{
    return image == clearImage(image.size());
}

} // namespace

class TestSvgPicture : public QObject
{
    Q_OBJECT

private slots:
    void drawsAUsablePicture();
    void coverStaysInItsBox();
    void refusesWhatItCannotUse_data();
    void refusesWhatItCannotUse();
    void shippedPicturesLoad_data();
    void shippedPicturesLoad();
    void shippedButtonsStandOut_data();
    void shippedButtonsStandOut();
    void parsesOnce();
};

void TestSvgPicture::drawsAUsablePicture()
{
    SvgPicture picture(fixturePath("red.svg"));
    QCOMPARE(picture.size(), QSizeF(10, 10));
    QCOMPARE(drawn(picture).pixelColor(20, 20), QColor(255, 0, 0));
    // The largest size taken.
    QCOMPARE(SvgPicture(fixturePath("largest_size.svg")).size(), QSizeF(65536, 65536));
}

// Twice as wide as high, blue in its middle square and red at its sides: covering the middle 20
// x 20 of the image shows the blue square there, and nothing of what overflows the box.
void TestSvgPicture::coverStaysInItsBox()
{
    SvgPicture picture(fixturePath("wide_banded.svg"));
    QImage image = clearImage(QSize(40, 40));
    {
        QPainter painter(&image);
        paintPicture(painter, picture, QRectF(10, 10, 20, 20), Fit::Cover);
    }
    for (int x = 0; x < 40; ++x) {
        const bool inBox = x >= 10 && x < 30;
        QCOMPARE(image.pixelColor(x, 20), inBox ? QColor(0, 0, 255) : QColor(Qt::transparent));
    }
}

void TestSvgPicture::refusesWhatItCannotUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "no_such_picture.svg";
    QTest::newRow("empty") << "empty.svg";
    QTest::newRow("truncated") << "truncated.svg";
    QTest::newRow("not SVG") << "not_svg.svg";
    // Well-formed, but of no size to draw, or of a size no card picture has.
    QTest::newRow("flat view box") << "flat_viewbox.svg";
    QTest::newRow("huge view box") << "huge_viewbox.svg";
    QTest::newRow("huge size") << "huge_size.svg";
}

void TestSvgPicture::refusesWhatItCannotUse()
{
    QFETCH(QString, file);

    SvgPicture picture(fixturePath(file));
    // Set up before the first use, since the warning comes when the picture is first needed. The
    // file name is escaped because its dot would otherwise match any character.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^cannot use the picture .*" + QRegularExpression::escape(file) + "$"));
    // A refused picture has an empty size and draws nothing, so callers need no error handling of
    // their own.
    QVERIFY(picture.size().isEmpty());
    QVERIFY(isClear(drawn(picture)));
    QVERIFY(isClear(drawn(picture))); // refused once, quietly after that
}

void TestSvgPicture::shippedPicturesLoad_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"background", "exit", "refresh"})
        QTest::newRow(name) << QStringLiteral(":/assets/tolvane_%1.svg").arg(name);
}

void TestSvgPicture::shippedPicturesLoad()
{
    QFETCH(QString, path);

    SvgPicture picture(path);
    // The pattern matches any warning with text in it. It is in place before size() first causes
    // the file to be parsed.
    QTest::failOnWarning(QRegularExpression("."));
    const QSizeF size = picture.size();
    QVERIFY2(size.width() >= 16 && size.width() <= 4096, qPrintable(QString::number(size.width())));
    QVERIFY2(size.height() >= 16 && size.height() <= 4096,
             qPrintable(QString::number(size.height())));
    QVERIFY(!isClear(drawn(picture)));
}

void TestSvgPicture::shippedButtonsStandOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("icon"); // in the picture's own units
    QTest::addColumn<QPointF>("fill");
    QTest::addColumn<QPointF>("ring");

    QTest::newRow("exit") << "exit" << QPointF(20, 20) << QPointF(20, 8) << QPointF(20, 1);
    QTest::newRow("refresh") << "refresh" << QPointF(46, 30) << QPointF(30, 30) << QPointF(30, 2);
}

// Icons against their button's fill, and the button's ring against the card, have at least the
// 3:1 contrast that graphics need to be made out.
void TestSvgPicture::shippedButtonsStandOut()
{
    QFETCH(QString, name);
    QFETCH(QPointF, icon);
    QFETCH(QPointF, fill);
    QFETCH(QPointF, ring);

    const auto colourAt = [](const QString &picture, QPointF point) {
        // Drawing at four times the default size keeps a sampled point clear of antialiased edges
        // in thin shapes. The point (20, 1), for example, is read at pixel (80, 4).
        constexpr qreal scale = 4;
        QSvgRenderer renderer(QStringLiteral(":/assets/tolvane_%1.svg").arg(picture));
        QImage image = clearImage((renderer.defaultSize() * scale));
        QPainter painter(&image);
        renderer.render(&painter);
        return image.pixelColor((point * scale).toPoint());
    };
    // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by
    // how bright it looks, with green counting most.
    const auto luminance = [](QColor colour) {
        const auto linear = [](qreal channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
               + 0.0722 * linear(colour.blueF());
    };
    // The WCAG contrast ratio, lighter over darker, so the order of the arguments does not matter.
    // Black and white give 1.05 / 0.05 = 21, and two equal colours give 1.
    const auto contrast = [&](QColor a, QColor b) {
        const qreal la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };

    const QColor card = colourAt("background", QPointF(200, 100));
    const qreal iconContrast = contrast(colourAt(name, icon), colourAt(name, fill));
    const qreal ringContrast = contrast(colourAt(name, ring), card);
    QVERIFY2(iconContrast >= 3, qPrintable(QString::number(iconContrast)));
    QVERIFY2(ringContrast >= 3, qPrintable(QString::number(ringContrast)));
}

// A picture is parsed on first use and kept: repaints never go back to the file.
void TestSvgPicture::parsesOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.svg");
    // Works on a copy, because the file is replaced further down.
    QVERIFY(QFile::copy(fixturePath("red.svg"), path));
    SvgPicture picture(path);
    QCOMPARE(drawn(picture).pixelColor(20, 20), QColor(255, 0, 0));

    // QFile::copy() does not overwrite, so the old file has to go first.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(fixturePath("halves.svg"), path));
    // The path now holds another picture, yet size and colour must still be those of the first.
    QCOMPARE(picture.size(), QSizeF(10, 10));
    QCOMPARE(drawn(picture).pixelColor(5, 20), QColor(255, 0, 0));
}

QTEST_MAIN(TestSvgPicture)
#include "tst_svgpicture.moc"
