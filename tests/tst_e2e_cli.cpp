// tolvane-cli as a user runs it, against the decoder emulator: every command's output and exit
// code, bad input that never reaches the wire, ports that do not open, Ctrl+C and SIGTERM in every
// wait, a decoder that falls silent, a noisy line, watch, and the program's libraries.

#include "decoder/SetupFile.h"
#include "emulator/StateFile.h"
#include "support/DelayProxy.h"
#include "link/SystemPortLister.h"
#include "support/EmulatorProcess.h"
#include "support/PtyPair.h"
#include "support/Ser2netProcess.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Catalogue;

namespace {

// Runs the built tolvane-cli as a separate process against a decoder emulator started for each
// test, then checks its standard output, standard error and exit code, along with the emulator's
// request log and state file. runCli runs one command to its end while the test's event loop keeps
// turning. TLiveCli keeps a run going so a test can wait for a progress line and then send a
// signal. TDecoder owns an emulator and the temporary directory holding its state file, and
// appends the port options to each command. writesIn reduces the emulator's cumulative request log
// to the requests counted as writes. Every wait is bounded by RunTimeoutMs, 30 seconds, so a CLI
// that hangs fails its test instead of stalling the run.
constexpr int RunTimeoutMs = 30000;

// One finished run. Exit stays -1 when the CLI was killed after RunTimeoutMs or ended abnormally.
// Out and Err hold the whole of each stream, decoded as UTF-8.
struct TRun
{
    int Exit = -1;
    QString Out;
    QString Err;
};

// Runs the CLI to its end; the test's own event loop keeps running meanwhile (a test server may
// have to answer). program lets a test run it through another program (setpriv).
TRun runCli(const QStringList& arguments, const QByteArray& input = {},
            const QStringList& program = {QStringLiteral(TOLVANE_CLI_PATH)})
{
    QProcess process;
    // The first entry of program is what gets started. Its other entries come before the CLI's own
    // arguments, so with setpriv's options ending in "--" and the CLI path, the command words
    // follow that path.
    process.start(program.first(), program.mid(1) + arguments);
    // The input is written at once and the write channel is closed, so the CLI reads this input
    // and then end of file.
    process.write(input);
    process.closeWriteChannel();
    TRun run;
    // qWaitFor processes events while it polls, so a QTcpServer in this test process can still
    // accept and answer the CLI. A blocking wait would stall it.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, RunTimeoutMs)) {
        // On timeout the CLI is killed and reaped, and Err carries a marker so the failing
        // comparison shows why.
        process.kill();
        process.waitForFinished();
        run.Err = QStringLiteral("(did not end)");
        return run;
    }
    // A crash or a kill counts as -1, never as an exit code a test might expect.
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Keeps, in order and with repeats, only the four request codes the tests count as writes, and
// drops every other request: {"03", "09", "1C", "1C"} becomes {"09", "1C", "1C"}. The emulator's
// log grows over its whole life, so the result covers every CLI run against that emulator so far.
QStringList writesIn(const QStringList& requests)
{
    QStringList writes;
    for (const QString& request : requests) {
        if (request == "21" || request == "09" || request == "1C" || request == "08")
            writes << request;
    }
    return writes;
}

// The CLI while it runs: its standard error as it comes, to send a signal after a real event.
struct TLiveCli
{
    // Starts the CLI without writing to or closing its standard input, so a question it asks keeps
    // waiting until a signal arrives.
    explicit TLiveCli(const QStringList& arguments) { process.start(TOLVANE_CLI_PATH, arguments); }
    // Each poll appends whatever standard error holds to err, because each read drains QProcess's
    // buffer. The text may therefore be matched across several reads, and err keeps the whole
    // history for later checks.
    bool waitForErr(const QString& text)
    {
        return QTest::qWaitFor(
            [&] {
                err += QString::fromUtf8(process.readAllStandardError());
                return err.contains(text);
            },
            RunTimeoutMs);
    }
    // Sends the signal straight to the CLI's process id, so any signal number can be sent, not
    // only the SIGTERM and SIGKILL that QProcess offers.
    void signal(int signalNumber) { ::kill(pid_t(process.processId()), signalNumber); }
    // The exit code once it ended, -1 when it did not or crashed.
    int finish()
    {
        // A timeout or an abnormal end returns -1 without the final reads, so err and out keep
        // only what was read before.
        if (!process.waitForFinished(RunTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        err += QString::fromUtf8(process.readAllStandardError());
        out = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitCode();
    }

    QProcess process;
    QString err;
    QString out;
};

// A setup file of antennas and the first limits.
QString writeSetupFile(const QString& path, int limits)
{
    TDecoderSetup setup;
    // Every band gets antenna 8, and the first limits bands get 1000 plus their index in kHz. For
    // example, limits = 2 gives 1000 for 160M and 1001 for 80M, and the file leaves the other
    // limits out.
    setup.Antennas = TAntennas{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    for (int i = 0; i < limits; ++i)
        setup.LimitsKHz[i] = 1000 + i;
    // The tests compare the returned message with QString() to require that the save succeeded.
    return SaveSetupFile(path, setup);
}

// Owns one emulator at 19200 bit/s, with its state file in a fresh temporary directory. start must
// come before config, which reads the state path that start sets, and before at, which uses the
// port the started emulator reports. dir is declared before emulator, so the emulator is destroyed
// before the directory that holds its state file.
struct TDecoder
{
    bool start(const QStringList& extra = {})
    {
        state = dir.filePath("decoder.state");
        // Extra emulator options follow the fixed ones, so a test can add --delay-ms or --tcp
        // without repeating the rate and state file.
        return emulator.start(QStringList{"--rate", "19200", "--state", state} + extra);
    }
    // Reads the decoder's settings back from the emulator's state file, passing Factory::config(1)
    // as LoadStateFile's second argument. Tests compare the result against what the CLI should
    // have written.
    TDecoderConfig config() { return LoadStateFile(state, Factory::config(1)).Config; }
    // Common options: the port, the rate known, no progress.
    QStringList at(const QStringList& command)
    {
        // The options go after the command words, so a test's own options, such as --rate, sit
        // between the command and these.
        return command + QStringList{"--port", emulator.path(), "--quiet"};
    }

    QTemporaryDir dir;
    QString state;
    EmulatorProcess emulator;
};

} // namespace

// Each private slot is a QtTest test function. A slot ending in _data fills the rows that the slot
// of the same name without the suffix runs once each.
class TestE2eCli : public QObject
{
    Q_OBJECT
private slots:
    void needsNoWidgets_data();
    void needsNoWidgets();
    void listsPortsWithoutDisplay();
    void probeAndShow();
    void showOverTcp();
    void backupSetDiffRestore();
    void noisyLineNeverSavesOtherValues();
    void restoreAsksAndResetToo();
    void badInputNeverReachesTheWire_data();
    void badInputNeverReachesTheWire();
    void portAndDecoderFailures();
    void openFailureSaysCauseAndRemedy_data();
    void openFailureSaysCauseAndRemedy();
    void networkPeerThatHangsUp_data();
    void networkPeerThatHangsUp();
    void interruptEndsTheWait_data();
    void interruptEndsTheWait();
    void interruptStopsRestoreBetweenWrites();
    void interruptStopsRestoreAfterTheWriteUnderWay_data();
    void interruptStopsRestoreAfterTheWriteUnderWay();
    void decoderFallsSilentDuringRestore_data();
    void decoderFallsSilentDuringRestore();
    void watchSeesBandChanges();
    void watchWaitsForALostStation();
    void probeFindsTheRateAcrossASlowLink_data();
    void probeFindsTheRateAcrossASlowLink();
    void commandLineAnswers_data();
    void commandLineAnswers();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void watchEndsWhenItsReaderGoes();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void restoreOfWhatTheDecoderHolds();
    void secondClientOfTheEmulator();
    void answersAtTheFirstAndLastRate_data();
    void answersAtTheFirstAndLastRate();
};

// The programs without a window link no GUI library at all, not even one left unused.
void TestE2eCli::needsNoWidgets_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("tolvane-cli") << TOLVANE_CLI_PATH;
    QTest::newRow("tolvane-emulator") << TOLVANE_EMULATOR_PATH;
}

void TestE2eCli::needsNoWidgets()
{
    QFETCH(QString, program);
    QProcess readelf;
    // readelf -d prints the dynamic section, whose NEEDED entries name the shared libraries the
    // program loads. readelf must be on PATH.
    readelf.start("readelf", {"-d", program});
    QVERIFY(readelf.waitForFinished());
    const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
    // Requiring libQt6Core keeps a readelf run that printed nothing from passing the check that
    // follows.
    QVERIFY2(needed.contains("libQt6Core"), qPrintable(needed));
    QVERIFY2(!needed.contains("libQt6Widgets") && !needed.contains("libQt6Gui"), qPrintable(needed));
}

void TestE2eCli::listsPortsWithoutDisplay()
{
    // The ports command must succeed with nothing on standard error. The test process itself runs
    // without a GUI.
    const TRun ports = runCli({"ports"});
    QCOMPARE(ports.Exit, 0);
    QVERIFY(ports.Err.isEmpty());
    // This machine's ports in the words of the window's list, each with its serial number after a tab.
    QString listed;
    // The expected text is built in this process from TSystemPortLister and PortListText. The
    // comparison therefore holds only while no port appears or goes away between the CLI's listing
    // and this one.
    TSystemPortLister lister;
    for (const TPortInfo& port : lister.ports()) {
        listed += PortListText(port);
        if (!port.serialNumber.isEmpty())
            listed += "\tserial " + port.serialNumber;
        listed += '\n';
    }
    QCOMPARE(ports.Out, listed);
}

void TestE2eCli::probeAndShow()
{
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    // probe gets no --rate, so the CLI searches. Its progress lines show it trying 57600, then
    // 38400, then 19200, where the emulator answers.
    const TRun probe = runCli({"probe", "--port", decoder.emulator.path()});
    QCOMPARE(probe.Exit, 0);
    QCOMPARE(probe.Out, QString("rate 19200\nfirmware 1.07\n"));
    // Progress goes to standard error: the search counted down to the decoder's rate.
    QVERIFY2(probe.Err.startsWith(
                 "Trying 57600 bit/s\nTrying 38400 bit/s\nTrying 19200 bit/s\nConnected at 19200 baud"),
             qPrintable(probe.Err));

    // decoder.at adds --quiet, so a successful show writes nothing to standard error.
    const TRun table = runCli(decoder.at({"show"}));
    QCOMPARE(table.Exit, 0);
    QVERIFY(table.Err.isEmpty());
    QVERIFY2(table.Out.contains("Radio type        Band Data\n"), qPrintable(table.Out));
    QVERIFY(table.Out.contains("Band 40M          antenna 4, limit 7300 kHz\n"));

    // The --json output is parsed back with ReadSetup. Index 4 is 40M, whose limit the table above
    // shows as 7300 kHz, and index 0 is 160M, which holds antenna 1.
    const TRun json = runCli(decoder.at({"show", "--json", "--rate", "19200"}));
    QCOMPARE(json.Exit, 0);
    const TSetupReadResult read = ReadSetup(json.Out.toUtf8(), "stdout");
    QVERIFY2(read.Setup, qPrintable(read.Error));
    QCOMPARE(read.Setup->LimitsKHz[4], std::optional<int>(7300));
    QCOMPARE((*read.Setup->Antennas)[0], 1);
}

void TestE2eCli::showOverTcp()
{
    // The decoder emulator served over TCP, as on a system without pseudo-terminals.
    TDecoder decoder;
    QVERIFY2(decoder.start({"--tcp", "127.0.0.1:0"}), qPrintable(decoder.emulator.errorString()));
    QVERIFY2(decoder.emulator.path().startsWith("tcp://127.0.0.1:"), qPrintable(decoder.emulator.path()));
    // The search answers at its first rate whatever the far port's: that rate means nothing here.
    const TRun probe = runCli({"probe", "--port", decoder.emulator.path()});
    QCOMPARE(probe.Exit, 0);
    QCOMPARE(probe.Out, QString("rate set at the remote end\nfirmware 1.07\n"));
    QVERIFY2(probe.Err.endsWith("Connected (rate set at the remote end)\n"), qPrintable(probe.Err));
    const TRun table = runCli(decoder.at({"show"}));
    QCOMPARE(table.Exit, 0);
    QVERIFY2(table.Out.contains("Band 40M          antenna 4, limit 7300 kHz\n"), qPrintable(table.Out));
}

void TestE2eCli::backupSetDiffRestore()
{
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const QString backup = decoder.dir.filePath("station.json");
    const TRun saved = runCli(decoder.at({"backup", backup}));
    QCOMPARE(saved.Exit, 0);
    QCOMPARE(saved.Out, "Setup saved to " + backup + "\n");
    // before is read after the backup, so it is the configuration a restore of that backup must
    // bring back.
    const TDecoderConfig before = decoder.config();

    TRun set = runCli(decoder.at({"set", "antenna", "20M", "3"}));
    QCOMPARE(set.Exit, 0);
    QCOMPARE(set.Out, QString("Antenna 20M set to 3; verified\n"));
    // Band names are matched regardless of case: 40m is reported as 40M.
    set = runCli(decoder.at({"set", "limit", "40m", "7250"}));
    QCOMPARE(set.Out, QString("Limit 40M set to 7250 kHz; verified\n"));
    set = runCli(
        decoder.at({"set", "radio", "type=Icom", "civ=94", "rate=38400", "polling=on", "target=Feno-4"}));
    QCOMPARE(set.Exit, 0);
    // The expected configuration changes only the seven values just set: antenna index 6 (20M),
    // limit index 4 (40M) and five radio fields. All are checked through the state file.
    TDecoderConfig changed = before;
    changed.Antennas[6] = 3;
    changed.LimitsKHz[4] = 7250;
    changed.Radio[RR_TYPE] = ICOM_TYPE;
    changed.Radio[RR_CIV] = 0x94;
    changed.Radio[RR_RATE] = 5;
    changed.Radio[RR_POLLING] = 1;
    changed.Radio[RR_TARGET] = 4;
    QCOMPARE(decoder.config(), changed);

    // diff exits 1 when file and decoder differ and prints one line per difference. The seven
    // values changed above give seven lines.
    const TRun diff = runCli(decoder.at({"diff", backup}));
    QCOMPARE(diff.Exit, 1);
    QCOMPARE(diff.Out.count('\n'), 7);
    QVERIFY2(diff.Out.contains("Antenna 20M       decoder 3, file 5\n"), qPrintable(diff.Out));

    // --yes skips the question. The summary names only the file's base name.
    const TRun restore = runCli(decoder.at({"restore", "--yes", backup}));
    QCOMPARE(restore.Exit, 0);
    QCOMPARE(restore.Out,
             QString("Restored from station.json: radio setup, antennas, 12 band limits; verified\n"));
    QCOMPARE(decoder.config(), before);
    // Once restored, diff exits 0 and prints nothing.
    const TRun same = runCli(decoder.at({"diff", backup}));
    QCOMPARE(same.Exit, 0);
    QCOMPARE(same.Out, QString());
}

// A line that changes bytes: a backup either holds exactly what the decoder holds or fails naming
// what it could not read cleanly, and leaves no file.
void TestE2eCli::noisyLineNeverSavesOtherValues()
{
    int saved = 0;
    // Six seeds give six garbled runs. Each run either fails cleanly or saves a file equal to the
    // state file, and at least one run must save.
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        TDecoder decoder;
        QVERIFY2(decoder.start({"--quiet-live", "--garble", "2", "--seed", seed}),
                 qPrintable(decoder.emulator.errorString()));
        const QString backup = decoder.dir.filePath("station.json");
        const TRun run = runCli(decoder.at({"backup", "--rate", "19200", backup}));
        // A failed backup must exit 1, say what could not be read or did not arrive, and leave no
        // backup file behind.
        if (run.Exit != 0) {
            QCOMPARE(run.Exit, 1);
            QVERIFY2(run.Err.contains(QRegularExpression("could not be read cleanly|did not send its")),
                     qPrintable(run.Err));
            QVERIFY(!QFileInfo::exists(backup));
            continue;
        }
        ++saved;
        const TSetupReadResult file = LoadSetupFile(backup);
        QVERIFY2(file.Setup, qPrintable(file.Error));
        const TDecoderConfig held = decoder.config();
        // The radio record is compared byte for byte. Payload::radioRecord turns the file's radio
        // values back into the raw record form the state file holds.
        QCOMPARE(Payload::radioRecord(*file.Setup->Radio),
                 QByteArray(reinterpret_cast<const char*>(held.Radio.data()), int(held.Radio.size())));
        for (int i = 0; i < BAND_COUNT; ++i) {
            QCOMPARE((*file.Setup->Antennas)[i], int(held.Antennas[i]));
            QCOMPARE(file.Setup->LimitsKHz[i], std::optional<int>(held.LimitsKHz[i]));
        }
    }
    // Noise at this level costs retries, not the backup.
    QVERIFY(saved > 0);

