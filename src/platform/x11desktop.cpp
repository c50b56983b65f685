/*
 * Speaks to the X server over the connection Qt already holds, to set window state, place windows,
 * read the pointer and start or cancel window-manager moves. Each request fetches that connection
 * afresh and, where there is none, returns before touching the server. Requests that only send end
 * in a flush, since xcb buffers its output; questions wait for their reply, which is freed here.
 * Both move requests go through one helper, which sends the words that moveResizeMessage() builds
 * without needing a server.
 */
#include "x11desktop.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace {

// Null when Qt runs on a platform other than X11. The connection stays Qt's, so it must not be
// disconnected here.
xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits for a round trip to the server; a failed one yields XCB_ATOM_NONE, which callers can test
// for.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void requestMove(WId window, X11Desktop::MoveRequest move, QPoint from)
{
    xcb_connection_t *x11 = connection();
    if (!x11)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the payload five 32-bit words, the size of the array copied in below.
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = internAtom(x11, "_NET_WM_MOVERESIZE");
    const X11Desktop::MoveResizeMessage request = X11Desktop::moveResizeMessage(move, from);
    std::copy(request.data.begin(), request.data.end(), message.data.data32);
    xcb_send_event(x11, false, rootWindow(x11), request.eventMask,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x11);
}

} // namespace

// Negative coordinates wrap into the unsigned words: x = -5 is sent as 4294967291, which reads
// back as -5 when taken as signed.
X11Desktop::MoveResizeMessage X11Desktop::moveResizeMessage(MoveRequest request, QPoint from)
{
    // EWMH's directions; the button is none, and the request comes from an application. Sent
    // as EWMH has every client message to the window manager sent.
    const uint32_t direction = request == MoveRequest::Keyboard ? 10 : 11;
    constexpr uint32_t noButton = 0, fromApplication = 1;
    return {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            {uint32_t(from.x()), uint32_t(from.y()), direction, noButton, fromApplication}};
}

void X11Desktop::addSkipTaskbarState(WId window)
{
    xcb_connection_t *x11 = connection();
    if (!x11)
        return;
    const xcb_atom_t state = internAtom(x11, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(x11, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // Append mode leaves atoms already in the property alone, where replacing would drop them. It
    // does not look for duplicates, so a second call adds the atom again.
    xcb_change_property(x11, XCB_PROP_MODE_APPEND, xcb_window_t(window), state, XCB_ATOM_ATOM, 32,
                        1, &skipTaskbar);
    xcb_flush(x11);
}

void X11Desktop::requestPlace(WId window, QPoint place)
{
    xcb_connection_t *x11 = connection();
    if (!x11)
        return;
    // The values must follow the order of the mask bits, x before y.
    const uint32_t values[] = {uint32_t(place.x()), uint32_t(place.y())};
    xcb_configure_window(x11, xcb_window_t(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         values);
    xcb_flush(x11);
}

bool X11Desktop::primaryButtonHeld(WId window)
{
    xcb_connection_t *x11 = connection();
    if (!x11)
        return true;
    const auto cookie = xcb_query_pointer(x11, xcb_window_t(window));
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(x11, cookie, nullptr);
    // A failed query counts as not held, unlike a missing connection, which answers true.
    const bool held = reply && (reply->mask & XCB_BUTTON_MASK_1);
    free(reply);
    return held;
}

bool X11Desktop::windowManagerMoves()
{
    xcb_connection_t *x11 = connection();
    if (!x11)
        return false;
    const xcb_atom_t supported = internAtom(x11, "_NET_SUPPORTED");
    const xcb_atom_t moveResize = internAtom(x11, "_NET_WM_MOVERESIZE");
    // The length is in 32-bit units, so at most 4096 atoms are read.
    const auto cookie =
        xcb_get_property(x11, false, rootWindow(x11), supported, XCB_ATOM_ATOM, 0, 4096);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(x11, cookie, nullptr);
    bool found = false;
    // A property that is not set comes back with format 0 and leaves the answer false.
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 40 bytes make 10 atoms.
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        found = moveResize != XCB_ATOM_NONE
                && std::find(atoms, atoms + count, moveResize) != atoms + count;
    }
    free(reply);
    return found;
}

void X11Desktop::startKeyboardMove(WId window, QPoint from)
{
    requestMove(window, MoveRequest::Keyboard, from);
}

void X11Desktop::cancelMove(WId window)
{
    requestMove(window, MoveRequest::Cancel, {});
}
