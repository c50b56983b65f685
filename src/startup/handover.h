#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <chrono>

// One card per desktop, through the user's session bus, as desktop applications do: the first
// card on a desktop owns a bus name made for that desktop and answers the freedesktop.org
// Activate call under it; a later start there asks it to come forward rather than showing a
// second card. The bus lets in only its own user, and owning a name is one atomic step.
class CardHandover final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Outcome {
        Claimed,    // this is the card on its desktop
        HandedOver, // the card already there answered: this start has nothing more to do
        Alone,      // no bus, or the card there did not answer in time: this start goes its own way
    };

    explicit CardHandover(QDBusConnection bus, QObject *parent = nullptr);
    ~CardHandover() override;

    // The bus name for the desktop that `platform` runs on, from the environment; empty for
    // platforms that are no desktop (offscreen, for one).
    static QString serviceName(const QString &platform);

    // Claims `service` for this card, or asks the card that holds it to come forward and waits
    // up to `patience` for its answer. The activation token this start was given by its launcher
    // (XDG_ACTIVATION_TOKEN) goes along, so that the compositor lets the card take the keyboard.
    Outcome claimOrHandOver(const QString &service, std::chrono::milliseconds patience);

signals:
    // A later start asks this card to be seen, with the activation token it was given (empty
    // where it had none).
    void comeForward(const QString &activationToken);

public slots:
    // org.freedesktop.Application.Activate, named as the interface names it.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

private:
    QDBusConnection _bus;
    QString _claimed;
};
