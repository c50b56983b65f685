#include "handover.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Each card in these tests has a connection of its own to the session bus, as a process has.
QDBusConnection connection(const QString &name)
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

QString service(const char *what)
{
    return QStringLiteral("org.tolvane.Test.%1_%2")
        .arg(what)
        .arg(QCoreApplication::applicationPid());
}

// A start of the card in a thread of its own, whose event loop answers the starts after it.
class Start
{
public:
    explicit Start(const QString &name)
        : _handover(new CardHandover(connection(name)))
    {
        _handover->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _handover, &QObject::deleteLater);
        _thread.start();
    }

    ~Start()
    {
        _thread.quit();
        _thread.wait();
    }

    CardHandover *handover() const { return _handover; }

    // Starts the claim in the start's own thread; `outcome` is written when it is decided.
    void claim(const QString &name, std::atomic<int> &outcome)
    {
        QMetaObject::invokeMethod(_handover, [this, name, &outcome] {
            outcome = int(_handover->claimOrHandOver(name, 10s));
        });
    }

private:
    QThread _thread;
    CardHandover *_handover;
};

constexpr int undecided = -1;

} // namespace

class TestHandover : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void serviceNames_data();
    void serviceNames();
    void withoutABusEachStartIsAlone();
    void theFirstStartClaimsAtOnce();
    void laterStartsBringTheFirstForward();
    void simultaneousStartsGiveOneCard();
    void theNameIsNeverSeenUnanswered();
    void anEndedCardLeavesTheNameFree();
    void aHungCardIsWaitedForOnlySoLong();
};

void TestHandover::init()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session (Debian: dbus-daemon)");
}

void TestHandover::serviceNames_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("environment"); // all else of the desktop's unset
    QTest::addColumn<QString>("name");

    const auto x11 = [](const char *display) {
        return QStringList{QStringLiteral("DISPLAY=") + display};
    };
    QTest::newRow("X display") << "xcb" << x11(":0") << "org.tolvane.Tolvane.x11_3A0";
    QTest::newRow("its screen") << "xcb" << x11(":0.1") << "org.tolvane.Tolvane.x11_3A0";
    QTest::newRow("through its socket") << "xcb" << x11("unix:0") << "org.tolvane.Tolvane.x11_3A0";
    QTest::newRow("another display")
        << "xcb" << x11("localhost:10") << "org.tolvane.Tolvane.x11localhost_3A10";

    // A Wayland display is its socket, however it is named.
    const QString wayland1 = "org.tolvane.Tolvane.wayland_2Frun_2Fuser_2F1000_2Fwayland_2D1";
    QTest::newRow("Wayland display")
        << "wayland" << QStringList{"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=/run/user/1000"}
        << wayland1;
    QTest::newRow("Wayland socket by its path")
        << "wayland" << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1"} << wayland1;
    QTest::newRow("Wayland through EGL")
        << "wayland-egl"
        << QStringList{"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=/run/user/1000"} << wayland1;
    QTest::newRow("Wayland's default display")
        << "wayland" << QStringList{"XDG_RUNTIME_DIR=/run/user/1000"}
        << "org.tolvane.Tolvane.wayland_2Frun_2Fuser_2F1000_2Fwayland_2D0";
    QTest::newRow("another user's Wayland display")
        << "wayland" << QStringList{"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=/run/user/1001"}
        << "org.tolvane.Tolvane.wayland_2Frun_2Fuser_2F1001_2Fwayland_2D1";

    QTest::newRow("offscreen") << "offscreen" << x11(":0") << "";
}

void TestHandover::serviceNames()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, environment);
    QFETCH(QString, name);

    const char *const desktop[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    QList<QByteArray> saved;
    for (const char *variable : desktop) {
        saved << qgetenv(variable);
        qunsetenv(variable);
    }
    for (const QString &setting : std::as_const(environment))
        qputenv(qPrintable(setting.section(u'=', 0, 0)), setting.section(u'=', 1).toUtf8());
    const QString actual = CardHandover::serviceName(platform);
    for (qsizetype i = 0; i < saved.size(); ++i)
        if (saved[i].isNull())
            qunsetenv(desktop[i]);
        else
            qputenv(desktop[i], saved[i]);
    QCOMPARE(actual, name);
    // The bus takes it as a name to own.
    if (!name.isEmpty()) {
        QDBusConnection bus = connection(QStringLiteral("names"));
        QVERIFY(bus.registerService(actual));
        QVERIFY(bus.unregisterService(actual));
    }
}

void TestHandover::withoutABusEachStartIsAlone()
{
    CardHandover handover(QDBusConnection(QStringLiteral("never connected")));
    QCOMPARE(handover.claimOrHandOver(service("nobus"), 10s), CardHandover::Outcome::Alone);
}

// At once, not after the patience: no card is there to wait for.
void TestHandover::theFirstStartClaimsAtOnce()
{
    CardHandover first(connection(QStringLiteral("first")));
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(first.claimOrHandOver(service("first"), 30s), CardHandover::Outcome::Claimed);
    QVERIFY2(elapsed.elapsed() < 10'000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(QDBusConnection::sessionBus().interface()->serviceOwner(service("first")).value(),
             connection(QStringLiteral("first")).baseService());
}

