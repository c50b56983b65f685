/*
 * Checks that quest text is laid out in the bundled typeface, within a 340-pixel column, centred
 * and with no character lost. The tests make a Typeface from a name and a font file, call layOut,
 * then inspect the QTextLayout and the standIn flag they get back. Some cover a font file that
 * cannot be used, where a default face and a warning are expected at each call, and one deleted
 * after its first use. The last goes through the quests in each shipped language, looking for
 * missing glyphs and for breaks inside words.
 */
#include "languages.h"
#include "quests.h"
#include "translations.h"
#include "typeface.h"

#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString bundledFace = QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf");
// Weight 500 is QFont::Medium and 20 is the size in pixels; setsTextInTheBundledFace checks both
// on the resulting font.
const TextStyle questStyle{QStringLiteral("SeaweedScript"), 500, 20, Qt::black};
constexpr qreal column = 340;

// QFontInfo gives the family the font was matched to; QFont::family() would repeat the one
// requested and hide a fallback.
QString faceOf(const LaidOutText &text)
{
    return QFontInfo(text.layout->font()).family();
}

} // namespace

class TestTypeface : public QObject
{
    Q_OBJECT

private slots:
    void setsTextInTheBundledFace();
    void unusableFaceFallsBackAndIsTriedAgain_data();
    void unusableFaceFallsBackAndIsTriedAgain();
    void registeredFaceIsNotRegisteredAgain();
    void linesFitTheColumnAndKeepEveryCharacter_data();
    void linesFitTheColumnAndKeepEveryCharacter();
    void everyQuestIsSetInTheBundledFace_data();
    void everyQuestIsSetInTheBundledFace();
};

void TestTypeface::setsTextInTheBundledFace()
{
    Typeface typeface("SeaweedScript", bundledFace);
    const LaidOutText text = typeface.layOut("Drink a glass of water!", questStyle, column);
    QVERIFY(!text.standIn);
    QCOMPARE(faceOf(text), "Seaweed Script");
    QCOMPARE(text.layout->font().pixelSize(), 20);
    QCOMPARE(text.layout->font().weight(), QFont::Medium);
    QCOMPARE(text.layout->lineCount(), 1);
}

void TestTypeface::unusableFaceFallsBackAndIsTriedAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    // In the system's own words.
    QFile missing("/nonexistent/face.ttf");
    // The failed open is what fills in errorString(), whose wording differs between systems, so it
    // has to come before the row is made.
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    QTest::newRow("missing") << missing.fileName() << missing.errorString();
    QTest::newRow("not a font") << QString(FIXTURES_DIR "/plain.svg")
                                << "not a font the toolkit can read";
    QTest::newRow("empty") << QString(FIXTURES_DIR "/empty.svg")
                           << "not a font the toolkit can read";
}

void TestTypeface::unusableFaceFallsBackAndIsTriedAgain()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);

    Typeface typeface("SeaweedScript", file);
    const QString warning = QStringLiteral("could not load the SeaweedScript typeface from %1 - "
                                           "%2 - using the default face")
                                .arg(file, reason);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A message announced here that never arrives fails the test, so the second pass proves
        // that the load was tried and reported again.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const LaidOutText text = typeface.layOut("Drink a glass of water!", questStyle, column);
        QVERIFY(text.standIn);
        QVERIFY(faceOf(text) != "Seaweed Script");
        QCOMPARE(text.layout->font().pixelSize(), 20);
        QVERIFY(text.layout->lineCount() >= 1);
    }
}

// Once registered, the face stays: the file can even go away.
void TestTypeface::registeredFaceIsNotRegisteredAgain()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("face.ttf");
    QVERIFY(QFile::copy(bundledFace, copy));
    // Copied read-only, as the resource is, which Windows would not remove.
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    Typeface typeface("SeaweedScript", copy);
    QVERIFY(!typeface.layOut("Stretch!", questStyle, column).standIn);

    QVERIFY(QFile::remove(copy));
    // Set once the file is gone: a fresh attempt to load it that warned would fail the test.
    QTest::failOnWarning(QRegularExpression("could not load"));
    QVERIFY(!typeface.layOut("Stretch!", questStyle, column).standIn);
}

