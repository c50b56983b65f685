#include "waylandsocket.h"

#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// As libwayland finds the compositor: a socket named by WAYLAND_DISPLAY, in XDG_RUNTIME_DIR
// unless the name is a path. Not wl_display_connect(), which would take over a WAYLAND_SOCKET
// descriptor that Qt needs after.
int connectedWaylandSocket(const QByteArray &waylandDisplay)
{
    const QByteArray path = waylandDisplay.startsWith('/')
                                ? waylandDisplay
                                : qgetenv("XDG_RUNTIME_DIR") + '/' + waylandDisplay;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return -1;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0
        && ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}
