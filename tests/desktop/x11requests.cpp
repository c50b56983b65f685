// What the card asks of the X server, as a window manager sees it. This test is the window
// manager of a display that has none (Xvfb alone): on a connection of its own it takes the
// redirect of the root window's children, and reads what the card's connection sent, without
// running Qt's event loop, which would send it anyway.
#include "x11desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

using Atoms = QList<xcb_atom_t>;
using MoveData = std::array<uint32_t, 5>;

// XCB hands out replies, events and errors as malloc'd blocks that the caller must release with
// free, so each one is wrapped in this pointer with free passed as its deleter. A null result is
// held as null and nothing is released.
template <typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

// Plays the window manager over a private XCB connection. Because that connection is not the one
// Qt uses, there is no ordering between the two: each side has to finish a round trip before the
// other can count on what it sent.
class WindowManager
{
public:
    WindowManager()
        : _connection(xcb_connect(nullptr, nullptr))
    {
        _root = xcb_setup_roots_iterator(xcb_get_setup(_connection)).data->root;
    }
    ~WindowManager() { xcb_disconnect(_connection); }

    // The server lets one client at a time select substructure redirect on a window and answers a
    // second with an access error. The checked request brings that error back here, so a null
    // error means the redirect was granted.
    bool takeRedirect()
    {
        const uint32_t mask =
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const auto cookie =
            xcb_change_window_attributes_checked(_connection, _root, XCB_CW_EVENT_MASK, &mask);
        return Reply<xcb_generic_error_t>(xcb_request_check(_connection, cookie), free) == nullptr;
    }

    xcb_atom_t atom(const char *name)
    {
        // The false asks the server to create the atom if nobody has used the name yet, so an
        // unused name still gives a real atom to compare with.
        const auto cookie = xcb_intern_atom(_connection, false, uint16_t(strlen(name)), name);
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(_connection, cookie, nullptr), free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The property's atoms, or nothing where it is not a list of 32-bit atoms.
    std::optional<Atoms> atoms(xcb_window_t window, xcb_atom_t property)
    {
        // Reads without deleting, from offset 0 and at most 1024 units of 32 bits, so a list
        // longer than 1024 atoms would come back cut short.
        const auto cookie =
            xcb_get_property(_connection, false, window, property, XCB_ATOM_ATOM, 0, 1024);
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(_connection, cookie, nullptr), free);
        // A property that does not exist is reported with type None, so it ends here too and stays
        // distinct from a list that exists but is empty.
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
            return std::nullopt;
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        // The length is in bytes: two atoms take 8 bytes, and 8 / 4 gives the end of the range.
        return Atoms(values, values + xcb_get_property_value_length(reply.get()) / 4);
    }

    // Replaces the whole property with a list typed as atoms. The format is the number of bits in
    // an item, and the count is in items, not bytes.
    void setProperty(xcb_window_t window, const char *name, uint8_t format, const void *data,
                     uint32_t count)
    {
        xcb_change_property(_connection, XCB_PROP_MODE_REPLACE, window, atom(name), XCB_ATOM_ATOM,
                            format, count, data);
        // Without this wait the card's connection could read the property before the server has
        // stored it.
        sync();
    }

    void deleteProperty(xcb_window_t window, const char *name)
    {
        xcb_delete_property(_connection, window, atom(name));
        sync();
    }

    xcb_window_t root() const { return _root; }

    // Waits for all the server has sent so far, and forgets it.
    void drain()
    {
        // The reply follows every event the server queued for this connection earlier, so after it
        // the loop finds them all without waiting on the socket.
        sync();
        while (xcb_generic_event_t *event = xcb_poll_for_event(_connection))
            free(event);
    }

