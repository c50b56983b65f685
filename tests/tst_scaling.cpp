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

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
