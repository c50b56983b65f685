#include "x11desktop.h"

#include <QTest>

#include <xcb/xcb.h>

namespace {
using MoveData = std::array<uint32_t, 5>;
} // namespace

// What the card asks of an X11 window manager, and what it assumes where there is none.
class TestX11Desktop : public QObject
{
    Q_OBJECT

private slots:
    void moveRequests_data();
    void moveRequests();
    void outsideX11();
};

void TestX11Desktop::moveRequests_data()
{
    QTest::addColumn<X11Desktop::MoveRequest>("request");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<MoveData>("data");

    // x, y, the direction (EWMH: 10 a move by keyboard, 11 its cancellation), no button, and
    // the source: an application, not a pager. Each is sent as EWMH has it, to the window
    // manager's redirect and to whatever follows the root window's children.
    QTest::newRow("keyboard move")
        << X11Desktop::MoveRequest::Keyboard << QPoint(1300, 600) << MoveData{1300, 600, 10, 0, 1};
    QTest::newRow("its end") << X11Desktop::MoveRequest::Cancel << QPoint()
                             << MoveData{0, 0, 11, 0, 1};
}

void TestX11Desktop::moveRequests()
{
    QFETCH(X11Desktop::MoveRequest, request);
    QFETCH(QPoint, from);
    QFETCH(MoveData, data);

    const X11Desktop::MoveResizeMessage message = X11Desktop::moveResizeMessage(request, from);
    QCOMPARE(message.data, data);
    QCOMPARE(message.eventMask,
             uint32_t(XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY));
}

// Offscreen, as on Wayland: no window manager offers a move, and the pointer's events are all
// there is to say whether its button is down.
void TestX11Desktop::outsideX11()
{
    QVERIFY(!X11Desktop().windowManagerMoves());
    QVERIFY(X11Desktop().primaryButtonHeld(0));
}

QTEST_MAIN(TestX11Desktop)
#include "tst_x11desktop.moc"
