/*
 * Checks, for a 400 x 400 window, where placedWithin puts it among a list of screen areas and
 * whether whollyWithinOne then finds it inside a single one. The table gives a wanted corner, the
 * areas and both expected results, and the test runs once per row, on plain geometry with no real
 * screen.
 */
#include "screenplacement.h"

#include <QTest>

class TestScreenPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
};

void TestScreenPlacement::placement_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<bool>("seenWhole");

    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("fits where asked")
        << QPoint(1100, 400) << QList{fullHd} << QPoint(1100, 400) << true;
    // 1520 + 400 = 1920 and 680 + 400 = 1080: ending exactly on the area's edges still counts as
    // inside.
    QTest::newRow("touching the edges")
        << QPoint(1520, 680) << QList{fullHd} << QPoint(1520, 680) << true;
    // Pulled back to 1366 - 400 = 966 across and 768 - 400 = 368 down.
    QTest::newRow("1366 x 768 laptop")
        << QPoint(1100, 400) << QList{QRect(0, 0, 1366, 768)} << QPoint(966, 368) << true;
    QTest::newRow("1024 x 768") << QPoint(1100, 400) << QList{QRect(0, 0, 1024, 768)}
                                << QPoint(624, 368) << true;
    QTest::newRow("panel at the top")
        << QPoint(1100, 10) << QList{QRect(0, 32, 1920, 1048)} << QPoint(1100, 32) << true;
    QTest::newRow("smaller than the card, its top-left shown")
        << QPoint(1100, 400) << QList{QRect(0, 0, 320, 240)} << QPoint(0, 0) << false;
    QTest::newRow("left of every screen")
        << QPoint(-300, 100) << QList{fullHd} << QPoint(0, 100) << true;
    // Two side by side: straddling them is not seen whole on either.
    const QList<QRect> pair{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    QTest::newRow("on the second screen") << QPoint(2000, 300) << pair << QPoint(2000, 300) << true;
    // Spanning x from 1200 to 1600, it has 80 pixels on the left screen and 320 on the right, so
    // it goes to the right one's edge at 1280.
    QTest::newRow("straddling, mostly right")
        << QPoint(1200, 300) << pair << QPoint(1280, 300) << true;
    QTest::newRow("straddling, mostly left")
        << QPoint(1000, 300) << pair << QPoint(880, 300) << true;
    // Half on each: the first listed, as Qt lists the primary screen first.
    QTest::newRow("straddling halfway") << QPoint(1080, 300) << pair << QPoint(880, 300) << true;
    // One above the other: the nearer way, down, rather than the longer up.
    const QList<QRect> stacked{fullHd, QRect(0, 1080, 1920, 1080)};
    QTest::newRow("straddling, mostly below")
        << QPoint(1100, 900) << stacked << QPoint(1100, 1080) << true;
    QTest::newRow("the second screen unplugged")
        << QPoint(2000, 300) << QList{pair.first()} << QPoint(880, 300) << true;
    // With no area to fit, the wanted corner comes back unchanged and does not count as seen
    // whole.
    QTest::newRow("no screens") << QPoint(1100, 400) << QList<QRect>{} << QPoint(1100, 400)
                                << false;
}

void TestScreenPlacement::placement()
{
    QFETCH(QPoint, wanted);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, placed);
    QFETCH(bool, seenWhole);

    const QRect window(wanted, QSize(400, 400));
    QCOMPARE(placedWithin(window, areas), placed);
    // The comparison above returns on a mismatch, so here the expected corner is also the computed
    // one.
    QCOMPARE(whollyWithinOne(QRect(placed, window.size()), areas), seenWhole);
}

QTEST_GUILESS_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