    // A line known to be clean may be read once.
    TDecoder clean;
    QVERIFY2(clean.start({"--quiet-live"}), qPrintable(clean.emulator.errorString()));
    const QString backup = clean.dir.filePath("station.json");
    // --read-once is used on this emulator, started without --garble.
    QCOMPARE(runCli(clean.at({"backup", "--rate", "19200", "--read-once", backup})).Exit, 0);
    // Keeps only the three read requests from the log, in their order.
    const auto reads = [&] { return clean.emulator.requestLog().filter(QRegularExpression("^(07|0A|1B)$")); };
    // The log is polled until three reads are in it. The comparison then requires exactly one of
    // each, in order, so no record was read twice.
    QVERIFY(QTest::qWaitFor([&] { return reads().size() >= 3; }, RunTimeoutMs));
    QCOMPARE(reads(), QStringList({"07", "0A", "1B"}));
}

void TestE2eCli::restoreAsksAndResetToo()
{
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const QString path = decoder.dir.filePath("limits.json");
    // The file holds only the 160M limit, 1900 kHz, while the decoder holds 2000, so restore has
    // exactly one change to make.
    TDecoderSetup limits;
    limits.LimitsKHz[0] = 1900;
    QCOMPARE(SaveSetupFile(path, limits), QString());

    // Answering n exits 1. The difference and the question both go to standard error.
    const TRun no = runCli(decoder.at({"restore", path}), "n\n");
    QCOMPARE(no.Exit, 1);
    QVERIFY2(
        no.Err.contains("Limit 160M (kHz)  decoder 2000, file 1900\n"
                        "Write 1 band limit from limits.json to the decoder (1 settings change)? [y/N] "),
        qPrintable(no.Err));
    // Answering y exits 0, and the log shows one write, 1C, and nothing else.
    const TRun yes = runCli(decoder.at({"restore", path}), "y\n");
    QCOMPARE(yes.Exit, 0);
    QCOMPARE(decoder.config().LimitsKHz[0], std::uint16_t(1900));
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList({"1C"}));

