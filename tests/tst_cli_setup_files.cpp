// tolvane-cli and its setup files when things go wrong: a backup onto a full disk or onto something
// that is not a file keeps what was there; a pipe nobody writes to can be left with Ctrl+C; a file
// handed over by the shell's process substitution reads; a key given twice is refused.

#include "decoder/SetupFile.h"
#include "support/EmulatorProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr int RunTimeoutMs = 30000;

const QByteArray OldBackup =
    R"({"format": "tolvane-decoder-setup", "version": 1, "saved": "2026-01-02T03:04:00Z",
    "limits_khz": {"40M": 7150}}
)";

struct TRun
{
    int Exit = -1;
    QString Err;
};

TRun finish(QProcess& process)
{
    TRun run;
    if (!process.waitForFinished(RunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Err = QStringLiteral("(did not end)");
        return run;
    }
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// True once the process holds the file open.
bool holdsOpen(qint64 pid, const QString& path)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == path)
            return true;
    }
    return false;
}

} // namespace

class TestCliSetupFiles : public QObject
{
    Q_OBJECT
private slots:
    void failedBackupKeepsOldFile_data();
    void failedBackupKeepsOldFile();
    void pipeWithoutWriterEndsOnSignal_data();
    void pipeWithoutWriterEndsOnSignal();
    void filesThroughProcessSubstitution_data();
    void filesThroughProcessSubstitution();
};

void TestCliSetupFiles::failedBackupKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // Files may grow to 300 bytes only, as when the disk fills up during the save: room for the
    // port's lock file, not for the backup.
    QTest::newRow("disk full") << "file"
                               << "File too large";
    QTest::newRow("FIFO") << "fifo"
                          << "it is a pipe (FIFO), not a regular file; choose a file name";
}

void TestCliSetupFiles::failedBackupKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    EmulatorProcess decoder;
    QVERIFY2(decoder.start({"--rate", "19200", "--state", dir.filePath("decoder.state")}),
             qPrintable(decoder.errorString()));
    const QString path = dir.filePath("station.json");
    if (target == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
        QVERIFY(writeFile(path, OldBackup));

    QProcess cli;
    if (target == "file") {
        cli.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{300, 300};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    cli.start(TOLVANE_CLI_PATH, {"backup", "--quiet", "--rate", "19200", "--port", decoder.path(), path});
    const TRun run = finish(cli);
    QCOMPARE(run.Err, "tolvane-cli: " + path + ": cannot write: " + reason + "\n");
    QCOMPARE(run.Exit, 1);
    QVERIFY(cli.readAllStandardOutput().isEmpty());
    struct stat status
    {
    };
    QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0);
    if (target == "fifo")
        QVERIFY(S_ISFIFO(status.st_mode));
    else
        QCOMPARE(contents(path), OldBackup);
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        QStringList({"decoder.state", "station.json"}));
}

void TestCliSetupFiles::pipeWithoutWriterEndsOnSignal_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("signal");
    QTest::newRow("restore, Ctrl+C") << "restore" << SIGINT;
    QTest::newRow("diff, SIGTERM") << "diff" << SIGTERM;
}

void TestCliSetupFiles::pipeWithoutWriterEndsOnSignal()
{
    QFETCH(QString, command);
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString fifo = dir.filePath("station.json");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

    QProcess cli;
    cli.start(TOLVANE_CLI_PATH, {command, "--port", dir.filePath("ttyNONE"), fifo});
    QVERIFY(cli.waitForStarted(RunTimeoutMs));
    // Waiting with the pipe open, the way a user would find it when pressing Ctrl+C.
    QVERIFY(QTest::qWaitFor([&] { return holdsOpen(cli.processId(), fifo); }, RunTimeoutMs));
    ::kill(pid_t(cli.processId()), signal);
    const TRun run = finish(cli);
    QCOMPARE(run.Err, "tolvane-cli: " + fifo + ": reading interrupted\n");
    // The shell's status for the signal: 130 Ctrl+C, 143 SIGTERM.
    QCOMPARE(run.Exit, 128 + signal);
}

void TestCliSetupFiles::filesThroughProcessSubstitution_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("error");
    // A file read in full goes on to the port, which is not there.
    QTest::newRow("good file") << OldBackup << 3 << "cannot open";
    QTest::newRow("a key twice") << QByteArray(R"({"format": "tolvane-decoder-setup", "version": 1,
        "limits_khz": {"40M": 7150, "20M": 14100, "40M": 7300}})")
                                 << 2
                                 << "\"limits_khz.40M\": appears more than once; each key may appear once";
}

void TestCliSetupFiles::filesThroughProcessSubstitution()
{
    QFETCH(QByteArray, content);
    QFETCH(int, exit);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("station.json");
    QVERIFY(writeFile(path, content));

    QProcess shell;
    shell.start(QStringLiteral("bash"), {"-c", R"(exec "$0" diff --port "$1" <(cat "$2"))", TOLVANE_CLI_PATH,
                                         dir.filePath("ttyNONE"), path});
    const TRun run = finish(shell);
    QVERIFY2(run.Err.startsWith("tolvane-cli: ") && run.Err.contains(error), qPrintable(run.Err));
    QCOMPARE(run.Exit, exit);
}

QTEST_GUILESS_MAIN(TestCliSetupFiles)
#include "tst_cli_setup_files.moc"
