#include "layersurface.h"

#include "waylandsocket.h"

#include <KWindowSystem>
#include <LayerShellQt/Window>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <wayland-client.h>

#include <cstring>
#include <unistd.h>

namespace {

// Told of each global the compositor offers.
void announced(void *offered, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        *static_cast<bool *>(offered) = true;
}

void removed(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announced, removed};

void synced(void *applied, wl_callback *callback, uint32_t)
{
    wl_callback_destroy(callback);
    auto *done = static_cast<std::function<void()> *>(applied);
    (*done)();
    delete done;
}

const wl_callback_listener syncListener{synced};

} // namespace

bool LayerSurface::offeredAt(const QByteArray &waylandDisplay)
{
    // Over a socket of our own, not WAYLAND_SOCKET's descriptor, which is Qt's to take.
    const int socket = connectedWaylandSocket(waylandDisplay);
    if (socket < 0)
        return false;
    wl_display *display = wl_display_connect_to_fd(socket);
    if (!display) {
        ::close(socket);
        return false;
    }
    bool offered = false;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

void LayerSurface::attach(QWindow &window, QScreen &screen, QPoint margins)
{
    window.setScreen(&screen);
    _window = &window;
    _surface = LayerShellQt::Window::get(&window);
    _surface->setScope(QStringLiteral("tolvane"));
    _surface->setLayer(LayerShellQt::Window::LayerTop);
    _surface->setAnchors({LayerShellQt::Window::AnchorTop, LayerShellQt::Window::AnchorLeft});
    // Measured from the output's edge, whatever room panels keep for themselves.
    _surface->setExclusiveZone(-1);
    // The keyboard once the card is clicked, as any window has it.
    _surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
    _surface->setMargins(QMargins(margins.x(), margins.y(), 0, 0));
    // A surface whose output goes is placed anew on another, not closed with the card in it.
    _surface->setCloseOnDismissed(false);
    settle();
}

void LayerSurface::moveTo(QPoint margins, std::function<void()> applied)
{
    if (!_surface) {
        applied();
        return;
    }
    _surface->setMargins(QMargins(margins.x(), margins.y(), 0, 0));
    settle();
    // Once the caller's commit is out, a round trip tells when the compositor has placed it.
    QMetaObject::invokeMethod(
        this,
        [applied = std::move(applied)] {
            auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
            wl_callback *callback = wl_display_sync(wayland->display());
            wl_callback_add_listener(callback, &syncListener, new std::function<void()>(applied));
            wl_display_flush(wayland->display());
        },
        Qt::QueuedConnection);
}

// A compositor places a surface anew from its margins when they change: the right one, which a
// surface anchored to the left edge does without, changes.
void LayerSurface::placeAgain()
{
    if (!_surface)
        return;
    QMargins margins = _surface->margins();
    margins.setRight(margins.right() == 0 ? 1 : 0);
    _surface->setMargins(margins);
    settle();
}

// layer-shell-qt asks for the new layer only of compositors whose layer shell takes it on a
// shown surface (version 2 and later); the others keep the card on the top layer.
void LayerSurface::setInFront(bool inFront)
{
    if (_surface)
        _surface->setLayer(inFront ? LayerShellQt::Window::LayerTop
                                   : LayerShellQt::Window::LayerBottom);
    settle();
}

void LayerSurface::setKeyboardExclusive(bool exclusive)
{
    if (_surface)
        _surface->setKeyboardInteractivity(
            exclusive ? LayerShellQt::Window::KeyboardInteractivityExclusive
                      : LayerShellQt::Window::KeyboardInteractivityOnDemand);
    settle();
}

void LayerSurface::watchActiveWindows(std::function<void()> activated)
{
    _toplevels = std::make_unique<ActiveToplevels>(std::move(activated));
}

// Whatever the compositor does with the keyboard as it takes one of the surface's own changes
// (sway's `keyboardTakenAtCommits` among them) is not the user turning away.
void LayerSurface::settle()
{
    if (_toplevels)
        _toplevels->settle();
}

// layer-shell-qt 6.3 (Debian 13) asks for a token of its own, and takes the launcher's only from
// 6.5 on (f599e82); KWindowSystem hands the launcher's to the compositor for any surface.
void LayerSurface::activate(const QString &activationToken)
{
    if (!_window)
        return;
    if (activationToken.isEmpty()) {
        _window->requestActivate();
        return;
    }
    KWindowSystem::setCurrentXdgActivationToken(activationToken);
    KWindowSystem::activateWindow(_window);
}
