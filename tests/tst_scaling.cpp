#include "cardfixture.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// Runs with the whole interface scaled, as on a high-density screen: by QT_SCALE_FACTOR where
// it is set (fractional scales included), otherwise by two.
class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void cachedLayersAreRenderedAtTheDeviceRatio_data();
    void cachedLayersAreRenderedAtTheDeviceRatio();
    void layersAreMadeAnewForAnotherRatio();
};

void TestScaling::cachedLayersAreRenderedAtTheDeviceRatio_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::newRow("exit") << Card::exitBox;
    QTest::newRow("refresh") << Card::refreshBox;
}

// The buttons' pictures, taken from the card's caches, match the same picture drawn directly
// as vectors at the device ratio, antialiased edge and all, in the same device pixels.
void TestScaling::cachedLayersAreRenderedAtTheDeviceRatio()
{
    QFETCH(QRectF, box);

    CardFixture fixture(fixturePath("plain.svg"), fixturePath("red_circle.svg"),
                        fixturePath("red_circle.svg"));
    fixture.mount();
    fixture.cardWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.cardWindow));
    const qreal dpr = fixture.cardWindow.devicePixelRatioF();
    QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const QImage card = fixture.cardWindow.grab().toImage().convertToFormat(QImage::Format_ARGB32);

    QImage direct(card.size(), QImage::Format_ARGB32_Premultiplied);
    direct.setDevicePixelRatio(dpr);
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(fixturePath("red_circle.svg")).render(&painter, box);
    }
    direct = direct.convertToFormat(QImage::Format_ARGB32);

    const QRect pixels = QRectF(box.topLeft() * dpr, box.size() * dpr).toAlignedRect();
    int edgePixels = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor expected = direct.pixelColor(x, y);
            const QColor actual = card.pixelColor(x, y);
            if (expected.green() > 8 && expected.green() < 247)
                ++edgePixels;
            QVERIFY2(std::abs(actual.green() - expected.green()) <= 2,
                     qPrintable(QStringLiteral("device pixel %1,%2: %3, expected %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(actual.name(), expected.name())));
        }
    }
    QVERIFY(edgePixels > 100); // the comparison did cover an antialiased edge
}

// Drawn at one ratio and then another, as when the card moves between monitors, the card looks
// as if drawn at the second alone.
void TestScaling::layersAreMadeAnewForAnotherRatio()
{
    CardFixture pictures;
    const auto drawnAt = [](CardPainter &painter, qreal dpr) {
        QImage image = clearImage(Card::size, dpr);
        QPainter onImage(&image);
        painter.paint(onImage, QStringLiteral("Drink a glass of water!"), 0);
        return image;
    };
    CardPainter moved(pictures.typeface, pictures.background, pictures.exit, pictures.refresh);
    CardPainter fresh(pictures.typeface, pictures.background, pictures.exit, pictures.refresh);
    drawnAt(moved, 1);
    QCOMPARE(drawnAt(moved, 3), drawnAt(fresh, 3));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
