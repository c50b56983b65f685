#include "cardfixture.h"
#include "svgpicture.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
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
    void refusesWhatItCannotUse_data();
    void refusesWhatItCannotUse();
    void shippedPicturesLoad_data();
    void shippedPicturesLoad();
    void parsesOnce();
};

void TestSvgPicture::drawsAUsablePicture()
{
    SvgPicture picture(fixturePath("red.svg"));
    QCOMPARE(picture.size(), QSizeF(10, 10));
    QCOMPARE(drawn(picture).pixelColor(20, 20), QColor(255, 0, 0));
}

void TestSvgPicture::refusesWhatItCannotUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "no_such_picture.svg";
    QTest::newRow("empty") << "empty.svg";
    QTest::newRow("truncated") << "truncated.svg";
    QTest::newRow("not SVG") << "not_svg.svg";
}

void TestSvgPicture::refusesWhatItCannotUse()
{
    QFETCH(QString, file);

    SvgPicture picture(fixturePath(file));
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^cannot use the picture .*" + QRegularExpression::escape(file) + "$"));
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
    QTest::failOnWarning(QRegularExpression("."));
    const QSizeF size = picture.size();
    QVERIFY2(size.width() >= 16 && size.width() <= 4096, qPrintable(QString::number(size.width())));
    QVERIFY2(size.height() >= 16 && size.height() <= 4096,
             qPrintable(QString::number(size.height())));
    QVERIFY(!isClear(drawn(picture)));
}

// A picture is parsed on first use and kept: repaints never go back to the file.
void TestSvgPicture::parsesOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.svg");
    QVERIFY(QFile::copy(fixturePath("red.svg"), path));
    SvgPicture picture(path);
    QCOMPARE(drawn(picture).pixelColor(20, 20), QColor(255, 0, 0));

    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(fixturePath("halves.svg"), path));
    QCOMPARE(picture.size(), QSizeF(10, 10));
    QCOMPARE(drawn(picture).pixelColor(5, 20), QColor(255, 0, 0));
}

QTEST_MAIN(TestSvgPicture)
#include "tst_svgpicture.moc"
