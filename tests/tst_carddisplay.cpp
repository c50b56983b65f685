/*
 * Mounts a quest card through CardFixture, or paints one directly with CardPainter, and judges the
 * result by the pixels drawn. Expected values come from fixed points with known colours, from a
 * shadow cast separately with castBoxShadow, or from the same text drawn by Qt. A test prepares
 * the fixture first (pictures, typeface, the scripted random draw), then mounts and then renders,
 * because the quest is picked on mounting. Cursor shapes, warnings and picture render counts are
 * checked as well. Coordinates are those of a 400 by 400 card at pixel ratio 1, except where a
 * test sets the ratio itself.
 */
#include "boxshadow.h"
#include "cardfixture.h"
#include "cardpainter.h"
#include "languages.h"
#include "pixels.h"
#include "pointer.h"
#include "quests.h"
#include "translations.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTest>

namespace {

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor magenta(255, 0, 255);

// Pixels of the quest's ink on a white card: dark, where every picture of the fixture is bright.
bool isInk(QColor colour)
{
    // QColor's value is its largest channel, so pure red or blue counts as 255 and is not ink,
    // while black is 0. Asking for full alpha keeps the translucent black shadow out. The light
    // fringe of an antialiased letter is left out too, so measured ink can be slightly narrower
    // than the glyph.
    return colour.alpha() == 255 && colour.value() < 160;
}

// The quest's lines of ink on a card, each from its leftmost to its rightmost dark pixel, lines
// parted by rows without ink, from the top to the button row.
struct Ink
{
    struct Band
    {
        // An empty band starts inside out, so that the first dark pixel sets both ends through min
        // and max. A left still at INT_MAX therefore means a row without ink.
        int left = INT_MAX, right = INT_MIN;
    };

    // Scans rows from the top and gathers neighbouring inked rows into one band. Ink in rows 60 to
    // 75 and 85 to 100 gives two bands, a top of 60 and a bottom of 100. Lines whose letters reach
    // into each other's rows would merge into one band.
    explicit Ink(const QImage &image)
    {
        bool inLine = false;
        // Stops above the refresh box, which starts at y 325, so nothing in the button pictures
        // can count as text. The image must be at least 320 rows high.
        for (int y = 0; y < 320; ++y) {
            Band row;
            for (int x = 0; x < image.width(); ++x) {
                if (isInk(QColor::fromRgba(image.pixel(x, y)))) {
                    row.left = std::min(row.left, x);
                    row.right = std::max(row.right, x);
                }
            }
            const bool hasInk = row.left != INT_MAX;
            // Only an inked row that follows a bare one opens a new band. Later rows of the same
            // line widen the last band below.
            if (hasInk && !inLine)
                lines.append(row);
            if (hasInk) {
                lines.last().left = std::min(lines.last().left, row.left);
                lines.last().right = std::max(lines.last().right, row.right);
                top = top < 0 ? y : top;
                bottom = y;
            }
            inLine = hasInk;
        }
    }

    QList<Band> lines;
    // Both stay at -1 when the image has no ink. The negative top also tells the constructor that
    // the first inked row is still to come.
    int top = -1, bottom = -1;
};

// Passes a picture through, counting how often it is drawn.
class CountingPicture final : public Picture
{
public:
    // Keeps a reference without owning it, so the wrapped picture must outlive this one.
    explicit CountingPicture(Picture &picture)
        : _picture(picture)
    {}

    int renders = 0;

