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
    void parsesOnce();
};

void TestSvgPicture::drawsAUsablePicture()
{
    SvgPicture picture(fixturePath("red.svg"));
    QCOMPARE(picture.size(), QSizeF(10, 10));
    QCOMPARE(drawn(picture).pixelColor(20, 20), QColor(255, 0, 0));
}

// Each fixture is red where it would draw anything at all.
void TestSvgPicture::refusesWhatItCannotUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "no_such_picture.svg"
                             << "No such file";
    QTest::newRow("empty") << "empty.svg"
                           << "not well-formed";
    QTest::newRow("truncated") << "truncated.svg"
                               << "not well-formed";
    QTest::newRow("not SVG") << "not_svg.svg"
                             << "not well-formed";
    QTest::newRow("enormous size") << "huge_size.svg"
                                   << "size is out of range";
    QTest::newRow("5000 nested groups") << "deep_nesting.svg"
                                        << "nests deeper";
    QTest::newRow("<use> cycle") << "use_cycle.svg"
                                 << "refers to itself";
    QTest::newRow("<use> of itself") << "use_self.svg"
                                     << "refers to itself";
    QTest::newRow("entity expansion") << "entity_bomb.svg"
                                      << "declares entities";
    QTest::newRow("compressed bomb") << "gzip_bomb.svg"
                                     << "not well-formed";
}

void TestSvgPicture::refusesWhatItCannotUse()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);

    SvgPicture picture(fixturePath(file));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^cannot use the picture .*" + file + " - .*" + reason));
    QVERIFY(picture.size().isEmpty());
    QVERIFY(isClear(drawn(picture)));
    QVERIFY(isClear(drawn(picture))); // refused once, quietly after that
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
