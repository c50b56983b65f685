#pragma once

#include <QLocalServer>
#include <QObject>

#include <chrono>

// One card per user session on Windows, through a local socket (a named pipe) named for the user
// and the session, which only that user can open: the first card listens on it, a later start
// asks it to come forward and hands it the right to take the foreground, which Windows gives
// only to the program the user started last. The claim itself is a session-wide mutex, one
// atomic step.
class LocalHandover final : public QObject
{
    Q_OBJECT

public:
    explicit LocalHandover(QObject *parent = nullptr);
    ~LocalHandover() override;

    // The socket's name for this user's session.
    static QString serverName();

    // Claims `name` for this card, or asks the card that holds it to come forward: whether that
    // card answered within `patience`, and this start has nothing more to do.
    bool handedOver(const QString &name, std::chrono::milliseconds patience);

signals:
    void comeForward();

private:
    void answer(QLocalSocket *peer);

    QLocalServer _server;
    void *_claim = nullptr; // the mutex's handle, while this card holds it
};
