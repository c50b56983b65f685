#include "pellows.h"
#include "pixels.h"
#include "typeface.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtEndian>

namespace {

const QString bundledFace = QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf");
const TextStyle questStyle{QStringLiteral("SeaweedScript"), 500, 20, Qt::black};
constexpr qreal column = 340;
constexpr QSize canvas(400, 300);

// The same text set by the toolkit, in the same face, centred in the same column.
QImage setByToolkit(const QString &text)
{
    static const QString family =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(bundledFace))
            .value(0);
    QFont font(family);
    font.setPixelSize(questStyle.pixelSize);
    // Unhinted, as ours: hinted advances are rounded, which adds up along a line.
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(column);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QImage image = clearImage(canvas);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    layout.draw(&painter, QPointF(30, 10));
    return image;
}

// Ink of `image`, in blocks of 4 × 4 pixels, so that the two renderers' rounding of glyph
// positions does not count.
std::vector<int> blockInk(const QImage &image)
{
    std::vector<int> blocks(std::size_t(image.width() / 4 * (image.height() / 4)), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blocks[std::size_t(y / 4 * (image.width() / 4) + x / 4)] += qAlpha(image.pixel(x, y));
    return blocks;
}

} // namespace

class TestTypeface : public QObject
{
    Q_OBJECT

private slots:
    void setsTextInTheBundledFace();
    void unusableFaceFallsBackAndIsTriedAgain_data();
    void unusableFaceFallsBackAndIsTriedAgain();
    void loadedFaceIsNotLoadedAgain();
    void linesBreakAndCentreAsTheToolkitWould_data();
    void linesBreakAndCentreAsTheToolkitWould();
    void bundledFaceSetsTheQuestsWithoutShaping();

private:
    QTemporaryDir _scratch;
};

void TestTypeface::setsTextInTheBundledFace()
{
    BundledTypeface typeface("SeaweedScript", bundledFace);
    const auto paragraph = typeface.setText("Drink a glass of water!", questStyle, column);
    QCOMPARE(paragraph->faceName(), "Seaweed Script");
    QVERIFY(!paragraph->standIn());
    QVERIFY(paragraph->reach().width() > 100);
    QVERIFY(paragraph->reach().width() < column);
}

void TestTypeface::unusableFaceFallsBackAndIsTriedAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "/nonexistent/face.ttf"
                             << "No such file or directory";
    QTest::newRow("not a font") << QString(FIXTURES_DIR "/plain.svg") << "not a scalable font";
    QTest::newRow("empty") << QString(FIXTURES_DIR "/empty.svg") << "not a scalable font";

    QFile face(bundledFace);
    QFile truncated(_scratch.filePath("truncated.ttf"));
    QVERIFY(face.open(QIODevice::ReadOnly) && truncated.open(QIODevice::WriteOnly));
    truncated.write(face.read(face.size() / 2));
    QTest::newRow("truncated") << truncated.fileName() << "not a scalable font";
}

void TestTypeface::unusableFaceFallsBackAndIsTriedAgain()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);

    BundledTypeface typeface("SeaweedScript", file);
    const QString warning = QStringLiteral("could not load the SeaweedScript typeface from %1 - "
                                           "%2 - using the default face")
                                .arg(file, reason);
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const auto paragraph = typeface.setText("Drink a glass of water!", questStyle, column);
        QVERIFY(paragraph->standIn());
        QVERIFY(paragraph->faceName() != "Seaweed Script");
        // The stand-in still shows the text.
        QImage image = clearImage(canvas);
        paragraph->draw(image, QPointF(30, 10));
        QVERIFY(std::ranges::any_of(blockInk(image), [](int ink) { return ink > 0; }));
    }
}

// Once loaded, the face stays: the file can even go away.
void TestTypeface::loadedFaceIsNotLoadedAgain()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("face.ttf");
    QVERIFY(QFile::copy(bundledFace, copy));
    BundledTypeface typeface("SeaweedScript", copy);
    QVERIFY(!typeface.setText("Stretch!", questStyle, column)->standIn());

    QVERIFY(QFile::remove(copy));
    QTest::failOnWarning(QRegularExpression("could not load"));
    QVERIFY(!typeface.setText("Stretch!", questStyle, column)->standIn());
}

void TestTypeface::linesBreakAndCentreAsTheToolkitWould_data()
{
    QTest::addColumn<QString>("text");

    for (qsizetype i = 0; i < pellows().size(); ++i)
        QTest::addRow("quest %lld", qlonglong(i)) << pellows().at(i);
    QTest::newRow("a word wider than the column")
        << "Supercalifragilisticexpialidociously-long-words-break-anywhere then go on";
    QTest::newRow("runs of spaces") << "Take a short walk      around the block, then look     up.";
    QTest::newRow("one letter") << "a";
}

void TestTypeface::linesBreakAndCentreAsTheToolkitWould()
{
    QFETCH(QString, text);

    BundledTypeface typeface("SeaweedScript", bundledFace);
    const auto paragraph = typeface.setText(text, questStyle, column);
    QImage ours = clearImage(canvas);
    paragraph->draw(ours, QPointF(30, 10));
    const std::vector<int> expected = blockInk(setByToolkit(text));
    const std::vector<int> actual = blockInk(ours);

    // Lines broken elsewhere, or placed differently, move whole words: far more than the
    // renderers' own differences.
    long difference = 0, total = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        difference += std::abs(expected[i] - actual[i]);
        total += expected[i];
    }
    QVERIFY(total > 0);
    QVERIFY2(difference < total / 5,
             qPrintable(QStringLiteral("%1 of %2 ink differs").arg(difference).arg(total)));

    // All ink lies within what the paragraph says it may reach.
    const QRect reach = paragraph->reach().translated(30, 10).toAlignedRect();
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (qAlpha(ours.pixel(x, y)) && !reach.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("ink at %1,%2 outside the reach").arg(x).arg(y)));
}

// Text is set one glyph per character at its own advance. That is all the face does if it
// has no tables for kerning or substitutions, and if it has a glyph for every character.
void TestTypeface::bundledFaceSetsTheQuestsWithoutShaping()
{
    QFile file(bundledFace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();

    const auto read16 = [&](qsizetype at) {
        return qFromBigEndian<quint16>(data.constData() + at);
    };
    QStringList tables;
    for (int i = 0; i < read16(4); ++i)
        tables << QString::fromLatin1(data.mid(12 + 16 * i, 4));
    for (const char *shaping : {"GSUB", "GPOS", "kern", "morx", "mort", "kerx"})
        QVERIFY2(!tables.contains(shaping), shaping);

    const QRawFont face(data, questStyle.pixelSize);
    for (const QString &quest : pellows())
        for (const QChar character : quest)
            QVERIFY2(face.supportsCharacter(character),
                     qPrintable(QStringLiteral("'%1' in \"%2\"").arg(character).arg(quest)));
}

QTEST_MAIN(TestTypeface)
#include "tst_typeface.moc"
