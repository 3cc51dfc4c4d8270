// tolvane-cli as a user runs it, against the decoder emulator: every command's output and exit
// code, bad input that never reaches the wire, Ctrl+C in a restore, watch, and the program's
// libraries. Prints the time of "show" at 57600 and 1200 bit/s.

#include "decoder/SetupFile.h"
#include "emulator/StateFile.h"
#include "support/EmulatorProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Catalogue;

namespace {

constexpr int RunTimeoutMs = 30000;

struct TRun
{
    int Exit = -1;
    QString Out;
    QString Err;
};

TRun runCli(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(QStringLiteral(TOLVANE_CLI_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    TRun run;
    if (!process.waitForFinished(RunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Err = QStringLiteral("(did not end)");
        return run;
    }
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QStringList writesIn(const QStringList& requests)
{
    QStringList writes;
    for (const QString& request : requests) {
        if (request == "21" || request == "09" || request == "1C" || request == "08")
            writes << request;
    }
    return writes;
}

struct TDecoder
{
    bool start(const QStringList& extra = {})
    {
        state = dir.filePath("decoder.state");
        return emulator.start(QStringList{"--rate", "19200", "--state", state} + extra);
    }
    TDecoderConfig config() { return LoadStateFile(state, Factory::config(1)).Config; }
    // Common options: the port, the rate known, no progress.
    QStringList at(const QStringList& command)
    {
        return command + QStringList{"--port", emulator.path(), "--quiet"};
    }

    QTemporaryDir dir;
    QString state;
    EmulatorProcess emulator;
};

} // namespace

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
    void restoreAsksAndResetToo();
    void badInputNeverReachesTheWire_data();
    void badInputNeverReachesTheWire();
    void portAndDecoderFailures();
    void interruptStopsRestoreBetweenWrites();
    void watchSeesBandChanges();
    void showTimings_data();
    void showTimings();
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
    readelf.start("readelf", {"-d", program});
    QVERIFY(readelf.waitForFinished());
    const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
    QVERIFY2(needed.contains("libQt6Core"), qPrintable(needed));
    QVERIFY2(!needed.contains("libQt6Widgets") && !needed.contains("libQt6Gui"), qPrintable(needed));
}

void TestE2eCli::listsPortsWithoutDisplay()
{
    const TRun ports = runCli({"ports"});
    QCOMPARE(ports.Exit, 0);
    QVERIFY(ports.Err.isEmpty());
}

void TestE2eCli::probeAndShow()
{
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const TRun probe = runCli({"probe", "--port", decoder.emulator.path()});
    QCOMPARE(probe.Exit, 0);
    QCOMPARE(probe.Out, QString("rate 19200\nfirmware 1.07\n"));
    // Progress goes to standard error: the search counted down to the decoder's rate.
    QVERIFY2(probe.Err.startsWith(
                 "Trying 57600 bit/s\nTrying 38400 bit/s\nTrying 19200 bit/s\nConnected at 19200 baud"),
             qPrintable(probe.Err));

    const TRun table = runCli(decoder.at({"show"}));
    QCOMPARE(table.Exit, 0);
    QVERIFY(table.Err.isEmpty());
    QVERIFY2(table.Out.contains("Radio type        Band Data\n"), qPrintable(table.Out));
    QVERIFY(table.Out.contains("Band 40M          antenna 4, limit 7300 kHz\n"));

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
    const TDecoderConfig before = decoder.config();

    TRun set = runCli(decoder.at({"set", "antenna", "20M", "3"}));
    QCOMPARE(set.Exit, 0);
    QCOMPARE(set.Out, QString("Antenna 20M set to 3; verified\n"));
    set = runCli(decoder.at({"set", "limit", "40m", "7250"}));
    QCOMPARE(set.Out, QString("Limit 40M set to 7250 kHz; verified\n"));
    set = runCli(
        decoder.at({"set", "radio", "type=Icom", "civ=94", "rate=38400", "polling=on", "target=Feno-4"}));
    QCOMPARE(set.Exit, 0);
    TDecoderConfig changed = before;
    changed.Antennas[6] = 3;
    changed.LimitsKHz[4] = 7250;
    changed.Radio[RR_TYPE] = ICOM_TYPE;
    changed.Radio[RR_CIV] = 0x94;
    changed.Radio[RR_RATE] = 5;
    changed.Radio[RR_POLLING] = 1;
    changed.Radio[RR_TARGET] = 4;
    QCOMPARE(decoder.config(), changed);

    const TRun diff = runCli(decoder.at({"diff", backup}));
    QCOMPARE(diff.Exit, 1);
    QCOMPARE(diff.Out.count('\n'), 7);
    QVERIFY2(diff.Out.contains("Antenna 20M       decoder 3, file 5\n"), qPrintable(diff.Out));

    const TRun restore = runCli(decoder.at({"restore", "--yes", backup}));
    QCOMPARE(restore.Exit, 0);
    QCOMPARE(restore.Out,
             QString("Restored from station.json: radio setup, antennas, 12 band limits; verified\n"));
    QCOMPARE(decoder.config(), before);
    const TRun same = runCli(decoder.at({"diff", backup}));
    QCOMPARE(same.Exit, 0);
    QCOMPARE(same.Out, QString());
}

void TestE2eCli::restoreAsksAndResetToo()
{
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const QString path = decoder.dir.filePath("limits.json");
    TDecoderSetup limits;
    limits.LimitsKHz[0] = 1900;
    QCOMPARE(SaveSetupFile(path, limits), QString());

    const TRun no = runCli(decoder.at({"restore", path}), "n\n");
    QCOMPARE(no.Exit, 1);
    QVERIFY2(
        no.Err.contains("Limit 160M (kHz)  decoder 2000, file 1900\n"
                        "Write 1 band limit from limits.json to the decoder (1 settings change)? [y/N] "),
        qPrintable(no.Err));
    const TRun yes = runCli(decoder.at({"restore", path}), "y\n");
    QCOMPARE(yes.Exit, 0);
    QCOMPARE(decoder.config().LimitsKHz[0], std::uint16_t(1900));
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList({"1C"}));

    QCOMPARE(runCli(decoder.at({"reset", "limits"}), "\n").Exit, 1);
    const TRun reset = runCli(decoder.at({"reset", "--yes", "limits"}));
    QCOMPARE(reset.Exit, 0);
    QCOMPARE(reset.Out, QString("Band limits set to defaults\n"));
    QCOMPARE(decoder.config().LimitsKHz[0], std::uint16_t(2000));
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList({"1C", "08"}));
}

void TestE2eCli::badInputNeverReachesTheWire_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown command") << QStringList{"frob"}
                                     << "unknown command \"frob\"; the commands are ports, probe";
    QTest::newRow("unknown band") << QStringList{"set", "antenna", "21M", "3"}
                                  << "band \"21M\": allowed are 160M, 80M";
    QTest::newRow("antenna 9") << QStringList{"set", "antenna", "20M", "9"}
                               << "antenna \"9\": allowed is a whole number from 0 to 8";
    QTest::newRow("limit 70000") << QStringList{"set", "limit", "40M", "70000"}
                                 << "limit in kHz \"70000\": allowed is a whole number from 0 to 65535";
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
    const QString bad = decoder.dir.filePath("bad.json");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        R"({"format": "tolvane-decoder-setup", "version": 1, "antennas": {"160M": 1, "80M": 1, "75M": 1,
        "60M": 1, "40M": 1, "30M": 1, "20M": 9, "17M": 1, "15M": 1, "12M": 1, "10M": 1, "6M": 1}})");
    file.close();
    arguments.replaceInStrings("BAD", bad);

    const TRun run = runCli(decoder.at(arguments));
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
    const TRun missing = runCli({"show", "--port", dir.filePath("ttyNONE")});
    QCOMPARE(missing.Exit, 3);
    QVERIFY2(missing.Err.startsWith("tolvane-cli: cannot open " + dir.filePath("ttyNONE") + ": "),
             qPrintable(missing.Err));

    // A decoder at another rate than the one given does not answer.
    TDecoder decoder;
    QVERIFY2(decoder.start(), qPrintable(decoder.emulator.errorString()));
    const TRun silent = runCli(decoder.at({"show", "--rate", "57600"}));
    QCOMPARE(silent.Exit, 1);
    QCOMPARE(silent.Err, "tolvane-cli: no decoder answered on " + decoder.emulator.path() + " as radio 1\n");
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
    for (int i = 0; i < BAND_COUNT; ++i)
        setup.LimitsKHz[i] = 1000 + i;
    QCOMPARE(SaveSetupFile(path, setup), QString());

    QProcess process;
    process.start(TOLVANE_CLI_PATH,
                  {"restore", "--yes", "--rate", "19200", "--port", decoder.emulator.path(), path});
    QString err;
    QVERIFY(QTest::qWaitFor(
        [&] {
            err += QString::fromUtf8(process.readAllStandardError());
            return err.contains("Writing the limit 80M");
        },
        RunTimeoutMs));
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    err += QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    // The limit under way (80M, or a later one when the signal came late) still ends, no other
    // starts; what was written is said exactly.
    static const QRegularExpression interrupted(
        "tolvane-cli: restore from station\\.json interrupted; written: antennas, (\\d+) band limits; "
        "not written: (\\d+) band limits\n");
    const QRegularExpressionMatch said = interrupted.match(err);
    QVERIFY2(said.hasMatch(), qPrintable(err));
    const int written = said.captured(1).toInt();
    QVERIFY2(written >= 2 && written < BAND_COUNT, qPrintable(err));
    QCOMPARE(said.captured(2).toInt(), BAND_COUNT - written);
    QCOMPARE(writesIn(decoder.emulator.requestLog()), QStringList{"09"} + QStringList(written, "1C"));
    QCOMPARE(decoder.config().LimitsKHz[written - 1], std::uint16_t(1000 + written - 1));
    QCOMPARE(decoder.config().LimitsKHz[written], Factory::limitsKHz()[written]);
}

