#include "handover.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QRegularExpression>

namespace {

const QString objectPath = QStringLiteral("/") + QStringLiteral(TOLVANE_APP_ID).replace('.', '/');
const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
// The platform data's key for a Wayland activation token, as the interface names it.
const QString activationTokenKey = QStringLiteral("activation-token");

// ":0", ":0.0" and "unix:0" are one X display; its screens share one card.
QString xDisplay(QString display)
{
    display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    if (display.startsWith(QLatin1String("unix:")))
        display.remove(0, 4);
    return display;
}

// Bus names allow letters, digits and underscores in an element: anything else is written as
// an underscore and two hexadecimal digits.
QString busNameElement(const QString &text)
{
    QString element;
    for (const char byte : text.toUtf8()) {
        if (QChar::isLetterOrNumber(uchar(byte)) && uchar(byte) < 0x80)
            element += QLatin1Char(byte);
        else
            element += QStringLiteral("_%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return element;
}

bool nameHasNoOwner(const QDBusMessage &reply)
{
    return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
           || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

} // namespace

CardHandover::CardHandover(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , _bus(std::move(bus))
{}

CardHandover::~CardHandover()
{
    if (!_claimed.isEmpty())
        _bus.unregisterService(_claimed);
    _bus.unregisterObject(objectPath);
}

QString CardHandover::serviceName(const QString &platform)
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
    return QStringLiteral(TOLVANE_APP_ID ".") + busNameElement(desktop);
}

CardHandover::Outcome CardHandover::claimOrHandOver(const QString &service,
                                                    std::chrono::milliseconds patience)
{
    if (!_bus.isConnected())
        return Outcome::Alone;
    const QDeadlineTimer deadline(patience);
    // Answering first, so that a start that finds the name taken always finds it answered.
    if (!_bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return Outcome::Alone;
    QDBusMessage activate = QDBusMessage::createMethodCall(
        service, objectPath, applicationInterface, QStringLiteral("Activate"));
    QVariantMap platformData;
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        platformData.insert(activationTokenKey, token);
    activate << platformData;
    // A card that ends between our claim and our call leaves the name free: claim it again,
    // a few times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (_bus.registerService(service)) {
            _claimed = service;
            return Outcome::Claimed;
        }
        const QDBusMessage reply =
            _bus.call(activate, QDBus::Block, int(std::max<qint64>(deadline.remainingTime(), 1)));
        if (reply.type() == QDBusMessage::ReplyMessage)
            return Outcome::HandedOver;
        if (!nameHasNoOwner(reply) || deadline.hasExpired())
            break;
    }
    _bus.unregisterObject(objectPath);
    return Outcome::Alone;
}

void CardHandover::Activate(const QVariantMap &platformData)
{
    emit comeForward(platformData.value(activationTokenKey).toString());
}