void TestTypeface::linesFitTheColumnAndKeepEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimumLines");

    QTest::newRow("longest quest") << quests().at(31) << 2;
    // The hyphens offer places to break; the next row has none, so its word has to split between
    // letters.
    QTest::newRow("a word wider than the column")
        << "Supercalifragilisticexpialidociously-long-words-break-anywhere then go on" << 2;
    QTest::newRow("a word wider than the column, with nowhere to break")
        << "Supercalifragilisticexpialidocioussupercalifragilisticexpialidocious" << 2;
    QTest::newRow("one letter") << "a" << 1;
}

// Lines break within the column, inside an over-long word if need be, and nothing is elided.
void TestTypeface::linesFitTheColumnAndKeepEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, minimumLines);

    Typeface typeface("SeaweedScript", bundledFace);
    const LaidOutText laidOut = typeface.layOut(text, questStyle, column);
    const QTextLayout &layout = *laidOut.layout;
    QVERIFY(layout.lineCount() >= minimumLines);
    // Where the next line must start. Each line has to begin where the one before ended, and the
    // sum must reach the text's length, so a gap, an overlap or a cut tail is caught.
    int next = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QCOMPARE(line.textStart(), next);
        next += line.textLength();
        QVERIFY2(line.naturalTextWidth() <= column,
                 qPrintable(QString::number(line.naturalTextWidth())));
        // Centred: as much room on either side of what shows, the space a line breaks at left
        // out.
        const QString shown = text.mid(line.textStart(), line.textLength());
        // For a line "go on " of six characters this is its start plus five. Counting the trailing
        // space would push the midpoint right of 170, the column's centre.
        const int end = line.textStart() + int(shown.trimmed().size());
        const qreal left = line.cursorToX(line.textStart()), right = line.cursorToX(end);
        QVERIFY2(std::abs((left + right) / 2 - column / 2) <= 1,
                 qPrintable(QStringLiteral("\"%1\" from %2 to %3 in %4, natural %5+%6")
                                .arg(shown)
                                .arg(left)
                                .arg(right)
                                .arg(column)
                                .arg(line.naturalTextRect().x())
                                .arg(line.naturalTextWidth())));
    }
    QCOMPARE(next, text.size());
}

void TestTypeface::everyQuestIsSetInTheBundledFace_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "C";
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every character of every quest, in every language, has a glyph in the face, so none is set in
// another face; and lines break between words, never inside one.
void TestTypeface::everyQuestIsSetInTheBundledFace()
{
    QFETCH(QString, language);

    QFile file(bundledFace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Built straight from the file's bytes, apart from Typeface and the font database, so it
    // answers for this face alone, with no fallback glyphs.
    const QRawFont face(file.readAll(), questStyle.pixelSize);
    QVERIFY(face.isValid());
    const Translations translations({language});
    Typeface typeface("SeaweedScript", bundledFace);
    for (const QString &english : quests()) {
        const QString quest = translations.translate("Quests", english.toUtf8().constData());
        // Goes by UTF-16 unit, so a character outside the basic plane would be looked up as two
        // surrogate halves.
        for (const QChar character : quest)
            QVERIFY2(face.supportsCharacter(character),
                     qPrintable(QStringLiteral("'%1' in \"%2\"").arg(character).arg(quest)));
        const LaidOutText laidOut = typeface.layOut(quest, questStyle, column);
        const QTextLayout &layout = *laidOut.layout;
        // Starts at 1, as the first line has no break before it. If "Drink a glass" broke after
        // "Drink ", the second line would start at 6 and the character checked would be the space
        // at 5.
        for (int i = 1; i < layout.lineCount(); ++i) {
            const QChar before = quest.at(layout.lineAt(i).textStart() - 1);
            QVERIFY2(before.isSpace() || before == u'-', qPrintable(quest));
        }
    }
}

QTEST_MAIN(TestTypeface)
#include "tst_typeface.moc"