void TestE2eCli::watchSeesBandChanges()
{
    TDecoder decoder;
    // Five changes of frequency, then silence.
    QVERIFY2(decoder.start({"--silent-after-band-data", "5"}), qPrintable(decoder.emulator.errorString()));
    QProcess process;
    process.start(TOLVANE_CLI_PATH, {"watch", "--quiet", "--rate", "19200", "--timeout", "2", "--port",
                                     decoder.emulator.path()});
    QString out;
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
    QVERIFY2(QString("160M 80M 75M 60M 40M 30M").split(' ').contains(first[1]), qPrintable(out));
    QCOMPARE(first[3], QString("kHz"));

    // The decoder falls silent: after --timeout seconds without an answer, exit 1.
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QString("tolvane-cli: the decoder stopped answering\n"));

    // Ctrl+C ends a watch as done.
    TDecoder second;
    QVERIFY2(second.start(), qPrintable(second.emulator.errorString()));
    QProcess watch;
    watch.start(TOLVANE_CLI_PATH, {"watch", "--quiet", "--port", second.emulator.path()});
    QVERIFY(QTest::qWaitFor([&] { return watch.canReadLine(); }, RunTimeoutMs));
    ::kill(pid_t(watch.processId()), SIGINT);
    QVERIFY(watch.waitForFinished(RunTimeoutMs));
    QCOMPARE(watch.exitCode(), 0);
}

void TestE2eCli::showTimings_data()
{
    QTest::addColumn<QString>("rate");
    QTest::newRow("57600, the first rate tried") << "57600";
    QTest::newRow("1200, the last rate tried") << "1200";
}

void TestE2eCli::showTimings()
{
    QFETCH(QString, rate);
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", rate, "--quiet-live"}), qPrintable(emulator.errorString()));
    QElapsedTimer timer;
    timer.start();
    const TRun run = runCli({"show", "--quiet", "--port", emulator.path()});
    const qint64 ms = timer.elapsed();
    QCOMPARE(run.Exit, 0);
    qInfo("tolvane-cli show at %s bit/s, start to exit: %lld ms", qPrintable(rate), ms);
}

QTEST_GUILESS_MAIN(TestE2eCli)
#include "tst_e2e_cli.moc"
