// The "File" menu of the real window on the real serial port against the decoder emulator: a backup
// restored after every setting changed, a partial file, a decoder that stops answering in the middle
// of a restore.

#include "decoder/DecoderSession.h"
#include "decoder/SetupFile.h"
#include "emulator/StateFile.h"
#include "link/DeviceLink.h"
#include "main_window/MainForm.h"
#include "support/EmulatorProcess.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedFileDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Catalogue;

namespace {

// Bounds for waits on events, far above what an idle machine needs: a loaded one is many times slower.
constexpr int ConnectTimeoutMs = 60000;
constexpr int SessionTimeoutMs = 60000;

// Wraps the main form built for one port name, with scripted message and file dialogs installed so
// menu actions run without a person. Members are built in declaration order and destroyed in
// reverse, so the form is destroyed before the dialog objects it was given.
struct TWindow
{
    explicit TWindow(const QString& port) : form(TComm::createDefault({port}))
    {
        form.setDialogs(&dialogs);
        form.setFileDialogs(&files);
    }

    // Waits until the port list holds at least two entries, selects the last and presses Return as
    // a user would. Returns false if the list does not fill, or the link does not reach
    // lsConnected, within its bound.
    bool connect()
    {
        auto* ports = form.findChild<QListWidget*>(QStringLiteral("CommListBox"));
        if (!QTest::qWaitFor([&] { return ports->count() >= 2; }, SessionTimeoutMs))
            return false;
        ports->setCurrentRow(ports->count() - 1); // the emulator's port is listed last
        QTest::keyClick(ports, Qt::Key_Return);
        return QTest::qWaitFor([&] { return form.linkState() == lsConnected; }, ConnectTimeoutMs);
    }
    // Writes a setup straight through the session, as a change made elsewhere.
    bool write(const TDecoderSetup& setup)
    {
        // The session is pointed at the form's current device address before each write, because
        // that address follows the radio number: 0x53 after radio 3 is written, 0x51 after radio
        // 1.
        form.session().setAddress(std::uint8_t(form.deviceAddress()));
        // Succeeds only when the write starts, the session goes idle within the bound and its
        // result is Ok. The && stops at the first failure, so a refused start waits for nothing.
        return form.session().startWrite(setup) &&
               QTest::qWaitFor([&] { return !form.session().isBusy(); }, SessionTimeoutMs) &&
               form.session().result().Ok;
    }
    // What the pages show: radio page fields, then antennas, then limits.
    QStringList pages()
    {
        // The order matters: the backup test reads the first four entries as radio number, type,
        // rate and aux, and the last entry as the 6 m line edit. Two tests also compare the whole
        // list.
        QStringList shown;
        for (const char* name : {"cbRadioNumber", "cbRadioType", "cbBaudRate", "cbAuxRS232"})
            shown << form.findChild<QComboBox*>(name)->currentText();
        shown << form.findChild<QLineEdit*>("edCIV")->text();
        for (const char* name : {"cbPolling", "cbTimeout"})
            shown << QString::number(form.findChild<QCheckBox*>(name)->isChecked());
        shown << QString::number(form.findChild<QSpinBox*>("edSwitch")->value());
        // Each band adds two entries, first the se spin box value, then the ed line edit text. For
        // stationSetup the final entry is ed6's "52000".
        for (const char* band : {"160", "80", "75", "60", "40", "30", "20", "17", "15", "12", "10", "6"}) {
            shown << QString::number(form.findChild<QSpinBox*>(QStringLiteral("se") + band)->value());
            shown << form.findChild<QLineEdit*>(QStringLiteral("ed") + band)->text();
        }
        return shown;
    }
    // Tests read this right after a menu action, so it holds that action's one-line summary.
    QString lastLog() { return form.logLines().last(); }

