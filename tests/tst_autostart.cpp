/*
 * Runs the built program as a child process with --autostart or --no-autostart and checks its exit
 * status, its output and the files it leaves. Each run gets an environment from inHome(), so the
 * real home folder is not the one it works on. The first test goes through starting states of the
 * autostart folder, running twice in each; the others cover the Exec line, a home that cannot be
 * written to, and a translated message.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString entryName = QStringLiteral("org.tolvane.Tolvane.desktop");
const QString otherEntry =
    QStringLiteral("[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");

// A file that cannot be opened reads as empty, so comparing it with an expected entry fails
// instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The menu's entry, started as the program under test.
QByteArray expectedEntry()
{
    QByteArray entry = readAll(QStringLiteral(DATA_DIR "/") + entryName);
    // The line breaks on both sides confine the replacement to a line that is exactly
    // Exec=tolvane; a TryExec line would stay as it is. The canonical path has links resolved.
    entry.replace("\nExec=tolvane\n",
                  "\nExec=" + QFileInfo(TOLVANE_BINARY).canonicalFilePath().toUtf8() + '\n');
    return entry;
}

// The user's environment, in English, with `home` as the home folder and no XDG_CONFIG_HOME.
QProcessEnvironment inHome(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed below for
    // this setting to count.
    environment.insert("LANG", "C");
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_CONFIG_HOME"})
        environment.remove(variable);
    return environment;
}

} // namespace

// tolvane --autostart and --no-autostart as a user runs them, in a home of the test's own.
class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    void writesOrRemovesOnlyItsEntry_data();
    void writesOrRemovesOnlyItsEntry();
    void startsTheProgramAsRun_data();
    void startsTheProgramAsRun();
    void aHomeNothingCanBeWrittenInIsSaidSo();
    void speaksTheUsersLanguage();
};

void TestAutostart::writesOrRemovesOnlyItsEntry_data()
{
    // What the autostart folder holds before; how XDG_CONFIG_HOME is set ("unset", "elsewhere",
    // or its value) and the folder that then serves, under the home; the option; the status,
    // and the line on standard output or error, with %1 for the entry's path; whether the
    // entry is there after.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("entryAfter");
    QTest::addColumn<QString>("again"); // what a second run says

    const QString written = "^Tolvane will start with your desktop session: %1\\n$";
    const QString removed =
        "^Tolvane will no longer start with your desktop session: removed %1\\n$";
    const QString notSet = "^Tolvane was not set to start with your desktop session: no %1\\n$";
    const QString autostart = "--autostart", noAutostart = "--no-autostart";
    const QString config = ".config/autostart";

    // The values must follow the order of the columns above, since QTest matches them by position
    // and type.
    const auto row = [](const char *name, const QString &before, const QString &configHome,
                        const QString &folder, const QString &option, int status,
                        const QString &line, bool entryAfter, const QString &again) {
        QTest::newRow(name) << before << configHome << folder << option << status << line
                            << entryAfter << again;
    };
    // The reason after the path is left open, as it differs between the cases.
    const QString cannotWrite = "^tolvane: cannot write %1: .+\\n$";
    row("no folder yet", "no folder", "unset", config, autostart, 0, written, true, written);
    row("an empty folder", "empty", "unset", config, autostart, 0, written, true, written);
    row("beside another entry", "other", "unset", config, autostart, 0, written, true, written);
    row("over an older entry", "old entry", "unset", config, autostart, 0, written, true, written);
    // "elsewhere" becomes an absolute path under the home, so the entry belongs in
    // elsewhere/autostart and not in .config.
    row("XDG_CONFIG_HOME", "no folder", "elsewhere", "elsewhere/autostart", autostart, 0, written,
        true, written);
    // A relative value is handed over as it is; the entry must still land in .config/autostart.
    row("relative XDG_CONFIG_HOME, ignored", "no folder", "elsewhere/relative", config, autostart,
        0, written, true, written);
    row("empty XDG_CONFIG_HOME, ignored", "no folder", "", config, autostart, 0, written, true,
        written);
    row("a file in the way", "file in the way", "unset", config, autostart, 1, cannotWrite, false,
        cannotWrite);
    row("a folder in the entry's place", "entry is a folder", "unset", config, autostart, 1,
        cannotWrite, false, cannotWrite);

    // The first run removes the entry, so the second finds none and says so, still with status 0.
    row("removes it", "old entry", "unset", config, noAutostart, 0, removed, false, notSet);
    row("removes it from XDG_CONFIG_HOME", "old entry", "elsewhere", "elsewhere/autostart",
        noAutostart, 0, removed, false, notSet);
    // An existence check that follows links reports a dangling link as absent, so this row fails
    // if removal relies on one.
    row("removes a dangling link in its place", "dangling link", "unset", config, noAutostart, 0,
        removed, false, notSet);
    row("leaves another entry", "other", "unset", config, noAutostart, 0, notSet, false, notSet);
    row("nothing to remove", "no folder", "unset", config, noAutostart, 0, notSet, false, notSet);
    const QString cannotRemove = "^tolvane: cannot remove %1: .+\\n$";
    row("an entry that cannot be removed", "entry is a folder", "unset", config, noAutostart, 1,
        cannotRemove, false, cannotRemove);
}

void TestAutostart::writesOrRemovesOnlyItsEntry()
{
    QFETCH(QString, before);
    QFETCH(QString, configHome);
    QFETCH(QString, folder);
    QFETCH(QString, option);
    QFETCH(int, status);
    QFETCH(QString, line);
    QFETCH(bool, entryAfter);
    QFETCH(QString, again);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString autostart = home.filePath(folder);
    const QString entry = autostart + '/' + entryName;
    // Only the parent folder is made, and a plain file takes the place of the autostart folder, so
    // no folder can be made there.
    if (before == "file in the way") {
        QVERIFY(QDir(home.path()).mkpath(QFileInfo(autostart).path()));
        QFile file(autostart);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    } else if (before != "no folder") {
        QVERIFY(QDir(home.path()).mkpath(folder));
        // Put down wherever the folder is made beforehand, so the checks at the end can tell that
        // a neighbouring entry is left alone.
        QFile other(autostart + "/other.desktop");
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write(otherEntry.toUtf8()) > 0);
        if (before == "old entry") {
            QFile old(entry);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("[Desktop Entry]\nExec=old\n") > 0);
        } else if (before == "dangling link") {
            // The target is never created, which is what makes the link dangle.
            QVERIFY(QFile::link(home.filePath("gone.desktop"), entry));
        } else if (before == "entry is a folder") {
            // Neither written over nor removed, even by root.
            QVERIFY(QDir(autostart).mkdir(entryName));
        }
    }

    QProcessEnvironment environment = inHome(home.path());
    // inHome() has already removed the variable, so "unset" needs nothing here. Any other value
    // goes in unchanged, the empty one included.
    if (configHome == "elsewhere")
        environment.insert("XDG_CONFIG_HOME", home.filePath("elsewhere"));
    else if (configHome != "unset")
        environment.insert("XDG_CONFIG_HOME", configHome);

    // Twice: the second run finds what the first left, and answers `again`.
    for (int run = 0; run < 2; ++run) {
        QProcess tolvane;
        tolvane.setProcessEnvironment(environment);
        tolvane.setWorkingDirectory(home.path()); // where a relative XDG_CONFIG_HOME would lead
        tolvane.start(TOLVANE_BINARY, {option});
        // Also false if the program could not be started, so the exit code below is read only
        // after a finished run.
        QVERIFY(tolvane.waitForFinished(10'000));
        QCOMPARE(tolvane.exitCode(), status);
        const QString out = QString::fromUtf8(tolvane.readAllStandardOutput());
        const QString err = QString::fromUtf8(tolvane.readAllStandardError());
        // The path is escaped because it goes into a pattern: the dots in its name would otherwise
        // match any character.
        const QRegularExpression expected(line.arg(QRegularExpression::escape(entry)));
        // Success speaks on standard output and failure on standard error; the other stream must
        // stay empty.
        QVERIFY2(expected.match(status == 0 ? out : err).hasMatch(), qPrintable(out + err));
        QVERIFY2((status == 0 ? err : out).isEmpty(), qPrintable(out + err));
        line = again;
    }

    if (before == "entry is a folder") {
        // This row has `entryAfter` false although the path still exists: what counts is that the
        // folder was not removed.
        QVERIFY(QFileInfo(entry).isDir());
    } else if (entryAfter) {
        QCOMPARE(readAll(entry), expectedEntry());
    } else {
        // exists() follows links and is false for a dangling one, so the link itself needs the
        // second check.
        QVERIFY(!QFileInfo::exists(entry) && !QFileInfo(entry).isSymLink());
    }
    // The working directory is the home, so a relative XDG_CONFIG_HOME that was honoured would
    // have left its folder here.
    QVERIFY(!QFileInfo::exists(home.filePath("elsewhere/relative")));
    if (before == "file in the way")
        QCOMPARE(readAll(autostart), QByteArray("mine"));
    // Skipped where a file stands in the way, and where there was no folder and none was made.
    if (QFileInfo(autostart).isDir()) {
        // Nothing else written or taken away: no half-written copy, the other entry as it was.
        QStringList expected;
        if (before != "no folder")
            expected << "other.desktop";
        if (entryAfter)
            expected << entryName;
        // The names were added with "other.desktop" first, while entryList() sorts by name and
        // puts "org.tolvane…" ahead of it.
        expected.sort();
        // Hidden files are listed so that a leftover temporary copy with a leading dot would show.
        // Folders are not, so the row with a folder in the entry's place expects only the other
        // entry.
        QCOMPARE(QDir(autostart).entryList(QDir::Files | QDir::Hidden), expected);
        if (before != "no folder")
            QCOMPARE(readAll(autostart + "/other.desktop"), otherEntry.toUtf8());
    }
}

void TestAutostart::startsTheProgramAsRun_data()
{
    // Where the program is run from, under the home, and the Exec line that starts it, with %1
    // for the home.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");

    // Nothing in this path needs quoting, so the argument stands bare.
    QTest::newRow("a plain path") << "bin/tolvane"
                                  << "Exec=%1/bin/tolvane";
    QTest::newRow("a space") << "my programs/tolvane"
                             << "Exec=\"%1/my programs/tolvane\"";
    // A single percent sign would begin a field code, so it is doubled; that alone calls for no
    // quotes.
    QTest::newRow("a percent sign") << "100%/tolvane"
                                    << "Exec=%1/100%%/tolvane";
    // Two layers of escaping apply. Quoting turns $ into \$, and the escaping of string values
    // then doubles the backslash, so the file holds \\$.
    QTest::newRow("a dollar sign and a percent sign") << "a b$c/tol%vane"
                                                      << "Exec=\"%1/a b\\\\$c/tol%%vane\"";
    // The file holds a backslash and the letter n, which keeps the entry on one line.
    QTest::newRow("a line break") << "new\nline/tolvane"
                                  << "Exec=\"%1/new\\nline/tolvane\"";
    // The same two layers: a quote becomes \" and then \\", while a backslash becomes two and then
    // four. The apostrophe stays as it is within the quotes.
    QTest::newRow("quotes and a backslash") << "it's \"here\"\\/tolvane"
                                            << "Exec=\"%1/it's \\\\\"here\\\\\"\\\\\\\\/tolvane\"";
}

// The entry starts the very program that wrote it, wherever it lies, as the desktop entry
// specification has an Exec argument quoted and escaped.
void TestAutostart::startsTheProgramAsRun()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString copy = home.filePath(program);
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    // QFile::copy carries the permissions over, so the copy can be run.
    QVERIFY(QFile::copy(TOLVANE_BINARY, copy));
    QProcess tolvane;
    tolvane.setProcessEnvironment(inHome(home.path()));
    tolvane.start(copy, {"--autostart"});
    QVERIFY(tolvane.waitForFinished(10'000));
    QCOMPARE(tolvane.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(readAll(home.filePath(".config/autostart/") + entryName)).split('\n');
    // The anchor leaves out TryExec lines. Comparing whole lists also demands exactly one Exec
    // line, and a raw line break in the path would cut that line short and fail.
    const QStringList execLines = lines.filter(QRegularExpression("^Exec="));
    QCOMPARE(execLines, QStringList{exec.arg(home.path())});
}

// Even for root, nothing can be made under /proc: a home where the folder cannot be made.
void TestAutostart::aHomeNothingCanBeWrittenInIsSaidSo()
{
    QProcess tolvane;
    tolvane.setProcessEnvironment(inHome("/proc/self/fdinfo"));
    tolvane.start(TOLVANE_BINARY, {"--autostart"});
    QVERIFY(tolvane.waitForFinished(10'000));
    QCOMPARE(tolvane.exitCode(), 1);
    QCOMPARE(tolvane.readAllStandardOutput(), QByteArray());
    // The system's error text is compared word for word, which works because inHome() sets the C
    // locale.
    QCOMPARE(QString::fromUtf8(tolvane.readAllStandardError()),
             "tolvane: cannot write /proc/self/fdinfo/.config/autostart/" + entryName
                 + ": No such file or directory\n");
}

void TestAutostart::speaksTheUsersLanguage()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = inHome(home.path());
    // LANG is still C from inHome(), so the German text can only come from LANGUAGE.
    environment.insert("LANGUAGE", "de");
    QProcess tolvane;
    tolvane.setProcessEnvironment(environment);
    tolvane.start(TOLVANE_BINARY, {"--autostart"});
    QVERIFY(tolvane.waitForFinished(10'000));
    QCOMPARE(tolvane.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(tolvane.readAllStandardOutput()),
             "Tolvane startet ab jetzt mit der Sitzung: " + home.filePath(".config/autostart/")
                 + entryName + "\n");
}

// The test itself needs no display: it creates only a QCoreApplication and leaves the rest to the
// child process.
QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
