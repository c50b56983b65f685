#pragma once

#include <QByteArrayList>
#include <QString>

#include <functional>
#include <memory>

class QtWindowControl;
class QWidget;
class Translations;

// What a start on the system's desktop takes beyond what every start does: where Qt is to
// start, how the card's window is controlled there, and how a later start reaches the card. One
// implementation for each system, chosen by the build.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // The desktop to start on, found before Qt starts; none where there is none to show a card
    // on, `missing` then saying why in the user's language.
    static std::unique_ptr<Desktop> find(const Translations &translations, QString &missing);

    // The options Qt is to start with.
    virtual QByteArrayList qtArguments() const = 0;
    // Once Qt runs: whether a card already on this desktop was asked to come forward instead.
    // Otherwise the later starts that ask this card reach `comeForward`, with the activation
    // token their launcher gave them (empty where it gave none).
    virtual bool handedOver(std::function<void(const QString &activationToken)> comeForward) = 0;
    virtual std::unique_ptr<QtWindowControl> windowControl(QWidget &window) = 0;
    // Ends the program with `status`, the window gone and Qt still running. The desktop goes
    // before Qt where it handed the start over.
    virtual int end(int status) { return status; }
};