    // An empty answer exits 1, and the later log check shows this run added no write.
    QCOMPARE(runCli(decoder.at({"reset", "limits"}), "\n").Exit, 1);
    const TRun reset = runCli(decoder.at({"reset", "--yes", "limits"}));
    QCOMPARE(reset.Exit, 0);
    QCOMPARE(reset.Out, QString("Band limits set to defaults\n"));
    QCOMPARE(decoder.config().LimitsKHz[0], std::uint16_t(2000));
    // The log is cumulative: the 1C from the restore above, then 08 from this reset.
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList({"1C", "08"}));
}

void TestE2eCli::badInputNeverReachesTheWire_data()
{
    QTest::addColumn<QStringList>("arguments");
    // error must be part of the single line the CLI prints, and each row's input is refused before
    // anything is sent.
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown command") << QStringList{"frob"}
                                     << "unknown command \"frob\"; the commands are ports, probe";
    QTest::newRow("unknown band") << QStringList{"set", "antenna", "21M", "3"}
                                  << "band \"21M\": allowed are 160M, 80M";
    QTest::newRow("antenna 9") << QStringList{"set", "antenna", "20M", "9"}
                               << "antenna \"9\": allowed is a whole number from 0 to 8";
    QTest::newRow("limit 70000") << QStringList{"set", "limit", "40M", "70000"}
                                 << "limit in kHz \"70000\": allowed is a whole number from 0 to 65535";
    QTest::newRow("limit -1") << QStringList{"set", "limit", "40M", "-1"}
                              << "limit in kHz \"-1\": allowed is a whole number from 0 to 65535";
    // -1 after the band is taken as the antenna value, not as an option, even though options
    // follow it.
    QTest::newRow("antenna -1 before the options")
        << QStringList{"set", "antenna", "20M", "-1", "--rate", "19200"}
        << "antenna \"-1\": allowed is a whole number from 0 to 8";
    QTest::newRow("timeout 0") << QStringList{"show", "--timeout", "0"}
                               << "--timeout \"0\": allowed is a whole number of seconds from 1 to 3600";
    QTest::newRow("timeout -5") << QStringList{"show", "--timeout", "-5"}
                                << "--timeout \"-5\": allowed is a whole number of seconds from 1 to 3600";
    QTest::newRow("CI-V G1") << QStringList{"set", "radio", "civ=G1"}
                             << "\"radio.civ\": \"G1\" is not allowed";
    QTest::newRow("unknown radio key")
        << QStringList{"set", "radio", "colour=red"} << "\"radio.colour\": unknown key";
    QTest::newRow("unknown type")
        << QStringList{"set", "radio", "type=Icom-7300"}
        << "\"radio.type\": \"Icom-7300\" is not allowed; allowed are \"Undefined\"";
    QTest::newRow("reset what") << QStringList{"reset", "everything"}
                                << "reset takes one of radio, antennas, limits";
    QTest::newRow("rate 14400") << QStringList{"show", "--rate", "14400"}
                                << "--rate \"14400\": allowed are 1200";
    QTest::newRow("radio 5") << QStringList{"show", "--radio", "5"} << "--radio \"5\": allowed are 1 to 4";
    QTest::newRow("radio 0") << QStringList{"show", "--radio", "0"} << "--radio \"0\": allowed are 1 to 4";
    QTest::newRow("empty file name") << QStringList{"backup", ""} << "backup: the file name is empty";
    QTest::newRow("a key twice") << QStringList{"set", "radio", "civ=94", "civ=95"}
                                 << "\"civ\" is given twice; give each key once";
    QTest::newRow("polling maybe") << QStringList{"set", "radio", "polling=maybe"}
                                   << "polling \"maybe\": allowed are on, off, true, false, 1, 0";
    QTest::newRow("unknown option") << QStringList{"show", "--colour"} << "Unknown option 'colour'";
    QTest::newRow("bad file") << QStringList{"restore", "--yes", "BAD"}
                              << "bad.json: \"antennas.20M\": 9 is not allowed";
}