    // Asking for the size is not counted, since only drawing shows whether a layer was made anew.
    QSizeF size() override { return _picture.size(); }
    void render(QPainter &painter, const QRectF &target) override
    {
        ++renders;
        _picture.render(painter, target);
    }

private:
    Picture &_picture;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after. The column names there must match those in QFETCH, and so must
// the types.
class TestCardDisplay : public QObject
{
    Q_OBJECT

private slots:
    void firstQuestIsPickedWhenMounted();
    void samplePoints_data();
    void samplePoints();
    void shadowShowsFaintlyAtTheCorners();
    void shadowIsCastByTheCardsBox();
    void cornersAreRoundedSmoothly_data();
    void cornersAreRoundedSmoothly();
    void backgroundCoversTheCard_data();
    void backgroundCoversTheCard();
    void buttonPicturesAreContained_data();
    void buttonPicturesAreContained();
    void unusablePictureLeavesItsBoxEmpty_data();
    void unusablePictureLeavesItsBoxEmpty();
    void questIsWrappedAndCentredInItsColumn_data();
    void questIsWrappedAndCentredInItsColumn();
    void missingFaceIsAskedForAgainWhenTheViewIsRebuilt();
    void cursorMarksExactlyTheButtons_data();
    void cursorMarksExactlyTheButtons();
    void questStaysClearOfTheButtons_data();
    void questStaysClearOfTheButtons();
    void layersAreRenderedOnceAndReusedByFrames();
};

void TestCardDisplay::firstQuestIsPickedWhenMounted()
{
    CardFixture fixture;
    // Scripts the draw before mounting, because mounting already picks a quest; set later, it
    // would not affect the first one.
    fixture.random.draws = {12};
    const QuestCard &card = fixture.mount();
    QCOMPARE(card.currentQuest(), quests().at(12));
    // The list must hold a single entry equal to the number of quests, so a wrong range or a
    // second draw on mounting fails here.
    QCOMPARE(fixture.random.bounds, std::vector<std::size_t>{std::size_t(quests().size())});
    QCOMPARE(card.refreshAngle(), 0.0);
    QVERIFY(!card.lastPressTime());
}

void TestCardDisplay::samplePoints_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("card content") << QPoint(200, 250) << white;
    QTest::newRow("inside the rounded corner") << QPoint(10, 10) << white;
    // The corner's circle has its centre at (24, 24) and a radius of 24. The outermost point of
    // pixel (8, 8) is 16 × √2, about 22.6, from that centre, so the pixel is wholly white.
    QTest::newRow("just inside the rounded corner") << QPoint(8, 8) << white;
    // The box is 40 pixels square from (275, 335), so its last pixel is (314, 374). Testing both
    // corner pixels and their outer neighbours catches a shift of one pixel.
    QTest::newRow("exit box, top-left pixel") << QPoint(275, 335) << red;
    QTest::newRow("exit box, bottom-right pixel") << QPoint(314, 374) << red;
    QTest::newRow("left of the exit box") << QPoint(274, 355) << white;
    QTest::newRow("above the exit box") << QPoint(295, 334) << white;
    QTest::newRow("gap, left edge") << QPoint(315, 355) << white;
    QTest::newRow("gap, right edge") << QPoint(324, 355) << white;
    // The box is 60 pixels square from (325, 325) and ends at (384, 384). Its opposite corners
    // differ in colour, so a picture that is turned or flipped would show.
    QTest::newRow("refresh box, top-left pixel") << QPoint(325, 325) << green;
    QTest::newRow("refresh box, bottom-right pixel") << QPoint(384, 384) << yellow;
    QTest::newRow("right of the refresh box") << QPoint(385, 355) << white;
    QTest::newRow("below the refresh box") << QPoint(355, 385) << white;
}

void TestCardDisplay::samplePoints()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    CardFixture fixture;
    fixture.mount();
    COMPARE_PIXEL(fixture.render(), point, expected);
}

