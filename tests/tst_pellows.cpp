#include "fakes.h"
#include "pellows.h"

#include <QTest>

class TestPellows : public QObject
{
    Q_OBJECT

private slots:
    void catalogueHoldsTheQuests();
    void pickReadsTheListLengthAndReturnsTheDrawnEntry();
    void platformPicksAreUniform();
};

void TestPellows::catalogueHoldsTheQuests()
{
    const QStringList &quests = pellows();
    QCOMPARE(quests.size(), 51);
    QCOMPARE(quests.first(), "Drink a glass of water!");
    QCOMPARE(quests.at(25), "Eat Nutella with a spoon ;)");
    QCOMPARE(quests.at(42), "Tell your coworker that 'Microsoft excel is my passion'");
    QCOMPARE(quests.last(), "Use Copilot this time.");
    QCOMPARE(&pellows(), &quests);
}

void TestPellows::pickReadsTheListLengthAndReturnsTheDrawnEntry()
{
    ScriptedRandom random;
    random.draws = {50, 7, 7};
    QCOMPARE(pickQuest(random), pellows().at(50));
    QCOMPARE(pickQuest(random), pellows().at(7));
    QCOMPARE(pickQuest(random), pellows().at(7)); // a pick may repeat the last one
    QCOMPARE(random.bounds, std::vector<std::size_t>(3, std::size_t(pellows().size())));
}

// Fresh platform-seeded picks reach every entry, evenly.
void TestPellows::platformPicksAreUniform()
{
    PlatformRandom random;
    const int entries = int(pellows().size());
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

QTEST_GUILESS_MAIN(TestPellows)
#include "tst_pellows.moc"
