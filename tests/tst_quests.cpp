/*
 * Checks the list of quests and the way one is picked from it. The list is tested for its form and
 * against a full copy of its text. Picking is tested with scripted draws, which make the result
 * predictable and record the bound asked for, and then with the platform's random source, which is
 * judged statistically.
 */
#include "fakes.h"
#include "quests.h"
#include "translations.h"

#include <QSet>
#include <QTest>

class TestQuests : public QObject
{
    Q_OBJECT

private slots:
    void catalogueHoldsTheQuests();
    void englishQuestsAreAsWritten();
    void pickReadsTheListLengthAndReturnsTheDrawnEntry();
    void platformPicksAreUniform();
};

// Each entry is a quest of its own, shown as it stands: no blanks, no stray spaces around it,
// no line breaks to upset the layout, no entry twice to skew the pick.
void TestQuests::catalogueHoldsTheQuests()
{
    const QStringList &catalogue = quests();
    QVERIFY(!catalogue.isEmpty());
    for (const QString &quest : catalogue) {
        QVERIFY2(!quest.isEmpty() && quest == quest.trimmed(), qPrintable(quest));
        QVERIFY2(!quest.contains('\n'), qPrintable(quest));
    }
    // A set drops duplicates, so equal sizes mean that no quest occurs twice.
    QCOMPARE(QSet<QString>(catalogue.begin(), catalogue.end()).size(), catalogue.size());
    // Addresses are compared here, not contents: repeated calls must hand out one and the same
    // list.
    QCOMPARE(&quests(), &catalogue);
}

// The quests as written, which an English locale, or none, shows as they stand.
void TestQuests::englishQuestsAreAsWritten()
{
    // Order counts, as the lists are compared entry by entry. Adding, rewording or moving a quest
    // means changing this copy too, and perhaps the indices drawn below.
    const QStringList english{
        "Drink a glass of water!",
        "Call your mom ig, idk.",
        "Clean your screen, yes the physical one.",
        "Walk around your neighbourhood for 10 mins!",
        "Listen to an Odile Vantree song.",
        "Call your dad, dude.",
        "Spin around in circles 5 times.",
        "Drink some hot chocolate.",
        "Order a pizza for your sibling.",
        "Clean your work table.",
        "Delete that side project.",
        "Bring Doughnuts into work.",
        "Tweet about your favourite artist.",
        "Watch a movie.",
        "Tell your neighbour that he's funny",
        "Make an avocado masala dosa.",
        "Do a pushup.",
        "Water your houseplants. i know you forgot.",
        "Send that email.",
        "Buy a raspberry pi.",
        "Switch to linux.",
        "Buy Broccolli.",
        "Host your friends for a FIFA tournament.",
        "Eat a litchee.",
        "Ask twitter to name your houseplants",
        "Eat Nutella with a spoon ;)",
        "Make a chickpea salad for dinner.",
        "Post a deepfried meme on your instagram story.",
        "Go to the zoo.",
        "Start an e-Drama",
        "Drink a Diet Coke",
        "Watch Nascar and the Art of Revenge by Baron Quince on YouTube.",
        "Read up on AVL trees.",
        "Make potato soup.",
        "Buy a copy of minecraft and give to a rando on the internet",
        "Drink 7up.",
        "Find a cat and meow at it.",
        "Watch the Original Avengers",
        "Adopt a goldfish call it Jerskin.",
        "Watch a top 10 respect moments in football compilation.",
        "Lock in for an hour.",
        "Boil 2 eggs and eat them.",
        "Tell your coworker that 'Microsoft excel is my passion'",
        "watch Kestra Moll's Bye Sister!",
        "Touch grass.",
        "Tell your girlfriend you love her.",
        "Learn to play the guitar, and make it your whole personality.",
        "Learn to use Neovim.",
        "Do today's wordle.",
        "Eat Kellogg's Chocos.",
        "Use Copilot this time.",
    };
    QCOMPARE(quests(), english);

    // British English comes before German here, so the quests must stay in English even though a
    // German translation is shipped.
    Translations translations({"en-GB", "de"});
    translations.install();
    ScriptedRandom random;
    // The first entry, one from the middle and the last of the 51.
    random.draws = {0, 31, 50};
    QCOMPARE(pickQuest(random), english.at(0));
    QCOMPARE(pickQuest(random), english.at(31));
    QCOMPARE(pickQuest(random), english.at(50));
}

void TestQuests::pickReadsTheListLengthAndReturnsTheDrawnEntry()
{
    ScriptedRandom random;
    random.draws = {50, 7, 7};
    QCOMPARE(pickQuest(random), quests().at(50));
    QCOMPARE(pickQuest(random), quests().at(7));
    QCOMPARE(pickQuest(random), quests().at(7)); // a pick may repeat the last one
    // Each pick makes one draw, bounded by the full length of the list. A smaller bound would
    // leave the last entries out of reach.
    QCOMPARE(random.bounds, std::vector<std::size_t>(3, std::size_t(quests().size())));
}

// Fresh platform-seeded picks reach every entry, evenly.
void TestQuests::platformPicksAreUniform()
{
    PlatformRandom random;
    const int entries = int(quests().size());
    // The expected number of hits for each entry; with 51 entries that makes 10,200 picks.
    constexpr int perEntry = 200;
    QHash<QString, int> counts;
    for (int i = 0; i < entries * perEntry; ++i)
        ++counts[pickQuest(random)];

    // An entry that was never drawn has no place in the hash and would be left out of the sum
    // below, so the number of entries is checked first.
    QCOMPARE(counts.size(), entries);
    // Pearson's statistic adds up (observed - expected)² / expected. An entry drawn 220 times
    // instead of 200 adds 20 * 20 / 200 = 2.
    double chiSquare = 0;
    for (int count : std::as_const(counts))
        chiSquare += double(count - perEntry) * (count - perEntry) / perEntry;
    // 50 degrees of freedom: mean 50, standard deviation 10. A fair source exceeds 130 with
    // a probability far below one in a billion.
    QVERIFY2(chiSquare < 130, qPrintable(QString::number(chiSquare)));
}

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestQuests)
#include "tst_quests.moc"