// Only the shadow shows outside the rounded content: black, faint, deeper at the bottom where
// it is cast.
void TestCardDisplay::shadowShowsFaintlyAtTheCorners()
{
    CardFixture fixture;
    fixture.mount();
    const QImage image = fixture.render();

    // Pixel (6, 6) is the closest to the content: its innermost point (7, 7) lies 17 × √2, about
    // 24.04, from the corner's centre, just beyond the radius of 24.
    const QList<QPoint> corners{{0, 0}, {399, 0}, {0, 399}, {399, 399}, {3, 3}, {396, 396}, {6, 6}};
    for (QPoint corner : corners) {
        const QColor shadow = pixelAt(image, corner);
        QVERIFY2(shadow.alpha() >= 3 && shadow.alpha() <= 40,
                 qPrintable(QString::number(shadow.alpha())));
        // QColor::rgb() reports full alpha, so the mask leaves only the colour channels, which
        // must be black.
        QCOMPARE(shadow.rgb() & 0xffffff, 0u);
    }
    // The shadow is offset downwards only: the bottom corner must be darker than the top one,
    // while left and right must match exactly.
    QVERIFY(pixelAt(image, {0, 399}).alpha() > pixelAt(image, {0, 0}).alpha());
    QCOMPARE(pixelAt(image, {0, 0}).alpha(), pixelAt(image, {399, 0}).alpha());
}

// Outside the rounded content the shadow shows alone: the one that a box covering the card, of
// corner radius 4, casts 6 down, black at 20 %, blurred by 20 and spread by 2.
void TestCardDisplay::shadowIsCastByTheCardsBox()
{
    CardFixture fixture;
    fixture.mount();
    // Both images get the same format, so that stored pixel values can be compared exactly,
    // without a tolerance for conversion.
    const QImage image = fixture.render().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shadow(400, 400, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the shadow is cast into
    // it.
    shadow.fill(Qt::transparent);
    castBoxShadow(shadow, QRectF(0, 0, 400, 400), 4,
                  BoxShadow{QColor::fromRgbF(0, 0, 0, 0.2), QPointF(0, 6), 20, 2});
    // Every pixel of the window's corners, 7 by 7, is well outside the content's round corners.
    for (const QPoint corner : {QPoint(0, 0), QPoint(393, 0), QPoint(0, 393), QPoint(393, 393)})
        for (int y = corner.y(); y < corner.y() + 7; ++y)
            for (int x = corner.x(); x < corner.x() + 7; ++x)
                QCOMPARE(image.pixel(x, y), shadow.pixel(x, y));
}

void TestCardDisplay::cornersAreRoundedSmoothly_data()
{
    QTest::addColumn<qreal>("dpr");

    QTest::newRow("ratio 1") << 1.0;
    // A fractional ratio gives a card 600 pixels wide with a corner radius of 36.
    QTest::newRow("ratio 1.5") << 1.5;
    QTest::newRow("ratio 2") << 2.0;
}

// In each corner the white card covers as much of a pixel as lies inside its rounded corner of
// radius 24, and the shadow shows through the rest.
void TestCardDisplay::cornersAreRoundedSmoothly()
{
    QFETCH(qreal, dpr);

    // Supplies only the typeface and pictures. No card is mounted, since painting into an image of
    // one's own allows any pixel ratio.
    CardFixture pictures;
    CardPainter card(pictures.typeface, pictures.background, pictures.exit, pictures.refresh);
    QImage image = clearImage(Card::size, dpr);
    {
        QPainter painter(&image);
        card.paint(painter, QStringLiteral("Drink a glass of water!"), 0);
    }
    QImage shadow = clearImage(Card::size, dpr);
    castBoxShadow(shadow, QRectF(0, 0, 400, 400), 4,
                  BoxShadow{QColor::fromRgbF(0, 0, 0, 0.2), QPointF(0, 6), 20, 2});

    // From here on lengths are in device pixels, to match the coordinates image.pixel() takes.
    const qreal side = 400 * dpr, r = 24 * dpr;
    // The share of a pixel inside the rounded card, from 64 × 64 samples.
    const auto covered = [&](int x, int y) {
        int samples = 0;
        for (int i = 0; i < 64; ++i) {
            for (int j = 0; j < 64; ++j) {
                const qreal sx = x + (i + 0.5) / 64, sy = y + (j + 0.5) / 64;
                // Clamping finds the nearest point of the inner rectangle left when the radius is
                // taken off each side. At ratio 1, sample (7, 7) clamps to (24, 24), 24.04 away
                // and so outside; sample (100, 3) clamps to (100, 24), 21 away and so inside.
                const qreal cx = std::clamp(sx, r, side - r), cy = std::clamp(sy, r, side - r);
                samples += std::hypot(sx - cx, sy - cy) <= r;
            }
        }
        return samples / 4096.0;
    };
    // Only the squares holding the rounded corners are compared, 24 pixels a side at ratio 1. At
    // the far side they start at 400 - 24 = 376.
    const int reach = int(std::ceil(r));
    int worst = 0;
    for (const int y0 : {0, image.height() - reach}) {
        for (const int x0 : {0, image.width() - reach}) {
            for (int y = y0; y < y0 + reach; ++y) {
                for (int x = x0; x < x0 + reach; ++x) {
                    const double share = covered(x, y);
                    const QRgb pixel = image.pixel(x, y);
                    // White laid over the shadow: half a pixel covered above a shadow of alpha 20
                    // should give 127.5 + 10 = 137.5. Black adds no red, so the red level, already
                    // multiplied by alpha, should be the white share alone.
                    const double alpha = share * 255 + (1 - share) * qAlpha(shadow.pixel(x, y));
                    worst = std::max({worst, int(std::abs(qAlpha(pixel) - alpha)),
                                      int(std::abs(qRed(pixel) - share * 255))});
                }
            }
        }
    }
    // The differences were cut to whole numbers, so a limit of 4 admits anything below 5 levels.
    QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
}

void TestCardDisplay::backgroundCoversTheCard_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("wider than the card") << "wide_banded.svg";
    QTest::newRow("taller than the card") << "tall_banded.svg";
}