    // The next event of the type, within a few seconds; others are passed over.
    template <typename Event> std::optional<Event> next(uint8_t type)
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            // Events XCB has already read from the socket sit in its own queue, where poll would
            // not notice them, so the queue is emptied before each wait.
            while (xcb_generic_event_t *event = xcb_poll_for_event(_connection)) {
                const Reply<xcb_generic_event_t> owned(event, free);
                // The top bit marks an event sent by a client rather than made by the server. A
                // sent client message arrives as 161, and 161 & 0x7f is 33, the plain type. The
                // event is copied into the result before its owner frees it.
                if ((event->response_type & 0x7f) == type)
                    return *reinterpret_cast<const Event *>(event);
            }
            pollfd fd{xcb_get_file_descriptor(_connection), POLLIN, 0};
            // Waits at most 100 ms at a time, so that the deadline is looked at again even if
            // nothing arrives.
            poll(&fd, 1, 100);
        }
        return std::nullopt;
    }

private:
    void sync()
    {
        // Any request with a reply would do: it flushes what is buffered, and the server answers
        // only after handling everything sent before it on this connection.
        free(xcb_get_input_focus_reply(_connection, xcb_get_input_focus(_connection), nullptr));
    }

    xcb_connection_t *_connection;
    xcb_window_t _root = 0;
};

// Waits until the server has done all that the card's connection sent and flushed.
void syncCard()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (display)
        XSync(display, false);
}

} // namespace

// Each test makes a request through _desktop, then checks through _manager what reached the
// server. The redirect is taken once for the whole run, while the window is made anew for every
// data row; properties set on the root window outlive a row.
class TestX11Requests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void skipTaskbarKeepsOtherStates_data();
    void skipTaskbarKeepsOtherStates();
    void placeIsAskedOfTheWindowManager();
    void moveRequestsReachTheWindowManager_data();
    void moveRequestsReachTheWindowManager();
    void windowManagerMovesWhereItSaysSo_data();
    void windowManagerMovesWhereItSaysSo();
    void primaryButtonIsAskedOfTheServer_data();
    void primaryButtonIsAskedOfTheServer();

private:
    X11Desktop _desktop;
    WindowManager _manager;
    std::unique_ptr<QWindow> _window;
};

void TestX11Requests::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Without the redirect the server would carry out configure requests itself, and no request
    // event would ever reach the manager.
    QVERIFY2(_manager.takeRedirect(), "another window manager runs on this display");
}

// A window made but never shown, as the card's is when it asks; the manager has heard all
// that came before.
void TestX11Requests::init()
{
    _window = std::make_unique<QWindow>();
    _window->setGeometry(0, 0, 400, 400);
    _window->create();
    // The order matters: the card's requests must be finished before the manager drains, or events
    // from creating this window could arrive later and be taken for the answer to a test's own
    // request.
    syncCard();
    _manager.drain();
}

void TestX11Requests::skipTaskbarKeepsOtherStates_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::newRow("no state yet") << QStringList();
    QTest::newRow("kept above") << QStringList{"_NET_WM_STATE_ABOVE"};
}

void TestX11Requests::skipTaskbarKeepsOtherStates()
{
    QFETCH(QStringList, before);
    const auto window = xcb_window_t(_window->winId());
    Atoms states;
    for (const QString &name : before)
        states << _manager.atom(name.toLatin1().constData());
    // With no earlier states the property is left absent rather than written as an empty list, so
    // that row covers a window that has never had one.
    if (!states.isEmpty())
        _manager.setProperty(window, "_NET_WM_STATE", 32, states.constData(),
                             uint32_t(states.size()));

    _desktop.addSkipTaskbarState(_window->winId());
    states << _manager.atom("_NET_WM_STATE_SKIP_TASKBAR");
    // Compares order as well as content: starting from the above state, the result must be that
    // atom followed by the skip-taskbar one. An absent property fails too.
    QCOMPARE(_manager.atoms(window, _manager.atom("_NET_WM_STATE")), states);
}

void TestX11Requests::placeIsAskedOfTheWindowManager()
{
    _desktop.requestPlace(_window->winId(), QPoint(1100, 400));
    const auto request = _manager.next<xcb_configure_request_event_t>(XCB_CONFIGURE_REQUEST);
    QVERIFY(request);
    QCOMPARE(request->window, xcb_window_t(_window->winId()));
    // The event also carries fields the client did not ask to change; the mask shows that only the
    // position was requested and the size left alone.
    QCOMPARE(request->value_mask, uint16_t(XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y));
    QCOMPARE(QPoint(request->x, request->y), QPoint(1100, 400));
}

