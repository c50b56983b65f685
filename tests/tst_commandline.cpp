/*
 * Runs the tolvane binary once for each table row and checks how it ends and what it prints.
 * answers_data() fills the table, and Qt Test then calls answers() for each row, which reads the
 * columns back by name. Status 0 goes with an answer on standard output and an empty standard
 * error; status 2 marks refused arguments and status 1 a start without a display, both with
 * nothing on standard output. Rows share no state but the environment inherited from the test's
 * own process.
 */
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
    QTest::addColumn<QStringList>("locale"); // variables set, all others of the locale unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Matching is a search, so only ^ and $ tie a pattern to the whole text, and a dot does not
    // match a newline, hence (.|\n)* to cross lines.
    QTest::addColumn<QString>("standardOutput"); // a regular expression
    QTest::addColumn<QString>("standardError");  // likewise

    // The usage, its keys and the environment it reads.
    const QString usage =
        "^Usage: tolvane \\[--help \\| --version \\| --autostart \\| --no-autostart\\]\\n"
        "(.|\\n)*F5(.|\\n)*"
        "Ctrl\\+Q(.|\\n)*--version(.|\\n)*DISPLAY(.|\\n)*WAYLAND_DISPLAY"
        "(.|\\n)*QT_QPA_PLATFORM(.|\\n)*$";
    // The release this is; the Debian changelog names it too.
    const QString version = "^tolvane 0\\.1\\.0\\n$";
    // Untranslated messages, whatever language the tester's session uses.
    const QStringList english{"LANG=C"};
    QTest::newRow("--help") << english << QStringList{"--help"} << 0 << usage << "^$";
    QTest::newRow("-h") << english << QStringList{"-h"} << 0 << usage << "^$";
    QTest::newRow("--version") << english << QStringList{"--version"} << 0 << version << "^$";
    QTest::newRow("-v") << english << QStringList{"-v"} << 0 << version << "^$";
    // The same thing asked twice, or by its long and short names, is asked once.
    QTest::newRow("-v --version") << english << QStringList{"-v", "--version"} << 0 << version
                                  << "^$";
    QTest::newRow("--help -h") << english << QStringList{"--help", "-h"} << 0 << usage << "^$";
    // Help wins over version here, whichever comes first on the line; the pair is not refused as
    // the autostart pair below is.
    QTest::newRow("--version --help")
        << english << QStringList{"--version", "--help"} << 0 << usage << "^$";
    QTest::newRow("a typo") << english << QStringList{"--bogus"} << 2 << "^$"
                            << "^tolvane: unknown argument '--bogus'; try --help\\n$";
    // Both arguments are unknown, and the message names the first.
    QTest::newRow("Qt's own option")
        << english << QStringList{"-platform", "offscreen"} << 2 << "^$"
        << "^tolvane: unknown argument '-platform'; try --help\\n$";
    QTest::newRow("a long option with one dash")
        << english << QStringList{"-help"} << 2 << "^$"
        << "^tolvane: unknown argument '-help'; try --help\\n$";
    // One bad argument refuses the whole line: the valid --help before it prints nothing.
    QTest::newRow("help, then a typo") << english << QStringList{"--help", "x"} << 2 << "^$"
                                       << "^tolvane: unknown argument 'x'; try --help\\n$";
    // Two things asked at once, which may undo each other: neither is done.
    QTest::newRow("--autostart --no-autostart")
        << english << QStringList{"--autostart", "--no-autostart"} << 2 << "^$"
        << "^tolvane: '--autostart --no-autostart' asks for more than one thing; try --help\\n$";
    // What ends the options elsewhere, and an option given a value it takes none of.
    QTest::newRow("--") << english << QStringList{"--"} << 2 << "^$"
                        << "^tolvane: unknown argument '--'; try --help\\n$";
    QTest::newRow("--version=1") << english << QStringList{"--version=1"} << 2 << "^$"
                                 << "^tolvane: unknown argument '--version=1'; try --help\\n$";
    // An empty string still counts as an argument, unlike the empty list in the next row.
    QTest::newRow("an empty argument") << english << QStringList{""} << 2 << "^$"
                                       << "^tolvane: unknown argument ''; try --help\\n$";
    // No argument at all shows the card, which needs a desktop.
    QTest::newRow("none") << english << QStringList{} << 1 << "^$"
                          << "needs a graphical desktop";

    // In the user's language, however the locale names it.
    QTest::newRow("--help, LANGUAGE=de")
        << QStringList{"LANGUAGE=de", "LANG=C"} << QStringList{"--help"} << 0
        << "^Aufruf: tolvane \\[--help \\| --version \\| --autostart \\| --no-autostart\\]\\n"
           "(.|\\n)*Strg\\+Q(.|\\n)*$"
        << "^$";
    // No $ ends this pattern, so only the first line of the usage is checked.
    QTest::newRow("--help, LANG=fr_FR.UTF-8")
        << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--help"} << 0
        << "^Utilisation : tolvane \\[--help \\| --version \\| --autostart \\| --no-autostart\\]\\n"
        << "^$";
    // LC_MESSAGES has to win over LANG, which alone would give English.
    QTest::newRow("--help, LC_MESSAGES=es_ES.UTF-8")
        << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LANG=C"} << QStringList{"--help"} << 0
        << "^Uso: tolvane \\[--help \\| --version \\| --autostart \\| --no-autostart\\]\\n"
        << "^$";
    // LC_ALL has to win over LANG: the message is German, not French.
    QTest::newRow("a typo, LC_ALL=de_DE.UTF-8")
        << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList{"--bogus"} << 2
        << "^$"
        << "^tolvane: unbekanntes Argument „--bogus“; siehe --help\\n$";
    QTest::newRow("none, LANGUAGE=de")
        << QStringList{"LANGUAGE=de", "LANG=C"} << QStringList{} << 1 << "^$"
        << "^tolvane: braucht eine grafische Arbeitsumgebung: weder DISPLAY noch WAYLAND_DISPLAY "
           "ist gesetzt\\n$";
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);

    QProcess tolvane;
    // Starts from the inherited environment so that all else the program may need stays, then
    // drops what would let the tester's desktop or language decide the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                                 "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(variable);
    // Comes after the removal, or the row's own settings would be lost. "LANG=fr_FR.UTF-8" splits
    // into LANG and fr_FR.UTF-8; the value runs to the end, so a further = would stay in it.
    for (const QString &setting : std::as_const(locale))
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    tolvane.setProcessEnvironment(environment);
    // The list goes to the program without a shell, so the empty argument arrives as one.
    tolvane.start(TOLVANE_BINARY, arguments);
    // A program that stays open instead of answering fails here after ten seconds, and the
    // QProcess destructor then kills it.
    QVERIFY(tolvane.waitForFinished(10'000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(tolvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tolvane.exitCode(), status);
    const QString out = QString::fromUtf8(tolvane.readAllStandardOutput());
    const QString err = QString::fromUtf8(tolvane.readAllStandardError());
    // On a mismatch the text actually printed becomes the failure message.
    QVERIFY2(QRegularExpression(standardOutput).match(out).hasMatch(), qPrintable(out));
    QVERIFY2(QRegularExpression(standardError).match(err).hasMatch(), qPrintable(err));
}

// Creates no GUI application, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