// The fixtures are blue in their middle square and red outside it: covering shows blue only.
void TestCardDisplay::backgroundCoversTheCard()
{
    QFETCH(QString, picture);

    CardFixture fixture(fixturePath(picture));
    fixture.mount();
    const QImage image = fixture.render();
    // Points near all four edges are needed: a wide picture shown whole would bring red in at the
    // left and right, a tall one at the top and bottom.
    for (QPoint point : {QPoint(12, 200), QPoint(387, 200), QPoint(200, 12), QPoint(200, 387),
                         QPoint(30, 30), QPoint(200, 300)})
        COMPARE_PIXEL(image, point, blue);
}

void TestCardDisplay::buttonPicturesAreContained_data()
{
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    // A 1:2 exit picture is 20 wide in its 40 box; a 2:1 refresh picture is 30 high in its 60.
    const QString tall = "tall_magenta.svg";
    const QString wide = "wide_magenta.svg";
    // The 20 pixels of picture are centred in the box's 40, leaving 10 on each side: it covers x
    // 285 to 304.
    QTest::newRow("tall exit, left margin") << tall << "halves.svg" << QPoint(284, 355) << white;
    QTest::newRow("tall exit, left edge") << tall << "halves.svg" << QPoint(285, 355) << magenta;
    QTest::newRow("tall exit, right edge") << tall << "halves.svg" << QPoint(304, 355) << magenta;
    QTest::newRow("tall exit, right margin") << tall << "halves.svg" << QPoint(305, 355) << white;
    QTest::newRow("tall exit, full height") << tall << "halves.svg" << QPoint(295, 335) << magenta;
    // The 30 pixels of height are centred in the box's 60, leaving 15 above and below: the picture
    // covers y 340 to 369.
    QTest::newRow("wide refresh, top margin") << "red.svg" << wide << QPoint(355, 339) << white;
    QTest::newRow("wide refresh, top edge") << "red.svg" << wide << QPoint(355, 340) << magenta;
    QTest::newRow("wide refresh, bottom edge") << "red.svg" << wide << QPoint(355, 369) << magenta;
    QTest::newRow("wide refresh, bottom margin") << "red.svg" << wide << QPoint(355, 370) << white;
    QTest::newRow("wide refresh, full width") << "red.svg" << wide << QPoint(325, 355) << magenta;
}