void TestX11Requests::moveRequestsReachTheWindowManager_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<MoveData>("data");
    // From the point given, by keyboard (10) or its end (11); no button; from an application.
    QTest::newRow("keyboard move") << true << MoveData{1300, 600, 10, 0, 1};
    QTest::newRow("its end") << false << MoveData{0, 0, 11, 0, 1};
}

void TestX11Requests::moveRequestsReachTheWindowManager()
{
    QFETCH(bool, start);
    QFETCH(MoveData, data);

    if (start)
        _desktop.startKeyboardMove(_window->winId(), QPoint(1300, 600));
    else
        _desktop.cancelMove(_window->winId());
    const auto message = _manager.next<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE);
    QVERIFY(message);
    QCOMPARE(message->window, xcb_window_t(_window->winId()));
    QCOMPARE(message->type, _manager.atom("_NET_WM_MOVERESIZE"));
    QCOMPARE(message->format, uint8_t(32));
    MoveData sent;
    // The message holds its five 32-bit values in a plain array inside a union, so they are copied
    // into a std::array that can be compared as a whole.
    std::copy_n(message->data.data32, sent.size(), sent.begin());
    QCOMPARE(sent, data);
}

void TestX11Requests::windowManagerMovesWhereItSaysSo_data()
{
    QTest::addColumn<QStringList>("supported");
    QTest::addColumn<bool>("moves");
    QTest::newRow("says nothing") << QStringList() << false;
    QTest::newRow("alone") << QStringList{"_NET_WM_MOVERESIZE"} << true;
    // The wanted atom comes last, so looking at the first entry alone would not pass.
    QTest::newRow("after others") << QStringList{"_NET_WM_STATE", "_NET_ACTIVE_WINDOW",
                                                 "_NET_WM_MOVERESIZE"}
                                  << true;
    QTest::newRow("not among them") << QStringList{"_NET_WM_STATE", "_NET_ACTIVE_WINDOW"} << false;
}

void TestX11Requests::windowManagerMovesWhereItSaysSo()
{
    QFETCH(QStringList, supported);
    QFETCH(bool, moves);

    Atoms atoms;
    for (const QString &name : supported)
        atoms << _manager.atom(name.toLatin1().constData());
    // The root window keeps what an earlier row wrote, so the empty case has to remove the
    // property.
    if (atoms.isEmpty())
        _manager.deleteProperty(_manager.root(), "_NET_SUPPORTED");
    else
        _manager.setProperty(_manager.root(), "_NET_SUPPORTED", 32, atoms.constData(),
                             uint32_t(atoms.size()));
    // Asked twice: asking leaves the window manager's word in place.
    QCOMPARE(_desktop.windowManagerMoves(), moves);
    QCOMPARE(_desktop.windowManagerMoves(), moves);
}

void TestX11Requests::primaryButtonIsAskedOfTheServer_data()
{
    QTest::addColumn<unsigned>("button");
    QTest::addColumn<bool>("held");
    QTest::newRow("none") << 0u << false;
    QTest::newRow("primary") << 1u << true;
    QTest::newRow("secondary") << 3u << false;
}

void TestX11Requests::primaryButtonIsAskedOfTheServer()
{
    QFETCH(unsigned, button);
    QFETCH(bool, held);

    // Pressed on a connection of its own, as another device would be.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> pointer(XOpenDisplay(nullptr),
                                                                     XCloseDisplay);
    QVERIFY(pointer);
    if (button) {
        XTestFakeButtonEvent(pointer.get(), button, true, CurrentTime);
        // The press must have taken effect at the server before the question goes out on another
        // connection.
        XSync(pointer.get(), false);
    }
    // The answer is kept and compared only after the release, because a failing QCOMPARE returns
    // at once and would leave the button pressed for the rows that follow.
    const bool answer = _desktop.primaryButtonHeld(_window->winId());
    if (button) {
        XTestFakeButtonEvent(pointer.get(), button, false, CurrentTime);
        XSync(pointer.get(), false);
    }
    QCOMPARE(answer, held);
}

QTEST_MAIN(TestX11Requests)
#include "x11requests.moc"
