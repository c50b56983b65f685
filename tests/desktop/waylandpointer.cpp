// A pointer for wlroots compositors (sway) that have no input device of their own: it adds one
// to the seat through the virtual pointer protocol (zwlr_virtual_pointer_v1) and plays the
// commands read from stdin, one a line, each flushed at once:
//   at <x> <y>    the pointer to (x, y) of the whole output layout
//   by <dx> <dy>  the pointer moved by (dx, dy)
//   press | release  the left button
//   sleep <ms>
// Debian packages no description of the protocol to generate its glue from, so its two
// interfaces are written out here, as wayland-scanner would write them.
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Declared ahead of its definition to break a circle: the type table points at this interface, the
// interface at its requests, and the requests at the table.
extern const wl_interface virtualPointerInterface;

// One entry for each argument of a message, null where the argument is not an object. The five
// leading nulls cover the longest plain signature, "uuuuu"; the last two entries belong to
// create_virtual_pointer.
const wl_interface *pointerRequestTypes[] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, &wl_seat_interface, &virtualPointerInterface};

// A request's place in this array is its opcode on the wire, so the order must not change. In the
// signatures u is an unsigned integer, i a signed one and f a fixed-point number.
const wl_message virtualPointerRequests[] = {
    {"motion", "uff", pointerRequestTypes},   {"motion_absolute", "uuuuu", pointerRequestTypes},
    {"button", "uuu", pointerRequestTypes},   {"axis", "uuf", pointerRequestTypes},
    {"frame", "", pointerRequestTypes},       {"axis_source", "u", pointerRequestTypes},
    {"axis_stop", "uu", pointerRequestTypes}, {"axis_discrete", "uufi", pointerRequestTypes},
    {"destroy", "", pointerRequestTypes},
};

// The 9 must match the length of the request array; the 0 and null say that the interface has no
// events.
const wl_interface virtualPointerInterface = {
    "zwlr_virtual_pointer_v1", 1, 9, virtualPointerRequests, 0, nullptr,
};

// "?on" is a seat that may be null, then a new object. Starting five entries into the table pairs
// them with wl_seat_interface and virtualPointerInterface.
const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", pointerRequestTypes + 5},
    {"destroy", "", pointerRequestTypes},
};

const wl_interface managerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr,
};

// Opcodes, counted from zero in the request arrays above: Frame is 4 because axis, unused here,
// takes 3.
enum PointerRequest : uint32_t { Motion = 0, MotionAbsolute = 1, Button = 2, Frame = 4 };
enum ManagerRequest : uint32_t { CreateVirtualPointer = 0 };
constexpr uint32_t leftButton = 0x110; // BTN_LEFT

struct Globals
{
    wl_seat *seat = nullptr;
    wl_proxy *manager = nullptr;
    wl_output *output = nullptr;
    // Zero until the output reports its current mode, which main() takes as not ready.
    int width = 0, height = 0;
};

void outputMode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    // An output may list several modes; only the one flagged as current gives the extent for
    // absolute motion.
    auto *globals = static_cast<Globals *>(data);
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        globals->width = width;
        globals->height = height;
    }
}

const wl_output_listener outputListener = {
    [](void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *,
       int32_t) {},
    outputMode,
    [](void *, wl_output *) {},
    [](void *, wl_output *, int32_t) {},
    [](void *, wl_output *, const char *) {},
    [](void *, wl_output *, const char *) {},
};

// Called once for each global the compositor announces. The first seat and the first output are
// kept, and later ones are passed over.
void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (!std::strcmp(interface, wl_seat_interface.name) && !globals->seat) {
        globals->seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (!std::strcmp(interface, managerInterface.name)) {
        globals->manager =
            static_cast<wl_proxy *>(wl_registry_bind(registry, name, &managerInterface, 1));
    } else if (!std::strcmp(interface, wl_output_interface.name) && !globals->output) {
        globals->output =
            static_cast<wl_output *>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        // Added right after binding, before events are dispatched again, so the mode event cannot
        // arrive with no listener in place.
        wl_output_add_listener(globals->output, &outputListener, globals);
    }
}

const wl_registry_listener registryListener = {global, [](void *, wl_registry *, uint32_t) {}};

// Milliseconds from a clock that never runs backwards, cut to the protocol's 32 bits; the value
// wraps after about 49.7 days.
uint32_t now()
{
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "waylandpointer: no compositor\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    // The first roundtrip brings the globals, and global() binds them. The second brings the
    // events of the output bound during the first, its mode among them.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager || !globals.width) {
        std::fprintf(stderr, "waylandpointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    // The null stands in the argument list for the new object's id, which libwayland fills in
    // itself.
    auto *pointer = wl_proxy_marshal_constructor(globals.manager, CreateVirtualPointer,
                                                 &virtualPointerInterface, globals.seat, nullptr);
    // The position is kept here and not read back from the compositor, so `by` counts from the
    // last position sent: "at 100 50" and then "by -20 5" sends (80, 55).
    int x = 0, y = 0;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "at" || command == "by") {
            int a = 0, b = 0;
            words >> a >> b;
            x = command == "at" ? a : x + a;
            y = command == "at" ? b : y + b;
            // The compositor scales the position by the extent sent with it: x = 400 with a width
            // of 800 is halfway across.
            wl_proxy_marshal(pointer, MotionAbsolute, now(), uint32_t(x), uint32_t(y),
                             uint32_t(globals.width), uint32_t(globals.height));
        } else if (command == "press" || command == "release") {
            wl_proxy_marshal(pointer, Button, now(), leftButton, uint32_t(command == "press"));
        } else if (command == "sleep") {
            int ms = 0;
            words >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            // Nothing was sent, so there is no frame to close.
            continue;
        } else {
            std::fprintf(stderr, "waylandpointer: unknown command %s\n", command.c_str());
            return 1;
        }
        // The frame marks the event before it as complete. The roundtrip then flushes both and
        // waits until the compositor has handled them, before the next command is read.
        wl_proxy_marshal(pointer, Frame);
        wl_display_roundtrip(display);
    }
    wl_display_disconnect(display);
    return 0;
}
