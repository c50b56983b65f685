#include "fakes.h"
#include "quests.h"

#include <QTest>

class TestQuests : public QObject
{
    Q_OBJECT

private slots:
    void catalogueHoldsTheQuests();
    void pickReadsTheListLengthAndReturnsTheDrawnEntry();
    void platformPicksAreUniform();
};

void TestQuests::catalogueHoldsTheQuests()
{
    const QStringList &catalogue = quests();
    QCOMPARE(catalogue.size(), 51);
    QCOMPARE(catalogue.first(), "Drink a glass of water!");
    QCOMPARE(catalogue.at(25), "Eat Nutella with a spoon ;)");
    QCOMPARE(catalogue.at(42), "Tell your coworker that 'Microsoft excel is my passion'");
    QCOMPARE(catalogue.last(), "Use Copilot this time.");
    QCOMPARE(&quests(), &catalogue);
}

void TestQuests::pickReadsTheListLengthAndReturnsTheDrawnEntry()
{
    ScriptedRandom random;
    random.draws = {50, 7, 7};
    QCOMPARE(pickQuest(random), quests().at(50));
    QCOMPARE(pickQuest(random), quests().at(7));
    QCOMPARE(pickQuest(random), quests().at(7)); // a pick may repeat the last one
    QCOMPARE(random.bounds, std::vector<std::size_t>(3, std::size_t(quests().size())));
}

// Fresh platform-seeded picks reach every entry, evenly.
void TestQuests::platformPicksAreUniform()
{
    PlatformRandom random;
    const int entries = int(quests().size());
    constexpr int perEntry = 200;
    QHash<QString, int> counts;
    for (int i = 0; i < entries * perEntry; ++i)
        ++counts[pickQuest(random)];

    QCOMPARE(counts.size(), entries);
    double chiSquare = 0;
    for (int count : std::as_const(counts))
        chiSquare += double(count - perEntry) * (count - perEntry) / perEntry;
    // 50 degrees of freedom: mean 50, standard deviation 10. A fair source exceeds 130 with
    // a probability far below one in a billion.
    QVERIFY2(chiSquare < 130, qPrintable(QString::number(chiSquare)));
}

QTEST_GUILESS_MAIN(TestQuests)
#include "tst_quests.moc"