    TScriptedDialogs dialogs;
    TScriptedFileDialogs files;
    TfmMain form;
};

// A complete setup: one radio record, an antenna for each band and all twelve limits. Saved to a
// file and loaded back, it must come back equal, with Firmware filled in as "1.07" from the
// emulator.
TDecoderSetup stationSetup()
{
    TDecoderSetup setup;
    TRadioSetup radio;
    radio.Number = 1;
    radio.Type = ICOM_TYPE;
    radio.Rate = 4;
    radio.Civ = 0x94;
    radio.Polling = true;
    radio.Aux = 1;
    radio.Switch = 3;
    radio.Target = 4;
    setup.Radio = radio;
    setup.Antennas = TAntennas{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7};
    // Twelve values, one for each band named in pages(). The loop copies BAND_COUNT of them into
    // the optional limit slots.
    const int limits[] = {1900, 3700, 4000, 5400, 7200, 10140, 14300, 18160, 21400, 24980, 29600, 52000};
    for (int i = 0; i < BAND_COUNT; ++i)
        setup.LimitsKHz[i] = limits[i];
    return setup;
}

// Every setting different from stationSetup(), on another radio number.
TDecoderSetup otherSetup()
{
    // Polling is left at its default and Timeout is set, the reverse of stationSetup, so both
    // check boxes differ too.
    TDecoderSetup setup;
    TRadioSetup radio;
    radio.Number = 3;
    radio.Type = 3;
    radio.Rate = 6;
    radio.Timeout = true;
    radio.Aux = 4;
    radio.Switch = 2;
    radio.Target = 6;
    setup.Radio = radio;
    setup.Antennas = TAntennas{8, 7, 6, 5, 4, 2, 2, 1, 0, 8, 7, 6};
    // Band 0 gets 100 kHz and band 11 gets 111 kHz, so no limit equals one in stationSetup.
    for (int i = 0; i < BAND_COUNT; ++i)
        setup.LimitsKHz[i] = 100 + i;
    return setup;
}

// Builds the configuration the emulator should hold after a setup is written over rest. Only the
// sections the setup carries are overlaid; an absent radio, antennas or single limit keeps rest's
// bytes. For example, a setup with only limits 4 and 6 changes just those two entries of
// Factory::config(1).
TDecoderConfig configOf(const TDecoderSetup& setup, const TDecoderConfig& rest)
{
    TDecoderConfig config = rest;
    if (setup.Radio) {
        // Payload::radioRecord encodes the radio section, and its first RADIO_RECORD_SIZE bytes
        // are copied byte by byte.
        const QByteArray record = Payload::radioRecord(*setup.Radio);
        for (int i = 0; i < RADIO_RECORD_SIZE; ++i)
            config.Radio[i] = std::uint8_t(record[i]);
    }
    for (int i = 0; i < BAND_COUNT; ++i) {
        // Antennas are present for all bands or for none. Limits are checked one band at a time,
        // because each slot is optional on its own.
        if (setup.Antennas)
            config.Antennas[i] = std::uint8_t((*setup.Antennas)[i]);
        if (setup.LimitsKHz[i])
            config.LimitsKHz[i] = std::uint16_t(*setup.LimitsKHz[i]);
    }
    return config;
}

// Reads what the emulator persisted to its --state file. Factory::config(1) is passed as the base,
// the same base the tests give configOf, so the two sides compare alike.
TDecoderConfig stateOf(const QString& path)
{
    return LoadStateFile(path, Factory::config(1)).Config;
}

// Keeps, in their order, only the requests whose code is one of the three counted as writes; every
// other request is dropped. The partial-file test expects two "1C" entries for its two limits. The
// silent-decoder test expects "21", "09", "1C" for radio setup, antennas and the first limit.
QStringList writesIn(const QStringList& requests)
{
    QStringList writes;
    for (const QString& request : requests) {
        if (request == "21" || request == "09" || request == "1C")
            writes << request;
    }
    return writes;
}

} // namespace

// Each test starts its own emulator, with a state file in a fresh temporary folder, and its own
// window.
class TestE2eSetupFiles : public QObject
{
    Q_OBJECT
private slots:
    void backupChangeRestoreCompare();
    void partialFileWritesOnlyItsSection();
    void decoderFallsSilentDuringRestore();
};

