/*
 * Listens on Qt's Wayland connection to the compositor's window list and calls back when a window
 * in it turns active. The registry leads to the manager, the manager to one `Toplevel` per window,
 * and that window's `state` and then `done` decide whether to call. A sync request, held in
 * `_settling` until the compositor answers it, marks the span in which activations are recorded
 * but not reported. Construction only registers for events, so windows are learned of as these are
 * dispatched later.
 */
#include "activetoplevels.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

// Debian packages no description of wlr-foreign-toplevel-management to generate its glue from:
// its two interfaces (version 3) are written out here, as wayland-scanner would write them.
namespace {

extern const wl_interface handleInterface;

// Argument types by position: a message points at the slot of its first argument. `set_rectangle`
// starts at 3, its surface, and its four integers take the null slots 4 to 7; `types + 8` is an
// output, `types + 9` the parent handle.
const wl_interface *types[] = {
    nullptr, &handleInterface, &wl_seat_interface,   &wl_surface_interface, nullptr, nullptr,
    nullptr, nullptr,          &wl_output_interface, &handleInterface,
};

const wl_message managerRequests[] = {{"stop", "", types}};
const wl_message managerEvents[] = {{"toplevel", "n", types + 1}, {"finished", "", types}};
const wl_interface managerInterface = {
    "zwlr_foreign_toplevel_manager_v1", 3, 1, managerRequests, 2, managerEvents,
};

const wl_message handleRequests[] = {
    {"set_maximized", "", types},           {"unset_maximized", "", types},
    {"set_minimized", "", types},           {"unset_minimized", "", types},
    {"activate", "o", types + 2},           {"close", "", types},
    {"set_rectangle", "?oiiii", types + 3}, {"destroy", "", types},
};
// Position is the opcode on the wire, so the order is fixed. The 3 in `parent` marks it as added
// in version 3, and `?` lets its object be null.
const wl_message handleEvents[] = {
    {"title", "s", types},
    {"app_id", "s", types},
    {"output_enter", "o", types + 8},
    {"output_leave", "o", types + 8},
    {"state", "a", types},
    {"done", "", types},
    {"closed", "", types},
    {"parent", "3?o", types + 9},
};
const wl_interface handleInterface = {
    "zwlr_foreign_toplevel_handle_v1", 3, 8, handleRequests, 8, handleEvents,
};

// Index of `destroy` in `handleRequests`.
constexpr uint32_t destroyRequest = 7;
constexpr uint32_t activatedState = 2;

} // namespace

// One ordinary window: whether it is active, as of the last `done`, and as its latest `state`
// says; and whether that state came as the compositor answered the surface's own changes.
// wlroots sends `done` once it is idle, after it has answered what came next.
struct ActiveToplevels::Toplevel
{
    ActiveToplevels *owner;
    wl_proxy *handle;
    bool active = false;
    bool activeNow = false;
    bool stateSettling = false;

    // Tells the compositor and frees the proxy in one call, so erasing an entry from `_toplevels`
    // is enough to let go of a window.
    ~Toplevel()
    {
        wl_proxy_marshal_flags(handle, destroyRequest, nullptr, wl_proxy_get_version(handle),
                               WL_MARSHAL_FLAG_DESTROY);
    }
};