void TestE2eCli::badInputNeverReachesTheWire()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    // bad.json has the right format and version but sets the 20M antenna to 9, outside the allowed
    // 0 to 8.
    const QString bad = decoder.dir.filePath("bad.json");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        R"({"format": "tolvane-decoder-setup", "version": 1, "antennas": {"160M": 1, "80M": 1, "75M": 1,
        "60M": 1, "40M": 1, "30M": 1, "20M": 9, "17M": 1, "15M": 1, "12M": 1, "10M": 1, "6M": 1}})");
    file.close();
    // The "bad file" row's argument becomes the path of bad.json.
    arguments.replaceInStrings("BAD", bad);

    // decoder.at appends the port and --quiet to every row, so each row has a port it could open.
    const TRun run = runCli(decoder.at(arguments));
    // Bad input exits 2, prints nothing on standard output and exactly one line on standard error,
    // prefixed with the program's name.
    QCOMPARE(run.Exit, 2);
    QVERIFY(run.Out.isEmpty());
    QVERIFY2(run.Err.startsWith("tolvane-cli: ") && run.Err.contains(error) && run.Err.count('\n') == 1,
             qPrintable(run.Err));
    // The line keeps its order: a probe's ping, once heard, comes after anything sent before it.
    QCOMPARE(runCli(decoder.at({"probe", "--rate", "19200"})).Exit, 0);
    QCOMPARE(decoder.emulator.requestLog(), QStringList{"03"});
    QCOMPARE(decoder.emulator.traceLines("skip"), QStringList());
}

void TestE2eCli::portAndDecoderFailures()
{
    QTemporaryDir dir;
    // A decoder at another rate than the one given does not answer.
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    // The emulator answers only at 19200, so show at 57600 hears nothing and exits 1. The message
    // names the port and radio 1, the radio used when --radio is not given.
    const TRun silent = runCli(decoder.at({"show", "--rate", "57600"}));
    QCOMPARE(silent.Exit, 1);
    QCOMPARE(silent.Err, "tolvane-cli: no decoder answered on " + decoder.emulator.path() + " as radio 1\n");
    // No decoder answers as radio 2 even at the right rate, so this also exits 1.
    const TRun otherRadio = runCli(decoder.at({"probe", "--rate", "19200", "--radio", "2"}));
    QCOMPARE(otherRadio.Exit, 1);
}

void TestE2eCli::interruptStopsRestoreBetweenWrites()
{
    TDecoder decoder;
    // Slow answers leave time to press Ctrl+C in the middle.
    QVERIFY2(decoder.start({"--delay-ms", "500"}), qPrintable(decoder.emulator.errorString()));
    const QString path = decoder.dir.filePath("station.json");
    TDecoderSetup setup;
    setup.Antennas = TAntennas{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    // The file holds all twelve limits, so an interrupt part-way leaves some of them unwritten.
    for (int i = 0; i < BAND_COUNT; ++i)
        setup.LimitsKHz[i] = 1000 + i;
    QCOMPARE(SaveSetupFile(path, setup), QString());

    QProcess process;
    // Without --quiet, the CLI names each write on standard error as it starts, which the wait
    // below looks for.
    process.start(TOLVANE_CLI_PATH,
                  {"restore", "--yes", "--rate", "19200", "--port", decoder.emulator.path(), path});
    QString err;
    // The signal goes out once the second limit, 80M, is being written.
    QVERIFY(QTest::qWaitFor(
        [&] {
            err += QString::fromUtf8(process.readAllStandardError());
            return err.contains("Writing the limit 80M");
        },
        RunTimeoutMs));
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    err += QString::fromUtf8(process.readAllStandardError());
    // 130 is 128 plus SIGINT's number 2.
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    // The limit under way (80M, or a later one when the signal came late) still ends, no other
    // starts; what was written is said exactly.
    static const QRegularExpression interrupted(
        "tolvane-cli: restore from station\\.json interrupted; written: antennas, (\\d+) band limits; "
        "not written: (\\d+) band limits\n");
    const QRegularExpressionMatch said = interrupted.match(err);
    QVERIFY2(said.hasMatch(), qPrintable(err));
    const int written = said.captured(1).toInt();
    // At least 160M and 80M are written, because the write under way completes, and fewer than all
    // twelve. With the signal during 80M, written is 2 and not written is 10.
    QVERIFY2(written >= 2 && written < BAND_COUNT, qPrintable(err));
    QCOMPARE(said.captured(2).toInt(), BAND_COUNT - written);
    // The log must hold the single 09 followed by exactly written copies of 1C: written = 2 gives
    // {09, 1C, 1C}.
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList{"09"} + QStringList(written, "1C"));
    // The last limit written holds its file value, and the next one still holds the factory value.
    // For written = 2, this checks LimitsKHz[1] against 1001 and LimitsKHz[2] against
    // Factory::limitsKHz()[2].
    QCOMPARE(decoder.config().LimitsKHz[written - 1], std::uint16_t(1000 + written - 1));
    QCOMPARE(decoder.config().LimitsKHz[written], Factory::limitsKHz()[written]);
}

void TestE2eCli::openFailureSaysCauseAndRemedy_data()
{
    QTest::addColumn<QString>("setup");
    // What follows "cannot open PORT": %1 is the port, %2 the program holding it, %3 its process.
    QTest::addColumn<QString>("cause");
    // A command line has no port list to choose from: the remedy is to run the command again.
    QTest::newRow("gone") << "gone"
                          << "%1 is not present: it is unplugged or has another name. Plug it in, or name "
                             "another port (\"tolvane-cli ports\" lists them).";
    QTest::newRow("locked by a lock file")
        << "locked"
        << "%1 is in use by another program: %2 (process %3). Close that program, then run the "
           "command again.";
    QTest::newRow("group only")
        << "group"
        << "Permission denied: only members of the group dialout may open %1. Join the group with "
           "the command below, then log out and in again (a new group counts from the next "
           "login):\nsudo usermod -aG dialout $USER";
    QTest::newRow("root only")
        << "root"
        << "Permission denied: only root may open %1. Ask the computer's administrator "
           "to give the serial ports to a group you can join.";
}