// Saves a backup, overwrites every setting, restores, compares, restores again with nothing to do,
// and finally changes one antenna.
void TestE2eSetupFiles::backupChangeRestoreCompare()
{
    QTemporaryDir dir;
    const QString state = dir.filePath("decoder.state");
    const QString backup = dir.filePath("backup.json");
    EmulatorProcess emulator;
    // --state makes the emulator persist its configuration, so stateOf can check what the decoder
    // really holds.
    QVERIFY2(emulator.start({"--rate", "57600", "--quiet-live", "--state", state}),
             qPrintable(emulator.errorString()));
    TWindow window(emulator.path());
    QVERIFY(window.connect());
    QVERIFY(window.write(stationSetup()));
    // The three loads run asynchronously. The waits below end only when the first four radio
    // fields and the last limit show stationSetup's values; for example, Rate 4 shows as "19200".
    window.form.btnRadioLoadClick();
    window.form.btnAntennaLoadClick();
    window.form.btnLoadLimitsClick();
    QTRY_COMPARE_WITH_TIMEOUT(window.pages().mid(0, 4),
                              QStringList({"Radio 1", "Icom", "19200", "Kenwood (FA)"}), SessionTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.pages().last(), QString("52000"), SessionTimeoutMs);
    // Snapshot kept for the end: after the restores the pages must show exactly this again.
    const QStringList pagesBefore = window.pages();

    window.files.AnswerFile(backup);
    // The log size is taken before saving, so the counts below see only the lines this save added.
    const qsizetype logged = window.form.logLines().size();
    window.form.mnuSaveSetupClick();
    QCOMPARE(window.lastLog(), QString("Setup saved to backup.json"));
    // Each record is read until two reads agree, and logged once.
    const QStringList saving = window.form.logLines().mid(logged);
    QCOMPARE(saving.count("Radio configuration received"), 1);
    QCOMPARE(saving.count("Upper limit for 160M received"), 1);
    const TSetupReadResult saved = LoadSetupFile(backup);
    QVERIFY2(saved.Setup, qPrintable(saved.Error));
    TDecoderSetup expected = stationSetup();
    expected.Firmware = "1.07";
    QVERIFY(*saved.Setup == expected);

    // Everything changes, the radio number too: requests then go to 53 hex.
    QVERIFY(window.write(otherSetup()));
    // Radio number 3 moves the device address to 0x53, and the emulator's stored state matches
    // otherSetup over factory defaults.
    QCOMPARE(window.form.deviceAddress(), 0x53);
    QCOMPARE(stateOf(state), configOf(otherSetup(), Factory::config(1)));

    // AnswerFile scripts the path the file dialog returns, and AnswerRestore(true) answers the
    // restore confirmation with Yes.
    window.files.AnswerFile(backup);
    window.files.AnswerRestore(true);
    window.form.mnuRestoreSetupClick();
    QCOMPARE(window.lastLog(),
             QString("Restored from backup.json: radio setup, antennas, 12 band limits; verified"));
    QCOMPARE(window.files.RestoreParts, QString("radio setup, antennas, 12 band limits"));
    QCOMPARE(window.files.RestoreChanges.size(), 9 + 12 + 12); // CI-V counts: the file's radio is an Icom
    // Each difference holds the setting name, the decoder's current value and the file's value.
    QCOMPARE(window.files.RestoreChanges.first(), TSetupDifference({"Radio number", "Radio 3", "Radio 1"}));
    // The restore put radio number 1 back, so the address returns to 0x51.
    QCOMPARE(window.form.deviceAddress(), 0x51);
    QVERIFY(window.dialogs.Shown().isEmpty());

    window.files.AnswerFile(backup);
    // One comparison is recorded and it is empty, since the decoder now holds exactly the file.
    window.form.mnuCompareClick();
    QCOMPARE(window.files.Comparisons.size(), 1);
    QVERIFY(window.files.Comparisons.first().isEmpty());
    QCOMPARE(window.lastLog(), QString("Compared with backup.json: no differences"));

    // Restoring what the decoder holds asks nothing and writes nothing (the scripted question would
    // answer No, which would log "cancelled").
    const qsizetype writesBefore = writesIn(emulator.requestLog()).size();
    window.files.AnswerFile(backup);
    window.form.mnuRestoreSetupClick();
    QCOMPARE(window.lastLog(),
             QString("The decoder already holds every setting of backup.json; nothing written"));
    QCOMPARE(writesIn(emulator.requestLog()).size(), writesBefore);

    // The stored state and the pages both equal what was saved, so no setting changed on the way
    // through.
    QCOMPARE(stateOf(state), configOf(stationSetup(), Factory::config(1)));
    QCOMPARE(window.pages(), pagesBefore);

    // One setting changed on the decoder is one difference.
    TDecoderSetup oneAntenna;
    // Only the antennas section is set, so the write changes nothing else. Band 0's antenna goes
    // from 1 to 2.
    oneAntenna.Antennas = stationSetup().Antennas;
    (*oneAntenna.Antennas)[0] = (*oneAntenna.Antennas)[0] + 1;
    QVERIFY(window.write(oneAntenna));
    window.files.AnswerFile(backup);
    window.form.mnuCompareClick();
    QCOMPARE(window.files.Comparisons.last().size(), 1);
    QCOMPARE(window.lastLog(), QString("Compared with backup.json: 1 difference"));
}

