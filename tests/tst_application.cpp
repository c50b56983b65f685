#include "application.h"
#include "questcard.h"
#include "translations.h"
#include "windowcontrol.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

// The whole program, run offscreen: each test starts it and lets it end.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void failedMountEndsWithStatusOne();
    void cardGoesBeforeTheControlItHolds();
    void questIsDrawnInTheBundledFace();
    void namesItselfAsItsMenuEntryDoes();
    void aPeerThatHangsUpIsAnErrorNotTheEnd();
};

void TestApplication::failedMountEndsWithStatusOne()
{
    char name[] = "tolvane";
    Translations english{QStringList()};
    QTest::ignoreMessage(QtCriticalMsg, "unhandled error: no card today");
    QCOMPARE(
        runTolvane(name, english,
                   [](QuestCard &, WindowControl &) { throw std::runtime_error("no card today"); }),
        1);
}

void TestApplication::cardGoesBeforeTheControlItHolds()
{
    char name[] = "tolvane";
    bool controlAliveAtCardEnd = false;
    Translations english{QStringList()};
    const int status = runTolvane(name, english, [&](QuestCard &card, WindowControl &control) {
        QPointer<QObject> controlObject = dynamic_cast<QObject *>(&control);
        QVERIFY(controlObject);
        QObject::connect(&card, &QObject::destroyed, [&controlAliveAtCardEnd, controlObject] {
            controlAliveAtCardEnd = !controlObject.isNull();
        });
        // Closed as an exit tap would, once start-up has shown the window.
        QTimer::singleShot(100, &card, [&control] { QVERIFY(!control.close()); });
    });
    QCOMPARE(status, 0);
    QVERIFY(controlAliveAtCardEnd);
}

// As Qt resolves the font the card's painter set the quest in: the face the program registers
// must be the one the painter asks for, or every quest silently shows in a plain face.
void TestApplication::questIsDrawnInTheBundledFace()
{
    char name[] = "tolvane";
    QString face;
    Translations english{QStringList()};
    const int status = runTolvane(name, english, [&](QuestCard &card, WindowControl &control) {
        QTimer::singleShot(0, &card, [&card, &control, &face] {
            card.grab();
            face = QFontInfo(card.questFont()).family();
            QVERIFY(!control.close());
        });
    });
    QCOMPARE(status, 0);
    QCOMPARE(face, "Seaweed Script");
}

// Desktops match a window to its menu entry, icon and rules by these: the Wayland app id is the
// desktop file's name, the X11 window class the program's.
void TestApplication::namesItselfAsItsMenuEntryDoes()
{
    char name[] = "renamed-binary";
    QString desktopFileName, applicationName;
    Translations english{QStringList()};
    const int status = runTolvane(name, english, [&](QuestCard &card, WindowControl &control) {
        desktopFileName = QGuiApplication::desktopFileName();
        applicationName = QCoreApplication::applicationName();
        QTimer::singleShot(0, &card, [&control] { QVERIFY(!control.close()); });
    });
    QCOMPARE(status, 0);
    QCOMPARE(desktopFileName, "org.tolvane.Tolvane");
    QCOMPARE(applicationName, "tolvane");
}

// A peer that hangs up on a socket the card writes to (a compositor, the session bus) makes
// that write fail; the card lives on.
void TestApplication::aPeerThatHangsUpIsAnErrorNotTheEnd()
{
    char name[] = "tolvane";
    Translations english{QStringList()};
    ssize_t written = 0;
    int error = 0;
    const int status = runTolvane(name, english, [&](QuestCard &card, WindowControl &control) {
        int ends[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        ::close(ends[1]);
        written = ::write(ends[0], "x", 1);
        error = errno;
        ::close(ends[0]);
        QTimer::singleShot(0, &card, [&control] { QVERIFY(!control.close()); });
    });
    QCOMPARE(status, 0);
    QCOMPARE(written, ssize_t(-1));
    QCOMPARE(error, EPIPE);
}

int main(int argc, char *argv[])
{
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
