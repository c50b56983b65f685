#include "typeface.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

class TestTypeface : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: once any test has loaded the face, fallback lookups may find it.
    void missingFaceFallsBackAndIsTriedAgain();
    void servesTheBundledFaceUnderItsCardName();
    void loadedFaceIsNotLoadedAgain();
};

void TestTypeface::servesTheBundledFaceUnderItsCardName()
{
    BundledTypeface typeface("SeaweedScript", ":/assets/fonts/SeaweedScript-Regular.ttf");
    const QFont font = typeface.font("SeaweedScript", 500, 20);
    QCOMPARE(QFontInfo(font).family(), "Seaweed Script");
    QCOMPARE(font.pixelSize(), 20);
    QCOMPARE(font.weight(), QFont::Medium);
}

void TestTypeface::missingFaceFallsBackAndIsTriedAgain()
{
    BundledTypeface typeface("SeaweedScript", "/nonexistent/face.ttf");
    const char *warning = "could not load the SeaweedScript typeface from /nonexistent/face.ttf "
                          "- using the default face";
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::ignoreMessage(QtWarningMsg, warning);
        const QFont font = typeface.font("SeaweedScript", 500, 20);
        QVERIFY(QFontInfo(font).family() != "Seaweed Script");
        QCOMPARE(font.pixelSize(), 20);
    }
}

// Once loaded, the face stays: the file can even go away.
void TestTypeface::loadedFaceIsNotLoadedAgain()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("face.ttf");
    QVERIFY(QFile::copy(":/assets/fonts/SeaweedScript-Regular.ttf", copy));
    BundledTypeface typeface("SeaweedScript", copy);
    QCOMPARE(QFontInfo(typeface.font("SeaweedScript", 500, 20)).family(), "Seaweed Script");

    QVERIFY(QFile::remove(copy));
    QTest::failOnWarning(QRegularExpression("could not load"));
    QCOMPARE(QFontInfo(typeface.font("SeaweedScript", 500, 20)).family(), "Seaweed Script");
}

QTEST_MAIN(TestTypeface)
#include "tst_typeface.moc"