// A file holding only two limits must lead to exactly two limit writes and leave every other
// setting at factory values.
void TestE2eSetupFiles::partialFileWritesOnlyItsSection()
{
    QTemporaryDir dir;
    const QString state = dir.filePath("decoder.state");
    const QString path = dir.filePath("limits.json");
    TDecoderSetup limits;
    limits.LimitsKHz[4] = 7250;
    limits.LimitsKHz[6] = 14300;
    // SaveSetupFile returns an empty string on success and an error text otherwise.
    QCOMPARE(SaveSetupFile(path, limits), QString());

    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", "57600", "--quiet-live", "--state", state}),
             qPrintable(emulator.errorString()));
    TWindow window(emulator.path());
    QVERIFY(window.connect());
    window.files.AnswerFile(path);
    window.files.AnswerRestore(true);
    window.form.mnuRestoreSetupClick();
    QCOMPARE(window.lastLog(), QString("Restored from limits.json: 2 band limits; verified"));
    // Indices 4 and 6 are 40M and 20M. The decoder's factory values 7300 and 14350 are listed
    // before the file's 7250 and 14300.
    QCOMPARE(window.files.RestoreChanges, QList<TSetupDifference>({{"Limit 40M (kHz)", "7300", "7250"},
                                                                   {"Limit 20M (kHz)", "14350", "14300"}}));
    QCOMPARE(writesIn(emulator.requestLog()), QStringList({"1C", "1C"}));
    QCOMPARE(stateOf(state), configOf(limits, Factory::config(1)));
}

// --silent-after-writes 3 stops the emulator answering after three writes, so the restore must
// report exactly how far it got.
void TestE2eSetupFiles::decoderFallsSilentDuringRestore()
{
    QTemporaryDir dir;
    const QString state = dir.filePath("decoder.state");
    const QString path = dir.filePath("station.json");
    QCOMPARE(SaveSetupFile(path, stationSetup()), QString());

    // It answers the radio setup, the antennas and the first limit, then nothing more.
    EmulatorProcess emulator;
    QVERIFY2(
        emulator.start({"--rate", "57600", "--quiet-live", "--state", state, "--silent-after-writes", "3"}),
        qPrintable(emulator.errorString()));
    TWindow window(emulator.path());
    QVERIFY(window.connect());
    window.files.AnswerFile(path);
    window.files.AnswerRestore(true);
    window.form.mnuRestoreSetupClick();

    // Of twelve limits, 1 was written and 1 sent but not confirmed, which leaves 10 not written.
    const QString report = "Restore from station.json stopped; written: radio setup, antennas, 1 band limit; "
                           "sent, not confirmed: limit 80M; not written: 10 band limits";
    QCOMPARE(window.lastLog(), report);
    // The same text is shown once as an Error dialog with no detail text.
    QCOMPARE(window.dialogs.Shown(), QList<TDialogCall>({{TDialogKind::Error, report, QString()}}));
    // No log line may claim a finished or verified restore.
    for (const QString& line : window.form.logLines())
        QVERIFY2(!line.contains("verified") && !line.startsWith("Restored"), qPrintable(line));
    TDecoderSetup written = stationSetup();
    // Only the 160M limit is kept. The state then holds radio, antennas and that limit, while the
    // unconfirmed 80M limit stays at its factory value.
    written.LimitsKHz = {written.LimitsKHz[0]};
    QCOMPARE(stateOf(state), configOf(written, Factory::config(1)));
    // Only the first three writes are compared, since the request log can also hold the 80M limit
    // that was sent after them.
    QCOMPARE(writesIn(emulator.requestLog()).mid(0, 3), QStringList({"21", "09", "1C"}));
}

QTEST_MAIN(TestE2eSetupFiles)
#include "tst_e2e_setup_files.moc"