void TestCardDisplay::buttonPicturesAreContained()
{
    QFETCH(QString, exit);
    QFETCH(QString, refresh);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    CardFixture fixture(fixturePath("plain.svg"), fixturePath(exit), fixturePath(refresh));
    fixture.mount();
    COMPARE_PIXEL(fixture.render(), point, expected);
}

void TestCardDisplay::unusablePictureLeavesItsBoxEmpty_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "no_such_picture.svg";
    QTest::newRow("empty") << "empty.svg";
    QTest::newRow("truncated") << "truncated.svg";
    QTest::newRow("not SVG") << "not_svg.svg";
}

void TestCardDisplay::unusablePictureLeavesItsBoxEmpty()
{
    QFETCH(QString, file);

    {
        CardFixture fixture(fixturePath("plain.svg"), fixturePath(file), fixturePath(file));
        fixture.mount();
        const QImage image = fixture.render();
        // White here means the background shows through: an unusable picture draws neither a
        // placeholder nor a stray colour.
        COMPARE_PIXEL(image, Card::exitBox.center().toPoint(), white);
        COMPARE_PIXEL(image, Card::refreshBox.center().toPoint(), white);
    }
    {
        // With no background the card is clear but for its shadow; the buttons still draw.
        CardFixture fixture(fixturePath(file));
        fixture.mount();
        const QImage image = fixture.render();
        QCOMPARE(pixelAt(image, {200, 250}).rgb() & 0xffffff, 0u);
        // Black at 20 % has an alpha of 51 at its deepest; one more level is allowed for rounding.
        QVERIFY(pixelAt(image, {200, 250}).alpha() <= 52);
        COMPARE_PIXEL(image, Card::exitBox.center().toPoint(), red);
    }
}

void TestCardDisplay::questIsWrappedAndCentredInItsColumn_data()
{
    QTest::addColumn<int>("quest");
    QTest::addColumn<int>("minimumLines");

    // The line counts are lower bounds that make sure wrapping takes place; the exact count is
    // compared with Qt's own drawing later.
    QTest::newRow("short") << 16 << 1;
    QTest::newRow("longest") << 31 << 2;
    QTest::newRow("long") << 46 << 2;
}

void TestCardDisplay::questIsWrappedAndCentredInItsColumn()
{
    QFETCH(int, quest);
    QFETCH(int, minimumLines);

    CardFixture fixture;
    fixture.random.draws = {std::size_t(quest)};
    fixture.mount();
    const QImage image = fixture.render().convertToFormat(QImage::Format_ARGB32);
    const Ink ink(image);

    QVERIFY2(ink.lines.size() >= minimumLines, qPrintable(QString::number(ink.lines.size())));
    QVERIFY(ink.top >= Card::questTop);
    QVERIFY(ink.bottom < 300);
    for (const Ink::Band &line : ink.lines) {
        QVERIFY(line.left >= Card::questInset);
        QVERIFY(line.right < Card::size.width() - Card::questInset);
        // Both ends are pixels that hold ink, so the middle needs the added 1: a line from 60 to
        // 339 is centred on 200. The 4 pixels of leeway allow for glyphs whose ink sits unevenly
        // within their advance.
        QVERIFY2(std::abs((line.left + line.right + 1) / 2.0 - 200) <= 4,
                 qPrintable(QStringLiteral("line spans %1..%2").arg(line.left).arg(line.right)));
    }

    // As Qt's own text drawing sets it in the same place: Seaweed Script at 20 pixels, weight
    // 500, black, wrapped at words across 340 pixels 30 from the left, centred, from 50 down.
    const int id = QFontDatabase::addApplicationFont(":/assets/fonts/SeaweedScript-Regular.ttf");
    QVERIFY(id >= 0);
    // The family name is read from the loaded file instead of being assumed.
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(20);
    font.setWeight(QFont::Weight(500));
    QImage drawn(Card::size, QImage::Format_ARGB32);
    // The ground must be opaque white, because isInk accepts only pixels of full alpha.
    drawn.fill(white);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(30, 50, 340, 300),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, quests().at(quest));
    }
    const Ink expected(drawn);
    // A failed QCOMPARE leaves the test, so the loop below can index both lists by the same
    // counter.
    QCOMPARE(ink.lines.size(), expected.lines.size());
    for (qsizetype i = 0; i < ink.lines.size(); ++i) {
        QVERIFY(std::abs(ink.lines[i].left - expected.lines[i].left) <= 1);
        QVERIFY(std::abs(ink.lines[i].right - expected.lines[i].right) <= 1);
    }
    QVERIFY2(std::abs(ink.top - expected.top) <= 1 && std::abs(ink.bottom - expected.bottom) <= 1,
             qPrintable(QStringLiteral("ink from %1 to %2, drawn from %3 to %4")
                            .arg(ink.top)
                            .arg(ink.bottom)
                            .arg(expected.top)
                            .arg(expected.bottom)));
}

