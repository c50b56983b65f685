#include <QProcess>
#include <QTest>

// The installed program's command line, run with no desktop at all.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("standardOutput"); // a regular expression
    QTest::addColumn<QString>("standardError");  // likewise

    // The usage, its keys and the environment it reads.
    const QString usage = "^Usage: tolvane \\[--help \\| --version\\]\\n(.|\\n)*F5(.|\\n)*"
                          "Ctrl\\+Q(.|\\n)*--version(.|\\n)*DISPLAY(.|\\n)*WAYLAND_DISPLAY"
                          "(.|\\n)*QT_QPA_PLATFORM(.|\\n)*$";
    const QString version = "^tolvane " TOLVANE_VERSION "\\n$";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "^$";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "^$";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "^$";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "^$";
    QTest::newRow("--version --help") << QStringList{"--version", "--help"} << 0 << usage << "^$";
    QTest::newRow("a typo") << QStringList{"--bogus"} << 2 << "^$"
                            << "^tolvane: unknown argument '--bogus'; try --help\\n$";
    QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen"} << 2 << "^$"
                                     << "^tolvane: unknown argument '-platform'; try --help\\n$";
    QTest::newRow("help, then a typo") << QStringList{"--help", "x"} << 2 << "^$"
                                       << "^tolvane: unknown argument 'x'; try --help\\n$";
    QTest::newRow("an empty argument") << QStringList{""} << 2 << "^$"
                                       << "^tolvane: unknown argument ''; try --help\\n$";
    // No argument at all shows the card, which needs a desktop.
    QTest::newRow("none") << QStringList{} << 1 << "^$"
                          << "needs a graphical desktop";
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);

    QProcess tolvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    tolvane.setProcessEnvironment(environment);
    tolvane.start(TOLVANE_BINARY, arguments);
    QVERIFY(tolvane.waitForFinished(10'000));
    QCOMPARE(tolvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tolvane.exitCode(), status);
    const QString out = QString::fromLocal8Bit(tolvane.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(tolvane.readAllStandardError());
    QVERIFY2(QRegularExpression(standardOutput).match(out).hasMatch(), qPrintable(out));
    QVERIFY2(QRegularExpression(standardError).match(err).hasMatch(), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
