#include "guardedapplication.h"

#include <QTest>

#include <stdexcept>

namespace {

class Throwing : public QObject
{
public:
    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        throw std::runtime_error("handler failed");
    }
};

} // namespace

class TestGuardedApplication : public QObject
{
    Q_OBJECT

private slots:
    void sentEventFailureIsReportedOnce();
    void postedWorkFailureLeavesTheLoopRunning();
};

void TestGuardedApplication::sentEventFailureIsReportedOnce()
{
    Throwing receiver;
    QEvent event(QEvent::User);
    QTest::ignoreMessage(QtCriticalMsg, "unhandled error: handler failed");
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));
    QCOMPARE(receiver.handled, 1);
}

void TestGuardedApplication::postedWorkFailureLeavesTheLoopRunning()
{
    bool ranAfter = false;
    QMetaObject::invokeMethod(
        qApp, [] { throw std::logic_error("completion failed"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp, [&] { ranAfter = true; }, Qt::QueuedConnection);
    QTest::ignoreMessage(QtCriticalMsg, "unhandled error: completion failed");
    QTRY_VERIFY(ranAfter);
}

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    TestGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
