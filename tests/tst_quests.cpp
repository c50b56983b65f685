#include "fakes.h"
#include "quests.h"

#include <QSet>
#include <QTest>

class TestQuests : public QObject
{
    Q_OBJECT

private slots:
    void catalogueHoldsTheQuests();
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
    QCOMPARE(QSet<QString>(catalogue.begin(), catalogue.end()).size(), catalogue.size());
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