void TestE2eCli::openFailureSaysCauseAndRemedy()
{
    QFETCH(QString, setup);
    QFETCH(QString, cause);
    // A pseudo-terminal pair provides a real device path without serial hardware, and its slave
    // side is the port the CLI is asked to open.
    PtyPair pty;
    QVERIFY2(pty.isValid(), qPrintable(pty.errorString()));
    QString port = pty.slavePath();
    const QByteArray path = QFile::encodeName(port);
    QStringList program{TOLVANE_CLI_PATH};
    QString lockPath;
    // The lock file is removed however the test ends, so a failing row leaves no lock to block
    // later runs.
    const auto cleanup = qScopeGuard([&] {
        if (!lockPath.isEmpty())
            QFile::remove(lockPath);
    });
    QTemporaryDir dir;
    if (setup == "gone") {
        // A path inside an empty temporary directory names a port that does not exist.
        port = dir.filePath("ttyDECODER");
    } else if (setup == "locked") {
        // The lock file serial libraries write: process number, program, host.
        lockPath = "/var/lock/LCK.." + port.mid(int(qstrlen("/dev/"))).replace('/', '_');
        // An old lock is removed first because NewOnly fails when the file exists. Writing it
        // needs access to /var/lock.
        QFile::remove(lockPath);
        QFile lock(lockPath);
        QVERIFY2(lock.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(lockPath));
        // The lock names this test process, so the CLI's message must name the test program's file
        // name and process id.
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                   QCoreApplication::applicationFilePath().toLocal8Bit() + '\n' +
                   QSysInfo::machineHostName().toLocal8Bit() + '\n');
    } else {
        // Root may open any device: the CLI runs as nobody on a device of the mode and group asked.
        const passwd* nobody = ::getpwnam("nobody");
        const group* dialout = ::getgrnam("dialout");
        // chown needs root, so the permission rows are skipped when it, the user or the group is
        // missing.
        if (::geteuid() != 0 || !nobody || !dialout)
            QSKIP("needs root, the user nobody and the group dialout");
        // In the group row the device is owned by root with group dialout and mode 0660. In the
        // root row, owner and group are root and the mode is 0600.
        QCOMPARE(::chown(path.constData(), 0, setup == "group" ? dialout->gr_gid : 0), 0);
        QCOMPARE(::chmod(path.constData(), setup == "group" ? 0660 : 0600), 0);
        // setpriv switches to nobody's user and group ids and clears supplementary groups before
        // it runs the CLI, so neither mode lets it open the device.
        program = QStringList{"setpriv",
                              QString("--reuid=%1").arg(nobody->pw_uid),
                              QString("--regid=%1").arg(nobody->pw_gid),
                              "--clear-groups",
                              "--",
                              TOLVANE_CLI_PATH};
    }

    const TRun run = runCli({"show", "--quiet", "--port", port}, {}, program);
    // Every open failure exits 3.
    QCOMPARE(run.Exit, 3);
    // %1, %2 and %3 are filled with the port, the test program's file name and its process id,
    // which match the lock written above.
    cause.replace("%1", port)
        .replace("%2", QFileInfo(QCoreApplication::applicationFilePath()).fileName())
        .replace("%3", QString::number(QCoreApplication::applicationPid()));
    // Standard error is compared whole: one line naming the port, then the cause and remedy.
    QCOMPARE(run.Err, "tolvane-cli: cannot open " + port + "\n" + cause + "\n");
    QVERIFY(run.Out.isEmpty());
}

void TestE2eCli::networkPeerThatHangsUp_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("reason");
    // A raw link is open once connected: the hang-up comes after, as a busy server's does.
    QTest::newRow("raw TCP") << "tcp"
                             << "{endpoint} closed the connection before any answer: the server may be busy "
                                "with another client, or the address may not be reachable from here";
    // A Telnet server greets first; one that hangs up without a word may be a TLS server.
    QTest::newRow("RFC 2217")
        << "rfc2217"
        << "{endpoint} closed the connection without a word of RFC 2217, as a TLS server "
           "does: if it is one, use rfc2217s://{endpoint}";
}

void TestE2eCli::networkPeerThatHangsUp()
{
    QFETCH(QString, scheme);
    QFETCH(QString, reason);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Each accepted connection is closed at once. The loop takes every pending one, since several
    // may queue before the slot runs, and only runCli's event-loop wait lets the slot run at all.
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        while (QTcpSocket* peer = server.nextPendingConnection())
            peer->close();
    });
    // listen was given no port, so serverPort is the one the system chose.
    const QString endpoint = QString("127.0.0.1:%1").arg(server.serverPort());
    const QString port = scheme + "://" + endpoint;
    const TRun run = runCli({"show", "--quiet", "--port", port});
    QCOMPARE(run.Exit, 3);
    // reason.replace fills in the endpoint in place, and the expected text is the two lines
    // together.
    QCOMPARE(run.Err,
             "tolvane-cli: cannot open " + port + "\n" + reason.replace("{endpoint}", endpoint) + "\n");
}

void TestE2eCli::interruptEndsTheWait_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Seen on standard error before the signal is sent.
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("lastLine");
    // FILE is replaced in the test by the setup file's path, and PORT in the last line by the
    // emulator's port.
    const QStringList restore{"restore", "--rate", "19200", "FILE"};
    // Each exit code is 128 plus the signal's number: 130 for SIGINT, 143 for SIGTERM and 129 for
    // SIGHUP.
    QTest::newRow("restore's question, Ctrl+C")
        << restore << "[y/N] " << SIGINT << 130 << "interrupted; nothing restored";
    QTest::newRow("restore's question, SIGTERM")
        << restore << "[y/N] " << SIGTERM << 143 << "interrupted; nothing restored";
    QTest::newRow("restore's question, SIGHUP")
        << restore << "[y/N] " << SIGHUP << 129 << "interrupted; nothing restored";
    QTest::newRow("reset's question, Ctrl+C")
        << QStringList{"reset", "limits"} << "[y/N] " << SIGINT << 130 << "interrupted; nothing reset";
    // No decoder answers as radio 2: the search goes through every rate.
    const QStringList search{"show", "--radio", "2"};
    // The search prints its first rate before it waits, so the signal lands inside the search.
    QTest::newRow("rate search, Ctrl+C")
        << search << "Trying 57600 bit/s" << SIGINT << 130 << "interrupted before a decoder answered on PORT";
    QTest::newRow("rate search, SIGTERM") << search << "Trying 57600 bit/s" << SIGTERM << 143
                                          << "interrupted before a decoder answered on PORT";
}

void TestE2eCli::interruptEndsTheWait()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, waiting);
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    QFETCH(QString, lastLine);
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const QString path = decoder.dir.filePath("station.json");
    // A file with one limit gives restore a question to ask, since the decoder's 160M limit
    // differs.
    QCOMPARE(writeSetupFile(path, 1), QString());
    arguments.replaceInStrings("FILE", path);
    lastLine.replace("PORT", decoder.emulator.path());

    // Standard input stays open: the question waits for an answer that never comes.
    TLiveCli cli(arguments + QStringList{"--port", decoder.emulator.path()});
    QVERIFY2(cli.waitForErr(waiting), qPrintable(cli.err));
    cli.signal(signalNumber);
    QCOMPARE(cli.finish(), exitCode);
    QVERIFY2(cli.err.endsWith("\ntolvane-cli: " + lastLine + "\n"), qPrintable(cli.err));
    QVERIFY(cli.out.isEmpty());
    // No row may reach a write, so the log holds none.
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList());
}

