// The tool's start-up: the command line answered without a display, and where the demo decoder is
// looked up, in a build tree and in an installed package.

#include "app/StartOptions.h"
#include "emulator/launcher/DemoEmulator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Upper bound for one run of the built tool; if the tool waits for something that never comes, the
// test fails after a minute instead of hanging.
constexpr int RunTimeoutMs = 60000;

// Creates a tiny shell script at path, making its parent directories first, and returns false if
// any step fails. setPermissions replaces the whole permission set, so the file ends up with owner
// read and write only, plus owner execute when executable is true.
bool makeProgram(const QString& path, bool executable)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n") < 0)
        return false;
    file.close();
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner;
    return file.setPermissions(executable ? readable | QFile::ExeOwner : readable);
}

} // namespace

class tst_app : public QObject
{
    Q_OBJECT

private slots:
    void networkPortsOnTheCommandLine_data();
    void networkPortsOnTheCommandLine();
    void textOptionsNeedNoDisplay_data();
    void textOptionsNeedNoDisplay();
    void asksForTextOnly_data();
    void asksForTextOnly();
    void demoProgramLookup_data();
    void demoProgramLookup();
};

void tst_app::networkPortsOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("device paths and network ports, written in their usual form")
        << QStringList{"/dev/ttyS0", "RFC2217://[::1]:7001", "tcp://station:4001"}
        << QStringList{"/dev/ttyS0", "rfc2217://[::1]:7001", "tcp://station:4001"};
    // One bad port rejects the whole command line, even though the device path before it is valid.
    QTest::newRow("a malformed network port ends the start")
        << QStringList{"/dev/ttyS0", "rfc2217://station"} << QStringList{};
    QTest::newRow("an unknown scheme ends the start") << QStringList{"ftp://station:21"} << QStringList{};
}

void tst_app::networkPortsOnTheCommandLine()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, listed);
    // The program name comes first, as in argv, so that parse sees only the options after it.
    QStringList arguments{"tolvane-setup"};
    for (const QString& port : ports)
        arguments << "--port" << port;
    TStartOptions options;
    // parse is expected to succeed only when every port is accepted, and a rejected port should
    // leave exit code 2.
    QCOMPARE(options.parse(arguments), !listed.isEmpty());
    if (listed.isEmpty())
        QCOMPARE(options.exitCode(), 2);
    else
        QCOMPARE(options.extraPorts(), listed);
}

void tst_app::textOptionsNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // TOLVANE_VERSION is pasted into the literal. Because the text ends in a newline, the test
    // compares the whole of stdout exactly rather than searching it.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tolvane-setup " TOLVANE_VERSION "\n"
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--demo"
                          << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "--port <PORT>"
                                << "";
    // A Qt option placed before --version must not stop the tool from printing the version.
    QTest::newRow("after Qt's own option")
        << QStringList{"-reverse", "--version"} << 0 << "tolvane-setup " TOLVANE_VERSION "\n"
        << "";
    // When an unknown option comes with --help, the error is expected to win and the exit code is
    // 2.
    QTest::newRow("bad option with help") << QStringList{"--bogus", "--help"} << 2 << ""
                                          << "Unknown option 'bogus'";
    QTest::newRow("bad option alone") << QStringList{"--bogus"} << 2 << ""
                                      << "Unknown option 'bogus'";
    // --help-all also lists Qt's options, so the test checks only that the tool's own --demo
    // appears.
    QTest::newRow("help with Qt's options") << QStringList{"--help-all"} << 0 << "--demo"
                                            << "";
}

// On a console or over ssh there is no display; help and version must not need one.
void tst_app::textOptionsNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Removing every display variable and any forced platform means the run fails if the tool
    // tries to open a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(TOLVANE_SETUP_PATH), arguments);
    // This returns false on a timeout and also when the program cannot start, so a missing binary
    // fails here.
    QVERIFY(tool.waitForFinished(RunTimeoutMs));
    const QString stdOut = QString::fromLocal8Bit(tool.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(tool.readAllStandardError());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    // The exit code is checked before the output, and stderr is shown on failure because it
    // usually says why.
    QVERIFY2(tool.exitCode() == exitCode, qPrintable(stdErr));
    // A trailing newline asks for an exact match; any other text only needs to appear somewhere in
    // stdout.
    if (out.endsWith(QLatin1Char('\n')))
        QCOMPARE(stdOut, out);
    else
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
}

void tst_app::asksForTextOnly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("textOnly");

    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("demo") << QStringList{"--demo"} << false;
    QTest::newRow("version") << QStringList{"--version"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    // "offscreen" is the value of -platform and must be skipped, not read as an option.
    QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "--version"} << true;
    // Letters of Qt's own options are no short options here.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false;
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "a.qss"} << false;
    // "--help" here is the value of --port, not a request for help.
    QTest::newRow("port named --help") << QStringList{"--port", "--help"} << false;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << true;
    // An unknown option counts as text only, because the reply is an error message.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true;
    // "-x" is unknown even among Qt's options, so it alone makes the run text only.
    QTest::newRow("unknown option among Qt's") << QStringList{"-platform", "xcb", "-x", "-reverse"} << true;
}

void tst_app::asksForTextOnly()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, textOnly);
    arguments.prepend(QStringLiteral("tolvane-setup"));
    QCOMPARE(TStartOptions::asksForTextOnly(arguments), textOnly);
}

void tst_app::demoProgramLookup_data()
{
    QTest::addColumn<bool>("besideExists");
    QTest::addColumn<bool>("packagedExists");
    QTest::addColumn<bool>("packagedExecutable");
    QTest::addColumn<bool>("expectPackaged");

    // The rows expect findProgram to prefer the program beside the tool whenever it exists. It
    // takes the packaged one only when that exists and is executable; otherwise it returns the
    // path beside the tool even though nothing is there.
    QTest::newRow("build tree") << true << false << false << false;
    QTest::newRow("installed package") << false << true << true << true;
    QTest::newRow("beside wins") << true << true << true << false;
    QTest::newRow("neither: named beside") << false << false << false << false;
    QTest::newRow("packaged not executable") << false << true << false << false;
}

void tst_app::demoProgramLookup()
{
    QFETCH(bool, besideExists);
    QFETCH(bool, packagedExists);
    QFETCH(bool, packagedExecutable);
    QFETCH(bool, expectPackaged);

    // Each row gets a fresh temporary tree, which is removed when root goes out of scope.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString toolDir = root.filePath(QStringLiteral("usr/bin"));
    QVERIFY(QDir().mkpath(toolDir));
    const QString beside = QDir(toolDir).filePath(QLatin1String(TDemoEmulator::ProgramName));
    const QString packaged = TDemoEmulator::packagedProgram(toolDir);
    // The rows can only tell the two places apart if the paths differ and both end in the
    // program's name.
    QVERIFY2(packaged != beside && packaged.endsWith(QLatin1String(TDemoEmulator::ProgramName)),
             qPrintable(packaged));
    if (besideExists)
        QVERIFY(makeProgram(beside, true));
    if (packagedExists)
        QVERIFY(makeProgram(packaged, packagedExecutable));

    QCOMPARE(TDemoEmulator::findProgram(toolDir), expectPackaged ? packaged : beside);
}

// Creates a console application with no GUI, so the test process itself needs no display.
QTEST_GUILESS_MAIN(tst_app)
#include "tst_app.moc"
