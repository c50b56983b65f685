#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

// A socket listening at `path`, which may fill the whole address, without a terminating zero,
// as Linux allows; closed with the object.
class Listener
{
public:
    explicit Listener(const QByteArray &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.isEmpty() || path.size() > qsizetype(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        _socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()));
        if (::bind(_socket, reinterpret_cast<const sockaddr *>(&address), length) != 0
            || ::listen(_socket, 1) != 0)
            qFatal("cannot listen at %s", path.constData());
    }
    ~Listener()
    {
        if (_socket >= 0)
            ::close(_socket);
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

private:
    int _socket = -1;
};