void TestE2eCli::interruptStopsRestoreAfterTheWriteUnderWay_data()
{
    QTest::addColumn<QStringList>("decoder");
    QTest::addColumn<int>("limits");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("writes");
    // The 160M limit the decoder holds at the end (factory value 2000).
    QTest::addColumn<int>("limit160M");
    // interrupts is how many times the signal is sent, and limits is how many limits the file
    // holds.
    QTest::addColumn<int>("interrupts");
    QTest::addColumn<int>("signalNumber");
    // The last write's confirmation is held until the signal is sent.
    const QStringList held{"--hold-after-writes", "1"};
    // All written, but the read-back that would verify it does not run.
    QTest::newRow("in the last write") << held << 1 << "Writing the limit 160M"
                                       << "restore from station.json interrupted; written: antennas, 1 band "
                                          "limit; not verified"
                                       << QStringList{"09", "1C"} << 1000 << 1 << SIGINT;
    // A closed terminal or a dropped ssh session: the same summary, the shell's status for SIGHUP.
    QTest::newRow("hang-up in the last write")
        << held << 1 << "Writing the limit 160M"
        << "restore from station.json interrupted; written: antennas, 1 band limit; not verified"
        << QStringList{"09", "1C"} << 1000 << 1 << SIGHUP;
    // A second interrupt does not wait for the step under way: sent, and perhaps applied.
    QTest::newRow("twice in the last write")
        << held << 1 << "Writing the limit 160M"
        << "restore from station.json interrupted; written: antennas; sent, not confirmed: limit 160M"
        << QStringList{"09", "1C"} << 1000 << 2 << SIGINT;
    // The write under way ends when its tries are used up.
    QTest::newRow("in a write never confirmed")
        << QStringList{"--silent-after-writes", "1"} << 12 << "Writing the limit 160M"
        << "restore from station.json interrupted; written: antennas; sent, not confirmed: limit 160M; not "
           "written: 11 band limits"
        << QStringList{"09"} // a silent decoder logs no more requests
        << 2000 << 1 << SIGINT;
}

void TestE2eCli::interruptStopsRestoreAfterTheWriteUnderWay()
{
    QFETCH(QStringList, decoder);
    QFETCH(int, limits);
    QFETCH(QString, waiting);
    QFETCH(QString, report);
    QFETCH(QStringList, writes);
    QFETCH(int, limit160M);
    QFETCH(int, interrupts);
    QFETCH(int, signalNumber);
    TDecoder emulated;
    QVERIFY2(emulated.start(decoder), qPrintable(emulated.emulator.errorString()));
    const QString path = emulated.dir.filePath("station.json");
    QCOMPARE(writeSetupFile(path, limits), QString());

    // Not quiet, so the progress line and the notice after the first signal both reach standard
    // error.
    TLiveCli cli({"restore", "--yes", "--rate", "19200", "--port", emulated.emulator.path(), path});
    QVERIFY2(cli.waitForErr(waiting), qPrintable(cli.err));
    const bool holds = decoder.contains("--hold-after-writes");
    // With a held write, the signal waits until the emulator traces hold, for up to 60 seconds, so
    // it arrives while the confirmation is held.
    if (holds)
        QTRY_VERIFY_WITH_TIMEOUT(!emulated.emulator.traceLines("hold").isEmpty(), 60000);
    cli.signal(signalNumber);
    // The first signal must be acknowledged before a second is sent or the hold released, so each
    // step meets the state it tests.
    QVERIFY2(cli.waitForErr("interrupt again to stop at once"), qPrintable(cli.err));
    // A second signal stops the CLI at once. Otherwise the held confirmation is released so the
    // write under way can end.
    if (interrupts > 1)
        cli.signal(signalNumber);
    else if (holds)
        emulated.emulator.releaseHeld();
    // The expected code is 128 plus the signal number, 130 for SIGINT and 129 for SIGHUP.
    QCOMPARE(cli.finish(), 128 + signalNumber);
    QVERIFY(cli.out.isEmpty());
    QVERIFY2(cli.err.endsWith("\ntolvane-cli: " + report + "\n"), qPrintable(cli.err));
    // A slow machine may see a held write sent again; no other write follows it.
    QStringList sent = writesIn(emulated.emulator.requestLog());
    // removeDuplicates folds a resent write into one entry, and the list must then match writes
    // exactly.
    sent.removeDuplicates();
    QCOMPARE(sent, writes);
    QCOMPARE(emulated.config().LimitsKHz[0], std::uint16_t(limit160M));
}

void TestE2eCli::decoderFallsSilentDuringRestore_data()
{
    // writesAnswered is how many writes the emulator confirms before it falls silent.
    QTest::addColumn<int>("writesAnswered");
    QTest::addColumn<QString>("report");
    // Three confirmed writes cover the antennas and both limits, so only the read-back that
    // follows fails.
    QTest::newRow("after every write")
        << 3
        << "restore from station.json: written: antennas, 2 band limits, but not verified: the decoder did "
           "not send its radio setup";
    // The decoder may have applied the limit it did not confirm.
    QTest::newRow("after the first write")
        << 1
        << "restore from station.json stopped; written: antennas; sent, not "
           "confirmed: limit 160M; not written: 1 band limit";
}

void TestE2eCli::decoderFallsSilentDuringRestore()
{
    QFETCH(int, writesAnswered);
    QFETCH(QString, report);
    TDecoder decoder;
    QVERIFY2(decoder.start({"--silent-after-writes", QString::number(writesAnswered)}),
             qPrintable(decoder.emulator.errorString()));
    const QString path = decoder.dir.filePath("station.json");
    // Two limits make three writes in all, antennas first.
    QCOMPARE(writeSetupFile(path, 2), QString());
    const TRun run = runCli(decoder.at({"restore", "--yes", "--rate", "19200", path}));
    // Either way the restore exits 1, nothing goes to standard output, and standard error has no
    // verified line.
    QCOMPARE(run.Exit, 1);
    QVERIFY(run.Out.isEmpty());
    QVERIFY2(run.Err.endsWith("tolvane-cli: " + report + "\n") && !run.Err.contains("verified\n"),
             qPrintable(run.Err));
}

void TestE2eCli::watchSeesBandChanges()
{
    TDecoder decoder;
    // Five changes of frequency, then silence.
    QVERIFY2(decoder.start({"--silent-after-band-data", "5"}), qPrintable(decoder.emulator.errorString()));
    QProcess process;
    // --timeout 2 ends the watch two seconds after the decoder's last answer.
    process.start(TOLVANE_CLI_PATH, {"watch", "--quiet", "--rate", "19200", "--timeout", "2", "--port",
                                     decoder.emulator.path()});
    QString out;
    // Output is read as it comes. Two newlines mean the first line is complete and the watch has
    // gone on reporting.
    QVERIFY(QTest::qWaitFor(
        [&] {
            out += QString::fromUtf8(process.readAllStandardOutput());
            return out.count('\n') >= 2;
        },
        RunTimeoutMs));
    // "2026-12-12T17:03:00 160M 1815 kHz": a time, the band, the frequency.
    const QStringList first = out.split('\n').first().split(' ');
    QCOMPARE(first.size(), 4);
    QVERIFY(QDateTime::fromString(first[0], Qt::ISODate).isValid());
    // The first line's band must be one of 160M through 30M.
    QVERIFY2(QString("160M 80M 75M 60M 40M 30M").split(' ').contains(first[1]), qPrintable(out));
    QCOMPARE(first[3], QString("kHz"));

    // The decoder falls silent: after --timeout seconds without an answer, exit 1.
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    // The silence is the only way this watch ends, with exit 1 and a single line on standard
    // error.
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QString("tolvane-cli: the decoder stopped answering\n"));

    // Ctrl+C ends a watch with the shell's status for it, and nothing more to say.
    TDecoder second;
    QVERIFY2(second.start(), qPrintable(second.emulator.errorString()));
    QProcess watch;
    // Without --rate, the watch first searches for the decoder's rate.
    watch.start(TOLVANE_CLI_PATH, {"watch", "--quiet", "--port", second.emulator.path()});
    // canReadLine waits for a whole line on standard output, so the signal comes after the watch
    // has started reporting.
    QVERIFY(QTest::qWaitFor([&] { return watch.canReadLine(); }, RunTimeoutMs));
    ::kill(pid_t(watch.processId()), SIGINT);
    QVERIFY(watch.waitForFinished(RunTimeoutMs));
    QCOMPARE(watch.exitCode(), 130);
    // --quiet keeps standard error empty even when Ctrl+C ends the watch.
    QCOMPARE(watch.readAllStandardError(), QByteArray());
}

