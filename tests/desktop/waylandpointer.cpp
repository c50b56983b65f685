// A pointer, and on KWin keys too, for headless compositors that have no input device of their
// own. It adds one to the seat, through the virtual pointer protocol (zwlr_virtual_pointer_v1)
// of wlroots compositors (sway, labwc) or KWin's fake input (org_kde_kwin_fake_input, which
// KWin offers only where KWIN_WAYLAND_NO_PERMISSION_CHECKS=1), and plays the commands read from
// stdin, one a line, each flushed at once:
//   at <x> <y>    the pointer to (x, y) of the whole output layout, in device pixels of a
//                 wlroots compositor and logical ones of KWin
//   by <dx> <dy>  the pointer moved by (dx, dy)
//   press | release  the left button
//   keydown <code> | keyup <code> | key <code>  a key by its evdev code (KWin only; wtype types
//                 on wlroots compositors)
//   sleep <ms>
// Debian packages no description of the virtual pointer protocol to generate its glue from, and
// fake input's only with KDE's sources, so their interfaces are written out here, as
// wayland-scanner would write them.
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Declared ahead of its definition to break a circle: the type table points at this interface, the
// interface at its requests, and the requests at the table.
extern const wl_interface virtualPointerInterface;

const wl_interface *requestTypes[] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, &wl_seat_interface, &virtualPointerInterface};

const wl_message virtualPointerRequests[] = {
    {"motion", "uff", requestTypes},   {"motion_absolute", "uuuuu", requestTypes},
    {"button", "uuu", requestTypes},   {"axis", "uuf", requestTypes},
    {"frame", "", requestTypes},       {"axis_source", "u", requestTypes},
    {"axis_stop", "uu", requestTypes}, {"axis_discrete", "uufi", requestTypes},
    {"destroy", "", requestTypes},
};

// The 9 must match the length of the request array; the 0 and null say that the interface has no
// events.
const wl_interface virtualPointerInterface = {
    "zwlr_virtual_pointer_v1", 1, 9, virtualPointerRequests, 0, nullptr,
};

const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", requestTypes + 5},
    {"destroy", "", requestTypes},
};

const wl_interface managerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr,
};

const wl_message fakeInputRequests[] = {
    {"authenticate", "ss", requestTypes},  {"pointer_motion", "ff", requestTypes},
    {"button", "uu", requestTypes},        {"axis", "uf", requestTypes},
    {"touch_down", "2uff", requestTypes},  {"touch_motion", "2uff", requestTypes},
    {"touch_up", "2u", requestTypes},      {"touch_cancel", "2", requestTypes},
    {"touch_frame", "2", requestTypes},    {"pointer_motion_absolute", "3ff", requestTypes},
    {"keyboard_key", "4uu", requestTypes}, {"destroy", "5", requestTypes},
};

const wl_interface fakeInputInterface = {
    "org_kde_kwin_fake_input", 4, 12, fakeInputRequests, 0, nullptr,
};

constexpr uint32_t leftButton = 0x110; // BTN_LEFT

struct Globals
{
    wl_seat *seat = nullptr;
    wl_proxy *manager = nullptr;
    wl_proxy *fakeInput = nullptr;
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

void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
            uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (!std::strcmp(interface, wl_seat_interface.name) && !globals->seat) {
        globals->seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (!std::strcmp(interface, managerInterface.name)) {
        globals->manager =
            static_cast<wl_proxy *>(wl_registry_bind(registry, name, &managerInterface, 1));
    } else if (!std::strcmp(interface, fakeInputInterface.name) && version >= 4) {
        globals->fakeInput =
            static_cast<wl_proxy *>(wl_registry_bind(registry, name, &fakeInputInterface, 4));
    } else if (!std::strcmp(interface, wl_output_interface.name) && !globals->output) {
        globals->output =
            static_cast<wl_output *>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(globals->output, &outputListener, globals);
    }
}

const wl_registry_listener registryListener = {global, [](void *, wl_registry *, uint32_t) {}};

// The seat's new input device, whichever protocol adds it.
class Input
{
public:
    virtual ~Input() = default;
    virtual void moveTo(int x, int y) = 0;
    virtual void button(bool pressed) = 0;
    // Whether the device has keys.
    virtual bool key(uint32_t code, bool pressed) = 0;
};

// Milliseconds from a clock that never runs backwards, cut to the protocol's 32 bits; the value
// wraps after about 49.7 days.
uint32_t now()
{
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

class VirtualPointer final : public Input
{
public:
    explicit VirtualPointer(const Globals &globals)
        : _pointer(wl_proxy_marshal_constructor(globals.manager, CreateVirtualPointer,
                                                &virtualPointerInterface, globals.seat, nullptr))
        , _width(globals.width)
        , _height(globals.height)
    {}

    void moveTo(int x, int y) override
    {
        wl_proxy_marshal(_pointer, MotionAbsolute, now(), uint32_t(x), uint32_t(y),
                         uint32_t(_width), uint32_t(_height));
        wl_proxy_marshal(_pointer, Frame);
    }
    void button(bool pressed) override
    {
        wl_proxy_marshal(_pointer, Button, now(), leftButton, uint32_t(pressed));
        wl_proxy_marshal(_pointer, Frame);
    }
    bool key(uint32_t, bool) override { return false; }

private:
    enum Request : uint32_t { MotionAbsolute = 1, Button = 2, Frame = 4 };
    enum ManagerRequest : uint32_t { CreateVirtualPointer = 0 };

    wl_proxy *_pointer;
    int _width, _height;
};

class FakeInput final : public Input
{
public:
    explicit FakeInput(wl_proxy *fakeInput)
        : _input(fakeInput)
    {
        wl_proxy_marshal(_input, Authenticate, "waylandpointer", "a desktop test's input");
    }

    void moveTo(int x, int y) override
    {
        wl_proxy_marshal(_input, PointerMotionAbsolute, wl_fixed_from_int(x), wl_fixed_from_int(y));
    }
    void button(bool pressed) override
    {
        wl_proxy_marshal(_input, Button, leftButton, uint32_t(pressed));
    }
    bool key(uint32_t code, bool pressed) override
    {
        wl_proxy_marshal(_input, KeyboardKey, code, uint32_t(pressed));
        return true;
    }

private:
    enum Request : uint32_t {
        Authenticate = 0,
        Button = 2,
        PointerMotionAbsolute = 9,
        KeyboardKey = 10
    };

    wl_proxy *_input;
};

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
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    std::unique_ptr<Input> input;
    if (globals.seat && globals.manager && globals.width)
        input = std::make_unique<VirtualPointer>(globals);
    else if (globals.fakeInput)
        input = std::make_unique<FakeInput>(globals.fakeInput);
    if (!input) {
        std::fprintf(stderr, "waylandpointer: the compositor offers no virtual pointer\n");
        return 1;
    }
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
            input->moveTo(x, y);
        } else if (command == "press" || command == "release") {
            input->button(command == "press");
        } else if (command == "keydown" || command == "keyup" || command == "key") {
            uint32_t code = 0;
            words >> code;
            const bool typed = command == "key" ? input->key(code, true) && input->key(code, false)
                                                : input->key(code, command == "keydown");
            if (!typed) {
                std::fprintf(stderr, "waylandpointer: this compositor takes no keys from it\n");
                return 1;
            }
        } else if (command == "sleep") {
            int ms = 0;
            words >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            continue;
        } else {
            std::fprintf(stderr, "waylandpointer: unknown command %s\n", command.c_str());
            return 1;
        }
        wl_display_roundtrip(display);
    }
    wl_display_disconnect(display);
    return 0;
}
