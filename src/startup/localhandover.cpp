/*
 * Settles which of two starts is the card, then passes a request between them. In handedOver() the
 * creator of the mutex keeps its handle and listens, and its event loop later runs answer() for
 * each connection. A start that finds the mutex taken connects as a client instead, sends its line
 * and blocks until the reply or the deadline. Both sides share the two lines and the length limit
 * below.
 */
#include "localhandover.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>

#include <windows.h>

namespace {

const QByteArray ask = "come forward\n";
const QByteArray answered = "coming\n";
// A peer that says more, or says nothing for this long, is let go.
constexpr int longestWord = 64;
constexpr std::chrono::milliseconds peerPatience{1000};

} // namespace

LocalHandover::LocalHandover(QObject *parent)
    : QObject(parent)
{
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = _server.nextPendingConnection())
            answer(peer);
    });
}

LocalHandover::~LocalHandover()
{
    if (_claim)
        CloseHandle(_claim);
}

QString LocalHandover::serverName()
{
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return QStringLiteral(TOLVANE_APP_ID "-%1-%2")
        .arg(qEnvironmentVariable("USERNAME"))
        .arg(session);
}

void LocalHandover::answer(QLocalSocket *peer)
{
    peer->setParent(this);
    peer->setReadBufferSize(longestWord);
    // The peer is the timer's context, so deleting it sooner cancels the timer.
    QTimer::singleShot(peerPatience, peer, &QLocalSocket::abort);
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        // A line may arrive in pieces, so a partial one waits for the next readyRead. The read
        // buffer holds 64 bytes: once full without a newline, it can never yield a line.
        if (!peer->canReadLine()) {
            if (peer->bytesAvailable() >= longestWord)
                peer->abort();
            return;
        }
        if (peer->readLine(longestWord) != ask) {
            peer->abort();
            return;
        }
        peer->write(answered);
        peer->flush();
        peer->disconnectFromServer();
        emit comeForward();
    });
}

bool LocalHandover::handedOver(const QString &name, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    // "Local\" names live in the user's session.
    HANDLE claim =
        CreateMutexW(nullptr, TRUE,
                     reinterpret_cast<const wchar_t *>((QStringLiteral("Local\\") + name).utf16()));
    // CreateMutexW also returns a handle when the name exists, so only the last error, read before
    // any other call, tells the creator apart.
    if (claim && GetLastError() != ERROR_ALREADY_EXISTS) {
        _claim = claim;
        _server.listen(name);
        return false;
    }
    // An open handle here would keep the name taken after its holder has gone.
    if (claim)
        CloseHandle(claim);
    // The card that holds the claim may not be listening yet.
    while (!deadline.hasExpired()) {
        QLocalSocket card;
        card.connectToServer(name);
        // With 2000 ms left a try waits up to 100 ms, with 30 ms left up to 30.
        if (!card.waitForConnected(int(std::min<qint64>(deadline.remainingTime(), 100)))) {
            Sleep(20);
            continue;
        }
        // This start has the foreground, which the card needs to come forward.
        AllowSetForegroundWindow(ASFW_ANY);
        card.write(ask);
        while (!card.canReadLine()
               && card.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            ;
        return card.readLine(longestWord) == answered;
    }
    return false;
}
