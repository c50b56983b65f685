/*
 * Checks which language is chosen, what the card says in it, and that the shipped translations are
 * complete. A list of languages goes into Translations, which settles on one; once installed, it
 * decides the quest and the button names that assistive tools read. Completeness is checked from
 * two sides: the .ts files are parsed for unfinished entries, and the loaded translations are
 * asked for every quest.
 */
#include "cardbutton.h"
#include "cardfixture.h"
#include "languages.h"
#include "quests.h"
#include "translations.h"

#include <QAccessible>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void shipsGermanFrenchAndSpanish();
    void firstLanguageSpokenIsChosen_data();
    void firstLanguageSpokenIsChosen();
    void cardSpeaksTheLanguage_data();
    void cardSpeaksTheLanguage();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TestTranslations::shipsGermanFrenchAndSpanish()
{
    // The order is part of the check: the codes must come sorted.
    QCOMPARE(shippedLanguages(), (QStringList{"de", "es", "fr"}));
}

void TestTranslations::firstLanguageSpokenIsChosen_data()
{
    QTest::addColumn<QStringList>("languages"); // as QLocale::uiLanguages() lists them
    QTest::addColumn<QString>("chosen");        // empty: English

    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("a regional variant") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("a language not spoken, then one that is")
        << QStringList{"pt-BR", "es-MX"} << "es";
    // English ends the search although it has no translation of its own, because the source texts
    // are already English.
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("none spoken") << QStringList{"pt-BR", "ja"} << "";
    QTest::newRow("no locale") << QStringList{} << "";
}

void TestTranslations::firstLanguageSpokenIsChosen()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);

    const Translations translations(languages);
    QCOMPARE(translations.language(), chosen);
    const QString newQuest = translations.translate("QuestCard", "New quest");
    // translate() gives back the source text where no translation applies, so the text must stay
    // English exactly when no language was chosen.
    QCOMPARE(newQuest == QLatin1String("New quest"), chosen.isEmpty());
}

void TestTranslations::cardSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newQuest");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("exitKey"); // Qt's own translation of the modifier

    QTest::newRow("English") << "C"
                             << "New quest"
                             << "Exit"
                             << "Ctrl+Q";
    QTest::newRow("de") << "de"
                        << "Neue Aufgabe"
                        << "Beenden"
                        << "Strg+Q";
    QTest::newRow("es") << "es"
                        << "Nueva misión"
                        << "Salir"
                        << "Control+Q";
    QTest::newRow("fr") << "fr"
                        << "Nouvelle quête"
                        << "Quitter"
                        << "Ctrl+Q";
}

// What assistive tools read: the buttons' names and keys, and the quest, in the user's language.
void TestTranslations::cardSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, newQuest);
    QFETCH(QString, exit);
    QFETCH(QString, exitKey);

    Translations translations({language});
    // Installed before the card is mounted, so that the card is built with its texts in this
    // language.
    translations.install();
    CardFixture fixture;
    // The single draw of 0 makes the card show the first quest, which the checks below rely on.
    fixture.random.draws = {0};
    QuestCard &card = fixture.mount();
    QCOMPARE(card.currentQuest(),
             translations.translate("Quests", quests().at(0).toUtf8().constData()));
    // Without this, a translation that fell back to English would pass the comparison above, as
    // both sides would be the same English text.
    QCOMPARE(card.currentQuest() == quests().at(0), language == QLatin1String("C"));

    const QString press = QAccessibleActionInterface::pressAction();
    QStringList names, keys;
    // The buttons are read through Qt's accessibility interface, the way a screen reader would see
    // them, and not through their own members.
    for (CardButton *button : card.findChildren<CardButton *>()) {
        QAccessibleInterface *object = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(object->role(), QAccessible::Button);
        names << object->text(QAccessible::Name);
        keys << object->actionInterface()->keyBindingsForAction(press);
    }
    // Compared as sets, so the order in which the buttons are found does not matter.
    QCOMPARE(QSet<QString>(names.begin(), names.end()), (QSet<QString>{newQuest, exit}));
    // The key is looked up in its translated form, such as "Strg+Q" in German, while F5 reads the
    // same in each language here.
    QVERIFY2(keys.contains(exitKey), qPrintable(keys.join(u' ')));
    QVERIFY(keys.contains("F5"));
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// No entry of a shipped language is left unfinished, and every quest reads differently from
// the English.
void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);

    QFile file(QStringLiteral(TRANSLATIONS_DIR "/tolvane_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader ts(&file);
    int messages = 0;
    QStringList untranslated;
    // Holds the last source text read. In a .ts file it comes before its translation, so an
    // untranslated entry is reported under the right text.
    QString source;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
        } else if (ts.name() == QLatin1String("translation")) {
            ++messages;
            // A finished entry has no type attribute. One marked "unfinished", or "vanished" or
            // "obsolete", counts as untranslated.
            const bool finished = ts.attributes().value("type").isEmpty();
            if (!finished || ts.readElementText().isEmpty())
                untranslated << source;
        }
    }
    // The loop also ends on a parse error, so without this check a damaged file could pass as a
    // short one.
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    // There must be more entries than quests, as the card's own texts, such as the button names,
    // need translating too. This also keeps an empty file from passing.
    QVERIFY(messages > quests().size());
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));

    const Translations translations({language});
    // Makes sure that the language was really taken up before its quests are compared.
    QCOMPARE(translations.language(), language);
    for (const QString &quest : quests()) {
        const QString translated = translations.translate("Quests", quest.toUtf8().constData());
        QVERIFY2(translated != quest, qPrintable(quest));
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