struct ToplevelListeners
{
    using Toplevel = ActiveToplevels::Toplevel;

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t version)
    {
        auto *owner = static_cast<ActiveToplevels *>(data);
        if (owner->_manager || std::strcmp(interface, managerInterface.name) != 0)
            return;
        // Capped at the version the tables describe: an offer of 4 is bound at 3, an offer of 2 at
        // 2.
        owner->_manager = static_cast<wl_proxy *>(
            wl_registry_bind(registry, name, &managerInterface, std::min(version, 3U)));
        wl_proxy_add_listener(owner->_manager, reinterpret_cast<void (**)(void)>(&manager), owner);
        // The windows already listed, active or not, come before its answer.
        owner->settleNow();
    }
    static void globalRemoved(void *, wl_registry *, uint32_t) {}

    static void toplevel(void *data, wl_proxy *, wl_proxy *handle)
    {
        auto *owner = static_cast<ActiveToplevels *>(data);
        // Held by pointer, so the address given to the listener stays valid as the vector grows.
        owner->_toplevels.push_back(std::make_unique<Toplevel>(owner, handle));
        wl_proxy_add_listener(handle, reinterpret_cast<void (**)(void)>(&ToplevelListeners::handle),
                              owner->_toplevels.back().get());
    }
    static void finished(void *, wl_proxy *) {}

    static void ignoreText(void *, wl_proxy *, const char *) {}
    static void ignoreObject(void *, wl_proxy *, wl_proxy *) {}
    static void state(void *data, wl_proxy *, wl_array *states)
    {
        auto *toplevel = static_cast<Toplevel *>(data);
        const auto *begin = static_cast<const uint32_t *>(states->data);
        const auto *end = begin + states->size / sizeof(uint32_t);
        // `size` is in bytes: 8 means two states. An empty array means inactive.
        toplevel->activeNow = std::find(begin, end, activatedState) != end;
        // Noted here rather than in `done`, as the sync may be answered between the two events.
        toplevel->stateSettling = toplevel->owner->_settling != nullptr;
    }
    static void done(void *data, wl_proxy *)
    {
        auto *toplevel = static_cast<Toplevel *>(data);
        // Only a change from inactive to active is reported. `active` is updated below even while
        // settling, so a later `done` with the same state does not report it late. The callback
        // must leave the owner alive, as `toplevel` is used after it.
        if (toplevel->activeNow && !toplevel->active && !toplevel->stateSettling)
            toplevel->owner->_activated();
        toplevel->active = toplevel->activeNow;
    }
    static void closed(void *data, wl_proxy *)
    {
        auto *toplevel = static_cast<Toplevel *>(data);
        std::erase_if(toplevel->owner->_toplevels,
                      [toplevel](const auto &listed) { return listed.get() == toplevel; });
    }

    static void settled(void *data, wl_callback *callback, uint32_t)
    {
        auto *owner = static_cast<ActiveToplevels *>(data);
        wl_callback_destroy(callback);
        if (owner->_settling == callback)
            owner->_settling = nullptr;
    }

    static constexpr wl_registry_listener registry{global, globalRemoved};
    // wl_proxy_add_listener only reads these tables, but takes them through a pointer to
    // non-const.
    static inline struct
    {
        void (*toplevel)(void *, wl_proxy *, wl_proxy *);
        void (*finished)(void *, wl_proxy *);
    } manager{toplevel, finished};
    // Called by opcode, so the members must follow the order of `handleEvents`.
    static inline struct
    {
        void (*title)(void *, wl_proxy *, const char *);
        void (*appId)(void *, wl_proxy *, const char *);
        void (*outputEnter)(void *, wl_proxy *, wl_proxy *);
        void (*outputLeave)(void *, wl_proxy *, wl_proxy *);
        void (*state)(void *, wl_proxy *, wl_array *);
        void (*done)(void *, wl_proxy *);
        void (*closed)(void *, wl_proxy *);
        void (*parent)(void *, wl_proxy *, wl_proxy *);
    } handle{ignoreText, ignoreText, ignoreObject, ignoreObject, state, done, closed, ignoreObject};
    static constexpr wl_callback_listener settle{settled};
};

ActiveToplevels::ActiveToplevels(std::function<void()> activated)
    : _activated(std::move(activated))
{
    auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    // On other platforms nothing is set up, and `settle()` has no effect.
    if (!wayland)
        return;
    _registry = wl_display_get_registry(wayland->display());
    wl_registry_add_listener(_registry, &ToplevelListeners::registry, this);
}

ActiveToplevels::~ActiveToplevels()
{
    // The proxies go before the object their listeners point to, so no event reaches a dead owner.
    _toplevels.clear();
    if (_settling)
        wl_callback_destroy(_settling);
    if (_manager)
        wl_proxy_destroy(_manager);
    if (_registry)
        wl_registry_destroy(_registry);
}

// Once the caller's commit is out.
void ActiveToplevels::settle()
{
    QMetaObject::invokeMethod(this, &ActiveToplevels::settleNow, Qt::QueuedConnection);
}

void ActiveToplevels::settleNow()
{
    auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    if (!_manager || !wayland)
        return;
    // Of overlapping calls the last counts: dropping the earlier callback keeps its answer from
    // ending the span too soon.
    if (_settling)
        wl_callback_destroy(_settling);
    _settling = wl_display_sync(wayland->display());
    wl_callback_add_listener(_settling, &ToplevelListeners::settle, this);
    // The sync would otherwise wait in the client's buffer for the next flush.
    wl_display_flush(wayland->display());
}
