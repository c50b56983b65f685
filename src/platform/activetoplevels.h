#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

struct wl_callback;
struct wl_proxy;
struct wl_registry;

// Tells when an ordinary window becomes the active one, where the compositor lists ordinary
// windows to its clients (wlr-foreign-toplevel-management: sway, labwc): a layer surface learns
// then that the user turned to another window, whether or not it had the keyboard. Through Qt's
// own connection to the compositor.
class ActiveToplevels final : public QObject
{
    Q_OBJECT

public:
    explicit ActiveToplevels(std::function<void()> activated);
    ~ActiveToplevels() override;

    // The windows made active until the compositor has answered what it is asked until the
    // program next waits for events are not told of: they are the compositor's answer to the
    // surface's own changes (made anew, moved, the keyboard given back), or, at first, the
    // windows already active.
    void settle();

private:
    friend struct ToplevelListeners;
    struct Toplevel;
    void settleNow();

    std::function<void()> _activated;
    wl_registry *_registry = nullptr;
    wl_proxy *_manager = nullptr;
    std::vector<std::unique_ptr<Toplevel>> _toplevels;
    wl_callback *_settling = nullptr;
};