// A face that failed is asked for again when the card's state changes, not on every repaint.
void TestCardDisplay::missingFaceIsAskedForAgainWhenTheViewIsRebuilt()
{
    CardFixture fixture;
    // A path that cannot be loaded makes the face fail. It is replaced before mounting so that the
    // card never sees the fixture's own.
    fixture.typeface = Typeface("SeaweedScript", "/nonexistent/face.ttf");
    QuestCard &card = fixture.mount();
    const QRegularExpression attempt("could not load the SeaweedScript typeface");
    // Makes any matching warning a failure unless an ignoreMessage call has announced it. Each
    // such call covers one message and itself fails the test if that message never comes.
    QTest::failOnWarning(attempt);

    QTest::ignoreMessage(QtWarningMsg, attempt);
    const QImage first = fixture.render();
    // No warning is announced for this second render, so another attempt to load the face would
    // fail the test.
    fixture.render();

    QTest::ignoreMessage(QtWarningMsg, attempt);
    // Moving onto the refresh button changes the card's state, which is what must lead to the
    // second attempt.
    Pointer::move(card, Card::refreshBox.center().toPoint());
    const QImage rebuilt = fixture.render();
    // Set again, in the same stand-in face, the quest still shows.
    const QRect questArea(0, int(Card::questTop), Card::size.width(), 100);
    QCOMPARE(rebuilt.copy(questArea), first.copy(questArea));
    // Two blank areas would also compare equal, so the dark pixels are counted to prove that text
    // is there.
    int ink = 0;
    for (int y = questArea.top(); y <= questArea.bottom(); ++y)
        for (int x = questArea.left(); x <= questArea.right(); ++x)
            ink += isInk(QColor::fromRgba(rebuilt.pixel(x, y)));
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
}

void TestCardDisplay::cursorMarksExactlyTheButtons_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hand");

    QTest::newRow("card") << QPoint(200, 200) << false;
    QTest::newRow("exit, top-left") << QPoint(275, 335) << true;
    QTest::newRow("exit, bottom-right") << QPoint(314, 374) << true;
    QTest::newRow("left of exit") << QPoint(274, 355) << false;
    QTest::newRow("gap, left") << QPoint(315, 355) << false;
    QTest::newRow("gap, right") << QPoint(324, 355) << false;
    QTest::newRow("refresh, top-left") << QPoint(325, 325) << true;
    QTest::newRow("refresh, bottom-right") << QPoint(384, 384) << true;
    QTest::newRow("right of refresh") << QPoint(385, 355) << false;
    QTest::newRow("below refresh") << QPoint(355, 385) << false;
}