void TestHandover::laterStartsBringTheFirstForward()
{
    Start first(QStringLiteral("forward-first"));
    QSignalSpy forward(first.handover(), &CardHandover::comeForward);
    std::atomic<int> firstOutcome = undecided;
    first.claim(service("forward"), firstOutcome);
    QTRY_COMPARE(firstOutcome.load(), int(CardHandover::Outcome::Claimed));

    // The activation token each later start was given: by a launcher, then none (a shell's).
    const QStringList tokens{QStringLiteral("launcher-token-1"), QString()};
    for (int later = 1; later <= 2; ++later) {
        const QString &token = tokens[later - 1];
        if (token.isEmpty())
            qunsetenv("XDG_ACTIVATION_TOKEN");
        else
            qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
        CardHandover next(connection(QStringLiteral("forward-%1").arg(later)));
        QCOMPARE(next.claimOrHandOver(service("forward"), 10s), CardHandover::Outcome::HandedOver);
        QTRY_COMPARE(forward.count(), later);
        QCOMPARE(forward.last().first().toString(), token);
    }
}

// Six starts at the same moment, each in its own thread with its own connection: the bus gives
// the name to exactly one, and the others bring that one forward.
void TestHandover::simultaneousStartsGiveOneCard()
{
    constexpr int starts = 6;
    std::vector<std::unique_ptr<Start>> cards;
    std::vector<std::atomic<int>> outcomes(starts);
    for (int i = 0; i < starts; ++i) {
        cards.push_back(std::make_unique<Start>(QStringLiteral("together-%1").arg(i)));
        outcomes[std::size_t(i)] = undecided;
    }
    for (int i = 0; i < starts; ++i)
        cards[std::size_t(i)]->claim(service("together"), outcomes[std::size_t(i)]);
    QTRY_VERIFY(std::ranges::none_of(outcomes, [](const auto &o) { return o == undecided; }));
    const auto count = [&](CardHandover::Outcome outcome) {
        return std::ranges::count_if(outcomes, [&](const auto &o) { return o == int(outcome); });
    };
    QCOMPARE(count(CardHandover::Outcome::Claimed), 1);
    QCOMPARE(count(CardHandover::Outcome::HandedOver), starts - 1);
}

// A start that finds the name taken asks its owner to come forward at once: the owner must
// answer from the moment the bus gives it the name. A caller keeps asking while cards claim
// the name, and must never be told that the owner has no such object.
void TestHandover::theNameIsNeverSeenUnanswered()
{
    QDBusConnection caller = connection(QStringLiteral("caller"));
    for (int round = 0; round < 20; ++round) {
        const QString name = service("answered") + QString::number(round);
        QDBusMessage activate = QDBusMessage::createMethodCall(
            name, QStringLiteral("/org/tolvane/Tolvane"),
            QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
        activate << QVariantMap();

        Start card(QStringLiteral("answered-%1").arg(round));
        std::atomic<int> outcome = undecided;
        card.claim(name, outcome);
        // Calls keep coming from before the claim until after it, a few in flight at a time:
        // each waits on the bus, so the card's thread gets its turn on a busy machine.
        std::deque<QDBusPendingCall> calls;
        const auto answered = [&calls] {
            QDBusPendingCall call = calls.front();
            calls.pop_front();
            call.waitForFinished();
            return call;
        };
        while (outcome == undecided) {
            calls.push_back(caller.asyncCall(activate));
            if (calls.size() < 8)
                continue;
            const QDBusPendingCall call = answered();
            QVERIFY2(call.error().type() != QDBusError::UnknownObject,
                     qPrintable(call.error().message()));
        }
        QCOMPARE(outcome.load(), int(CardHandover::Outcome::Claimed));
        calls.push_back(caller.asyncCall(activate));
        while (!calls.empty()) {
            const QDBusPendingCall call = answered();
            QVERIFY2(call.error().type() != QDBusError::UnknownObject,
                     qPrintable(call.error().message()));
            if (calls.empty()) // the card answers once it has the name
                QVERIFY2(!call.isError(), qPrintable(call.error().message()));
        }
    }
}

void TestHandover::anEndedCardLeavesTheNameFree()
{
    {
        CardHandover first(connection(QStringLiteral("ended-first")));
        QCOMPARE(first.claimOrHandOver(service("ended"), 10s), CardHandover::Outcome::Claimed);
    }
    CardHandover next(connection(QStringLiteral("ended-next")));
    QCOMPARE(next.claimOrHandOver(service("ended"), 10s), CardHandover::Outcome::Claimed);
}

// A card whose event loop never comes round to answering (here: this thread's, busy asking):
// the new start goes its own way once its patience is spent, and not before.
void TestHandover::aHungCardIsWaitedForOnlySoLong()
{
    CardHandover hung(connection(QStringLiteral("hung")));
    QSignalSpy forward(&hung, &CardHandover::comeForward);
    QCOMPARE(hung.claimOrHandOver(service("hung"), 10s), CardHandover::Outcome::Claimed);
    CardHandover next(connection(QStringLiteral("hung-next")));
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(next.claimOrHandOver(service("hung"), 300ms), CardHandover::Outcome::Alone);
    QVERIFY(elapsed.elapsed() >= 250);
    QCOMPARE(forward.count(), 0);
}

QTEST_GUILESS_MAIN(TestHandover)
#include "tst_handover.moc"
