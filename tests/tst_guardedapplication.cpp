/*
 * Throws exceptions out of event handlers and queued calls to check that the application object
 * catches them, logs them as critical messages and carries on. One test sends an event directly,
 * the other goes through the event loop.
 */
#include "guardedapplication.h"

#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

class Throwing : public QObject
{
public:
    explicit Throwing(std::function<void()> fail)
        : _fail(std::move(fail))
    {}

    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the call, so a delivery that throws is counted too.
        ++handled;
        _fail();
        return true;
    }

private:
    std::function<void()> _fail;
};

} // namespace

class TestGuardedApplication : public QObject
{
    Q_OBJECT

private slots:
    void sentEventFailureIsReportedOnce_data();
    void sentEventFailureIsReportedOnce();
    void postedWorkFailureLeavesTheLoopRunning();
};

void TestGuardedApplication::sentEventFailureIsReportedOnce_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("report");

    QTest::newRow("a standard exception")
        << std::function<void()>([] { throw std::runtime_error("handler failed"); })
        << "unhandled error: handler failed";
    // An int carries no message text, so the report can only say the type is unknown.
    QTest::newRow("anything else thrown")
        << std::function<void()>([] { throw 42; }) << "unhandled error of unknown type";
}

void TestGuardedApplication::sentEventFailureIsReportedOnce()
{
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, report);

    Throwing receiver(fail);
    QEvent event(QEvent::User);
    // The expected message must be announced before it is logged; the test fails if it never
    // comes.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(report));
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));
    QCOMPARE(receiver.handled, 1);
}

void TestGuardedApplication::postedWorkFailureLeavesTheLoopRunning()
{
    bool ranAfter = false;
    // Both calls are queued for the same object and run in order, so the second shows that the
    // loop outlived the first.
    QMetaObject::invokeMethod(
        qApp, [] { throw std::logic_error("completion failed"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp, [&] { ranAfter = true; }, Qt::QueuedConnection);
    QTest::ignoreMessage(QtCriticalMsg, "unhandled error: completion failed");
    QTRY_VERIFY(ranAfter);
}

// Written by hand because the test macros would create a standard Qt application instead.
int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    TestGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