void TestCardDisplay::cursorMarksExactlyTheButtons()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hand);

    CardFixture fixture;
    QuestCard &card = fixture.mount();
    // The pointer takes the shape of whatever lies under it.
    const QWidget *under = card.childAt(point);
    // childAt returns null where no child widget lies under the point; the card's own cursor
    // applies there.
    QCOMPARE((under ? under : &card)->cursor().shape(),
             hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TestCardDisplay::questStaysClearOfTheButtons_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("quest");
    const QString bundled = QStringLiteral(":/assets/fonts/SeaweedScript-Regular.ttf");
    // The stand-in serves only when the bundled face fails; the translations are made to fit
    // the face they are shown in.
    QList<std::pair<QString, QString>> settings{{bundled, "C"}, {"/nonexistent/face.ttf", "C"}};
    // Each shipped language is paired with the bundled face only, so the rows number the quests
    // times two more than the languages.
    for (const QString &language : shippedLanguages())
        settings.append({bundled, language});
    for (const auto &[face, language] : std::as_const(settings))
        for (int quest = 0; quest < quests().size(); ++quest)
            QTest::addRow("%s, %s, quest %d", face.startsWith(':') ? "bundled face" : "stand-in",
                          qPrintable(language), quest)
                << face << language << quest;
}

// Every quest, in the bundled face or the stand-in and in every language, keeps its ink inside
// the column and above the background's rules and the button row.
void TestCardDisplay::questStaysClearOfTheButtons()
{
    QFETCH(QString, face);
    QFETCH(QString, language);
    QFETCH(int, quest);

    Translations translations({language});
    // The language is installed before the card is mounted and drawn, so that the quest is shown
    // in it.
    translations.install();
    CardFixture fixture;
    fixture.typeface = Typeface("SeaweedScript", face);
    fixture.random.draws = {std::size_t(quest)};
    fixture.mount();
    if (face.startsWith('/'))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not load"));
    const QImage image = fixture.render().convertToFormat(QImage::Format_ARGB32);

    // Uniting with a null rectangle yields the other one, so the first dark pixel sets the bounds
    // and (0, 0) is not drawn in. Unlike Ink, this scan covers the whole height and would catch
    // text running into the buttons.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(QColor::fromRgba(image.pixel(x, y))))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // Above the ruled lines that the card's background picture draws from y 150 down, and so
    // clear of the buttons below them.
    constexpr int firstRule = 150;
    // QRect's right and bottom are the last pixels inside, so ink may reach x 369 and y 149 but no
    // further.
    QVERIFY2(ink.left() >= 30 && ink.right() < 370 && ink.bottom() < firstRule,
             qPrintable(QStringLiteral("ink spans %1,%2 to %3,%4")
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(ink.right())
                            .arg(ink.bottom())));
}

void TestCardDisplay::layersAreRenderedOnceAndReusedByFrames()
{
    CardFixture fixture;
    CountingPicture background(fixture.background);
    CountingPicture exit(fixture.exit);
    CountingPicture refresh(fixture.refresh);
    // Mounts through the window directly, because the counting pictures must take the place of the
    // fixture's own; everything else is passed on unchanged.
    fixture.card =
        fixture.cardWindow.mount(CardServices{fixture.window, fixture.clock, fixture.random,
                                              fixture.typeface, background, exit, refresh});
    // Reads the counters afresh at each call, and returns them as a list so that a failure shows
    // all three.
    const auto renders = [&] {
        return QList<int>{background.renders, exit.renders, refresh.renders};
    };

    fixture.cardWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.cardWindow));
    // repaint() draws at once instead of queueing, so a frame is certain to be done before the
    // counts are read. Showing the window may have painted one already, and the counts must still
    // be 1.
    fixture.card->repaint();
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(renders(), (QList<int>{1, 1, 1}));
    fixture.card->repaint();
    QCOMPARE(renders(), (QList<int>{1, 1, 1}));
}

// Supplies main() with a GUI application, which widgets and fonts need. The moc output is included
// after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestCardDisplay)
#include "tst_carddisplay.moc"
