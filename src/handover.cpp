/*
 * Lets a later start reach the card already running on its desktop through a socket whose name
 * both derive with desktopName(). handOver() is the asking side: it sends the request and blocks
 * until the answer, a hang-up or the end of its patience. listen() sets up the answering side,
 * where the event loop drives accept() for new callers and read() for their bytes; read() emits
 * comeForward, answers and hangs up.
 */
#include "handover.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Plain sockets rather than QLocalServer: Qt Network would add a library of 1 MiB resident, and
// its load time, to every start of the card for this one socket.

namespace {

const QByteArray request = "forward\n";
const QByteArray answered = "ok\n";

// ":0", ":0.0" and "unix:0" are one X display; its screens share one card.
QString xDisplay(QString display)
{
    display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    if (display.startsWith(QLatin1String("unix:")))
        display.remove(0, 4);
    return display;
}

// A socket address in the abstract namespace: a leading NUL, then the name.
struct AbstractAddress
{
    explicit AbstractAddress(const QString &name)
    {
        // One byte is left for the leading NUL, which the zeroed address already holds. A longer
        // name is cut alike on both sides.
        const QByteArray bytes = name.toUtf8().left(qsizetype(sizeof(address.sun_path)) - 1);
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, bytes.constData(), std::size_t(bytes.size()));
        // An abstract name has no terminator: every byte within the length belongs to it, so
        // counting unused zeros would make a different name.
        length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(bytes.size()));
    }

    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&address); }

    sockaddr_un address{};
    socklen_t length;
};

int unixSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

} // namespace

struct CardHandover::Caller
{
    int socket;
    std::unique_ptr<QSocketNotifier> readable;
    QByteArray received;
};

CardHandover::CardHandover(QObject *parent)
    : QObject(parent)
{}

CardHandover::~CardHandover()
{
    while (!_callers.empty())
        hangUp(_callers.front());
    _listening.reset();
    if (_socket >= 0)
        ::close(_socket);
}

QString CardHandover::desktopName(const QString &platform)
{
    QString desktop;
    if (platform == QLatin1String("xcb")) {
        desktop = QStringLiteral("x11") + xDisplay(qEnvironmentVariable("DISPLAY"));
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        if (!socket.startsWith('/'))
            socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + socket;
        desktop = QStringLiteral("wayland") + socket;
    } else {
        return {};
    }
    // User 1000 on display :0.0 gets tolvane-1000-x11:0.
    return QStringLiteral("tolvane-%1-%2").arg(getuid()).arg(desktop);
}

bool CardHandover::handOver(const QString &name, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    const int socket = unixSocket();
    if (socket < 0)
        return false;
    const AbstractAddress address(name);
    QByteArray reply;
    // A listening card takes the connection at once, even while it is busy: only a missing
    // card refuses it.
    if (::connect(socket, address.get(), address.length) == 0
        && write(socket, request.constData(), std::size_t(request.size())) == request.size()) {
        pollfd readable{socket, POLLIN, 0};
        // The answer may come in pieces. Each wait gets only what is left of the patience, so
        // pieces cannot prolong the whole.
        while (reply.size() < answered.size()
               && poll(&readable, 1, int(deadline.remainingTime())) > 0) {
            char buffer[16];
            const ssize_t got = ::read(socket, buffer, sizeof buffer);
            if (got <= 0)
                break;
            reply.append(buffer, got);
        }
    }
    ::close(socket);
    return reply == answered;
}

bool CardHandover::listen(const QString &name)
{
    _socket = unixSocket();
    const AbstractAddress address(name);
    // Binding fails when the name is taken, so of two cards starting together only one gets to
    // listen. The kernel frees the name with the socket, so a crash leaves nothing behind.
    if (_socket < 0 || ::bind(_socket, address.get(), address.length) != 0
        || ::listen(_socket, 4) != 0)
        return false;
    _listening = std::make_unique<QSocketNotifier>(_socket, QSocketNotifier::Read);
    connect(_listening.get(), &QSocketNotifier::activated, this, &CardHandover::accept);
    return true;
}

void CardHandover::accept()
{
    // One notification may stand for several callers, so this accepts until none is waiting.
    for (int socket;
         (socket = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        // A list keeps each caller at its address while others come and go, as the reference
        // captured below needs.
        Caller &caller = _callers.emplace_back(
            Caller{socket, std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read), {}});
        connect(caller.readable.get(), &QSocketNotifier::activated, this,
                [this, &caller] { read(caller); });
    }
}

void CardHandover::read(Caller &caller)
{
    char buffer[16];
    const ssize_t got = ::read(caller.socket, buffer, sizeof buffer);
    if (got > 0)
        caller.received.append(buffer, got);
    // A partial request, say 4 of its 8 bytes, waits for more. The end of the stream, an error or
    // enough bytes settles it, and anything but the exact request is hung up on unanswered.
    if (got > 0 && caller.received.size() < request.size())
        return;
    if (caller.received == request) {
        // Emitted before the answer, so directly connected slots have run by the time the other
        // side hears it.
        emit comeForward();
        // A few bytes into an empty socket: the write does not block.
        [[maybe_unused]] const ssize_t sent =
            write(caller.socket, answered.constData(), std::size_t(answered.size()));
    }
    // Comes last, since it destroys the caller.
    hangUp(caller);
}

void CardHandover::hangUp(Caller &caller)
{
    // The notifier goes before the close, or it would watch a descriptor number that the system
    // may hand out again.
    caller.readable.reset();
    ::close(caller.socket);
    _callers.remove_if([&](const Caller &each) { return &each == &caller; });
}