// ser2net goes away and comes back on the same port: the watch says so and goes on.
void TestE2eCli::watchWaitsForALostStation()
{
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", "19200", "--quiet-live"}), qPrintable(emulator.errorString()));
    Ser2netProcess server;
    QVERIFY2(server.start(emulator.path()), qPrintable(server.errorString()));
    // The watch's messages put this prefix before the network port's name.
    const QString port = "Port " + server.portName();
    TLiveCli watch({"watch", "--port", server.portName()});
    QVERIFY2(watch.waitForErr("Connected at 19200 baud"), qPrintable(watch.err));

    // Stopping ser2net must bring the lost notice, then a refused reconnect at the same address,
    // retried every 2 s.
    server.stop();
    QVERIFY2(watch.waitForErr(port + " lost; waiting for it\n"), qPrintable(watch.err));
    QVERIFY2(watch.waitForErr(QStringLiteral("%1: connection refused by 127.0.0.1:%2; trying again in 2 s\n")
                                  .arg(port)
                                  .arg(server.port())),
             qPrintable(watch.err));
    // heard marks the log's length before ser2net comes back, so only requests after the reconnect
    // are checked.
    const qsizetype heard = emulator.requestLog().size();
    // ser2net restarts on its former TCP port, the address the watch keeps trying.
    QVERIFY2(server.start(emulator.path(), server.port()), qPrintable(server.errorString()));
    QVERIFY2(watch.waitForErr(port + " back\n"), qPrintable(watch.err));
    // The watch goes on: the decoder is pinged again, and the watch runs until Ctrl+C.
    QVERIFY(QTest::qWaitFor([&] { return emulator.requestLog().size() > heard; }, RunTimeoutMs));
    // The first request after the return is the ping, 03.
    QCOMPARE(emulator.requestLog().mid(heard).first(), QString("03"));
    // Still running after the reconnect, the watch ends only with the signal that follows.
    QCOMPARE(watch.process.state(), QProcess::Running);
    watch.signal(SIGINT);
    QCOMPARE(watch.finish(), 130);
}

// A proxy delays both ways between the CLI and ser2net: the rate found is the decoder's every time,
// though answers come after the search moved on. Prints how long each probe took.
void TestE2eCli::probeFindsTheRateAcrossASlowLink_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("rate");
    // Four delays and two rates make eight rows, each named after its delay and rate.
    for (int delayMs : {0, 100, 300, 600}) {
        for (int rate : {57600, 9600})
            QTest::addRow("%d ms each way, decoder at %d", delayMs, rate) << delayMs << rate;
    }
}

void TestE2eCli::probeFindsTheRateAcrossASlowLink()
{
    QFETCH(int, delayMs);
    QFETCH(int, rate);
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", QString::number(rate), "--quiet-live"}),
             qPrintable(emulator.errorString()));
    Ser2netProcess server;
    QVERIFY2(server.start(emulator.path()), qPrintable(server.errorString()));
    // The proxy forwards to ser2net's port and delays each direction by delayMs.
    DelayProxy proxy(server.port(), delayMs);
    QVERIFY(proxy.listen());

    QElapsedTimer clock;
    clock.start();
    const TRun probe =
        runCli({"probe", "--quiet", "--port", QStringLiteral("rfc2217://127.0.0.1:%1").arg(proxy.port())});
    // The time covers the whole CLI run, search included. It is printed, not checked.
    const qint64 tookMs = clock.elapsed();
    QVERIFY2(probe.Exit == 0, qPrintable(probe.Err));
    QVERIFY2(probe.Out.startsWith(QStringLiteral("rate %1\n").arg(rate)), qPrintable(probe.Out));
    qInfo("probe across %d ms each way, decoder at %d bit/s: %lld ms", delayMs, rate, tookMs);
}

void TestE2eCli::commandLineAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // The start of standard output, and a part of standard error.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // An empty out requires standard output to be empty, and an empty err requires the same of
    // standard error.
    QTest::newRow("nothing") << QStringList{} << 2 << ""
                             << "tolvane-cli: a command is missing\n\nUsage: tolvane-cli COMMAND";
    // TOLVANE_VERSION is joined to the literal at compile time, so the expected text follows the
    // build's version.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tolvane-cli " TOLVANE_VERSION "\n"
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: tolvane-cli COMMAND"
                          << "";
    QTest::newRow("a command's help")
        << QStringList{"backup", "--help"} << 0 << "Usage: tolvane-cli backup [options] FILE\n"
        << "";
    QTest::newRow("set's help") << QStringList{"set", "--help"} << 0
                                << "Usage: tolvane-cli set [options] antenna BAND N | limit BAND KHZ | radio "
                                   "KEY=VALUE...\n"
                                << "";
    // A scheme the CLI does not speak is a usage error, exit 2, and the message lists the schemes
    // it does take.
    QTest::newRow("unknown scheme")
        << QStringList{"show", "--port", "ftp://station:21"} << 2 << ""
        << "tolvane-cli: --port: \"ftp://station:21\": the scheme \"ftp\" is not one this tool speaks; a "
           "network port starts with one of rfc2217s://, tcps://, rfc2217://, tcp://; a serial port is named "
           "by its device\n";
}

// Answers that need no decoder, each in its own words and with its own exit code.
void TestE2eCli::commandLineAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const TRun run = runCli(arguments);
    QCOMPARE(run.Exit, exitCode);
    // A non-empty out need only start the output, and a non-empty err need only appear somewhere
    // in it.
    QVERIFY2(out.isEmpty() ? run.Out.isEmpty() : run.Out.startsWith(out), qPrintable(run.Out));
    QVERIFY2(err.isEmpty() ? run.Err.isEmpty() : run.Err.contains(err), qPrintable(run.Err));
}

void TestE2eCli::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Standard error rather than standard output is the full one.
    QTest::addColumn<bool>("errorFull");
    // errorFull true sends standard error to /dev/full, and false sends standard output there.
    QTest::newRow("help") << QStringList{"--help"} << false;
    QTest::newRow("probe") << QStringList{"probe", "--rate", "19200", "--port", "PORT"} << false;
    QTest::newRow("show") << QStringList{"show", "--rate", "19200", "--port", "PORT"} << false;
    QTest::newRow("show --json") << QStringList{"show", "--json", "--rate", "19200", "--port", "PORT"}
                                 << false;
    QTest::newRow("backup") << QStringList{"backup", "--rate", "19200", "--port", "PORT", "FILE"} << false;
    // The progress row runs probe without --quiet and with a full standard error, so its progress
    // lines cannot be written.
    QTest::newRow("progress") << QStringList{"probe", "--rate", "19200", "--port", "PORT"} << true;
}

// A full disk under standard output (or error) is a failed command, never a silent empty file.
void TestE2eCli::outputThatCannotBeWritten()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, errorFull);
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    arguments.replaceInStrings("PORT", decoder.emulator.path());
    arguments.replaceInStrings("FILE", decoder.dir.filePath("station.json"));
    QProcess cli;
    // /dev/full opens but fails every write with ENOSPC, "No space left on device".
    if (errorFull)
        cli.setStandardErrorFile("/dev/full");
    else
        cli.setStandardOutputFile("/dev/full");
    cli.start(TOLVANE_CLI_PATH, arguments);
    QVERIFY(cli.waitForFinished(RunTimeoutMs));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    // Unwritable output must end in a normal exit with code 1, not a crash.
    QCOMPARE(cli.exitCode(), 1);
    const QByteArray err = cli.readAllStandardError();
    // With standard error working, the report is its last or only line. With it full there is
    // nothing to read, so only the exit code is checked.
    if (!errorFull)
        QVERIFY2(err.endsWith("\ntolvane-cli: cannot write to standard output: No space left on device\n") ||
                     err == "tolvane-cli: cannot write to standard output: No space left on device\n",
                 err.constData());
}

