#pragma once

#include <QObject>

#include <chrono>
#include <list>
#include <memory>

class QSocketNotifier;

// One card per desktop. The first card on a desktop answers under a name made of the user and
// the desktop; a later start there asks it to come forward rather than showing a second card.
// The names are Unix sockets in Linux's abstract namespace: nothing is written to disk.
class CardHandover final : public QObject
{
    Q_OBJECT

public:
    explicit CardHandover(QObject *parent = nullptr);
    ~CardHandover() override;

    // The name for the desktop that `platform` runs on, from the environment; empty for
    // platforms that are no desktop (offscreen, for one).
    static QString desktopName(const QString &platform);

    // Asks the card answering under `name` to come forward. True once it has answered; false at
    // once when no card answers there, or after `patience` when one is closing or hung.
    static bool handOver(const QString &name, std::chrono::milliseconds patience);

    // Answers later starts under `name`; false when another card answers there already.
    bool listen(const QString &name);

signals:
    // A later start asks this card to be seen.
    void comeForward();

private:
    struct Caller;

    void accept();
    void read(Caller &caller);
    void hangUp(Caller &caller);

    int _socket = -1;
    std::unique_ptr<QSocketNotifier> _listening;
    std::list<Caller> _callers;
};