void TestE2eCli::watchEndsWhenItsReaderGoes()
{
    TDecoder decoder;
    // One line, then nothing changes (the decoder falls silent long after the reader has gone).
    QVERIFY2(decoder.start({"--silent-after-band-data", "1"}), qPrintable(decoder.emulator.errorString()));
    QProcess watch;
    QProcess head;
    // The watch's standard output is piped into head, which is started first. head exits after one
    // line and so closes the pipe's read end.
    watch.setStandardOutputProcess(&head);
    head.start("head", {"-n", "1"});
    // --timeout 3600 keeps the decoder's silence from ending the watch within RunTimeoutMs, so
    // only the closed pipe can end it.
    watch.start(TOLVANE_CLI_PATH, {"watch", "--quiet", "--rate", "19200", "--timeout", "3600", "--port",
                                   decoder.emulator.path()});
    QVERIFY(head.waitForFinished(RunTimeoutMs));
    QCOMPARE(head.readAllStandardOutput().count('\n'), 1);
    // Well before the decoder's silence could end it.
    QVERIFY(watch.waitForFinished(RunTimeoutMs));
    // A write into the closed pipe fails with EPIPE. The CLI must report it and exit 1 rather than
    // end abnormally.
    QCOMPARE(watch.exitCode(), 1);
    QCOMPARE(watch.readAllStandardError(),
             QByteArray("tolvane-cli: cannot write to standard output: Broken pipe\n"));
}

void TestE2eCli::fileSizeLimit_data()
{
    QTest::addColumn<QStringList>("arguments");
    // In blocks of 512 bytes: less than a setup file or the table.
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    // One block, 512 bytes, is too small for the backup file, so writing it fails with exit 1.
    QTest::newRow("backup") << QStringList{"backup", "FILE"} << 1 << 1
                            << "FILE: cannot write: File too large";
    // Standard output goes to out.txt, a regular file the limit applies to.
    QTest::newRow("show into a file")
        << QStringList{"show"} << 1 << 1 << "cannot write to standard output: File too large";
    // The emulator serving the terminal holds it open, and is not blamed.
    QTest::newRow("no room for the lock file")
        << QStringList{"probe"} << 0 << 3
        << "cannot open PORT\nPORT could not be locked, and no lock file or program holds it now: its lock "
           "file "
           "could not be written (a full disk or a file-size limit stops it), or its holder has just let go. "
           "Make room if need be, then run the command again.";
}

// Under "ulimit -f" a write past the limit fails with its reason instead of killing the program
// without a word, and the port's lock file is not left behind.
void TestE2eCli::fileSizeLimit()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, blocks);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const QString file = decoder.dir.filePath("station.json");
    arguments.replaceInStrings("FILE", file);
    // FILE and PORT in the expected error are filled in the same way as in the arguments.
    error.replace("FILE", file).replace("PORT", decoder.emulator.path());
    QProcess cli;
    cli.setStandardOutputFile(decoder.dir.filePath("out.txt"));
    // sh sets the limit and then execs the CLI, which keeps it. $0 is the CLI path and $@ the
    // arguments after it.
    cli.start("sh",
              QStringList{"-c", QString("ulimit -f %1 && exec \"$0\" \"$@\"").arg(blocks), TOLVANE_CLI_PATH} +
                  decoder.at(arguments + QStringList{"--rate", "19200"}));
    QVERIFY(cli.waitForFinished(RunTimeoutMs));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), exitCode);
    // Standard error holds exactly the one report line.
    QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), "tolvane-cli: " + error + "\n");
    // The port opens again at once: no lock file was left behind.
    QCOMPARE(runCli(decoder.at({"probe", "--rate", "19200"})).Exit, 0);
}

void TestE2eCli::restoreOfWhatTheDecoderHolds()
{
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const QString backup = decoder.dir.filePath("station.json");
    QCOMPARE(runCli(decoder.at({"backup", "--rate", "19200", backup})).Exit, 0);

    // Without --yes the CLI would ask. It must not ask, since nothing differs.
    const TRun same = runCli(decoder.at({"restore", "--rate", "19200", backup}));
    QCOMPARE(same.Exit, 0);
    QCOMPARE(same.Out, QString("The decoder already holds every setting of station.json; nothing written\n"));
    QVERIFY2(!same.Err.contains("[y/N]"), qPrintable(same.Err));
    // Nothing differs, so no write goes out.
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList());

    // Asked for, every write goes out all the same.
    const TRun forced = runCli(decoder.at({"restore", "--force", "--yes", "--rate", "19200", backup}));
    QCOMPARE(forced.Exit, 0);
    QCOMPARE(writesIn(decoder.emulator.requestLog()).size(), 2 + BAND_COUNT);
}

void TestE2eCli::secondClientOfTheEmulator()
{
    TDecoder decoder;
    QVERIFY2(decoder.start({"--tcp", "127.0.0.1:0"}), qPrintable(decoder.emulator.errorString()));
    const QString port = decoder.emulator.path();
    const QUrl url(port);
    // first holds a connection to the emulator's TCP server and stays connected until the test
    // function returns.
    QTcpSocket first;
    first.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(first.waitForConnected(RunTimeoutMs));
    // The CLI is a second client. The connection is closed before any answer, as from a busy
    // server, and the CLI exits 3.
    const TRun second = runCli({"probe", "--quiet", "--port", port});
    QCOMPARE(second.Exit, 3);
    QVERIFY2(second.Err.endsWith("before any answer: the server may be busy with another client, or the "
                                 "address may not be reachable from here\n"),
             qPrintable(second.Err));
}

void TestE2eCli::answersAtTheFirstAndLastRate_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("rate");
    // The rows' names give 57600 as the first rate the search tries and 1200 as the last.
    QTest::newRow("probe at 57600, the first rate tried") << "probe"
                                                          << "57600";
    QTest::newRow("show at 57600") << "show"
                                   << "57600";
    QTest::newRow("show at 1200, the last rate tried") << "show"
                                                       << "1200";
}

// The search finds the decoder at the first rate it tries and at the last (scripts/measure-idle
// prints how long the commands take).
void TestE2eCli::answersAtTheFirstAndLastRate()
{
    QFETCH(QString, command);
    QFETCH(QString, rate);
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", rate, "--quiet-live"}), qPrintable(emulator.errorString()));
    // The first probe takes the firmware frame; a later one waits for it in vain, as most runs do.
    if (command == "probe")
        QCOMPARE(runCli({"probe", "--quiet", "--port", emulator.path()}).Out,
                 "rate " + rate + "\nfirmware 1.07\n");
    // Any such probe comes first, so this run must exit 0 whether or not it hears a firmware
    // frame.
    const TRun run = runCli({command, "--quiet", "--port", emulator.path()});
    QCOMPARE(run.Exit, 0);
}

// QTEST_GUILESS_MAIN builds the test on QCoreApplication, so no GUI library is needed.
QTEST_GUILESS_MAIN(TestE2eCli)
#include "tst_e2e_cli.moc"
