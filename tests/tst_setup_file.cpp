// The decoder layer without a link: payloads of the radio record, antennas and limits; the setup
// file written and read back, its refusals, and the comparison of two setups.

#include "decoder/DecoderSetup.h"
#include "decoder/SetupFile.h"
#include "support/BadSetupFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TRadioSetup)

namespace {

TRadioSetup icomRadio()
{
    TRadioSetup radio;
    radio.Number = 2;
    radio.Type = 2;
    radio.Rate = 5;
    radio.Civ = 0x94;
    radio.Polling = true;
    radio.Aux = 1;
    radio.Switch = 3;
    radio.Target = 4;
    return radio;
}

TDecoderSetup fullSetup()
{
    TDecoderSetup setup;
    setup.Radio = icomRadio();
    setup.Antennas = TAntennas{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 8};
    const int limits[] = {2000, 3800, 4000, 5450, 7200, 10150, 14350, 18168, 21450, 24990, 29700, 0};
    for (int i = 0; i < Catalogue::BAND_COUNT; ++i)
        setup.LimitsKHz[i] = limits[i];
    setup.Firmware = QStringLiteral("1.07");
    return setup;
}

QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestSetupFile : public QObject
{
    Q_OBJECT
private slots:
    void radioRecordPayload();
    void radioRecordRead_data();
    void radioRecordRead();
    void antennaAndLimitPayloads();

    void fileRoundTrip_data();
    void fileRoundTrip();
    void handWrittenFileReads();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void fileErrors();

    void compareNamesEveryDifference();
};

void TestSetupFile::radioRecordPayload()
{
    QCOMPARE(Payload::radioRecord(icomRadio()), hexBytes("03020205940100010304"));
    // Each value goes in as its low 8 bits: an index of -1 (no item) is FF.
    TRadioSetup none;
    none.Number = 0;
    none.Type = -1;
    none.Target = -1;
    QCOMPARE(Payload::radioRecord(none), hexBytes("0300FF0000000000"
                                                  "01FF"));
}

void TestSetupFile::radioRecordRead_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<TRadioSetup>("expected");

    QTest::newRow("whole record") << hexBytes("03020205940100010304") << true << icomRadio();
    QTest::newRow("radio 0") << hexBytes("03000205940100010304") << false << TRadioSetup();
    QTest::newRow("radio 5") << hexBytes("03050205940100010304") << false << TRadioSetup();
    QTest::newRow("lead 2") << hexBytes("02020205940100010304") << false << TRadioSetup();
    QTest::newRow("7 bytes") << hexBytes("03020205940100") << false << TRadioSetup();

    TRadioSetup fallback = icomRadio();
    fallback.Type = 13; // kept as received: the caller decides
    fallback.Aux = 0;
    fallback.Switch = 1;
    fallback.Target = 0;
    QTest::newRow("out of range falls back") << hexBytes("03020D05940100050507") << true << fallback;
    TRadioSetup shortRecord = icomRadio();
    shortRecord.Switch = 1;
    shortRecord.Target = 0;
    QTest::newRow("8 bytes: switch 1, PC App") << hexBytes("0302020594010001") << true << shortRecord;
}

void TestSetupFile::radioRecordRead()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, accepted);
    const std::optional<TRadioSetup> radio = Payload::readRadioRecord(record);
    QCOMPARE(radio.has_value(), accepted);
    if (accepted) {
        QFETCH(TRadioSetup, expected);
        QVERIFY(*radio == expected);
    }
}

void TestSetupFile::antennaAndLimitPayloads()
{
    const TAntennas antennas{0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 1, 12};
    QCOMPARE(Payload::antennas(antennas), hexBytes("00010203040506070808010C"));
    QVERIFY(Payload::readAntennas(hexBytes("00010203040506070808010C")) == antennas);
    QVERIFY(!Payload::readAntennas(hexBytes("0001020304050607080801")));

    QCOMPARE(Payload::limit(5, 7300), hexBytes("051C84"));
    const auto limit = Payload::readLimit(hexBytes("0737B4"));
    QVERIFY(limit);
    QCOMPARE(limit->Band, 7);
    QCOMPARE(limit->KHz, 14260);
    QVERIFY(!Payload::readLimit(hexBytes("0D0001")));
    QVERIFY(!Payload::readLimit(hexBytes("0001")));
}

void TestSetupFile::fileRoundTrip_data()
{
    QTest::addColumn<int>("parts");
    QTest::newRow("whole setup") << 7;
    QTest::newRow("radio only") << 1;
    QTest::newRow("antennas only") << 2;
    QTest::newRow("some limits only") << 4;
}

void TestSetupFile::fileRoundTrip()
{
    QFETCH(int, parts);
    TDecoderSetup setup = fullSetup();
    if (!(parts & 1))
        setup.Radio.reset();
    if (!(parts & 2))
        setup.Antennas.reset();
    if (!(parts & 4))
        setup.LimitsKHz = {};
    else if (parts == 4)
        setup.LimitsKHz = {std::nullopt, 3650, std::nullopt, std::nullopt, 7300};

    QTemporaryDir dir;
    const QString path = dir.filePath("station.json");
    QCOMPARE(SaveSetupFile(path, setup, QDateTime(QDate(2026, 12, 12), QTime(14, 3), Qt::UTC)), QString());
    const TSetupReadResult read = LoadSetupFile(path);
    QVERIFY2(read.Setup, qPrintable(read.Error));
    QVERIFY(*read.Setup == setup);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains(R"("saved": "2026-12-12T14:03:00Z")"));
    QCOMPARE(text.contains(R"("type": "Icom")"), bool(parts & 1));
}

void TestSetupFile::handWrittenFileReads()
{
    // Names as the window shows them; civ may be left out for a radio that is not an Icom.
    const QByteArray text = R"j({"format": "tolvane-decoder-setup", "version": 1,
        "radio": {"number": "Radio 4", "type": "Yaesu (FA)", "rate": 4800, "polling": false,
                  "timeout": true, "aux": "Disable", "switch": 4, "target": "Jurm-3"},
        "limits_khz": {"6M": 52000}})j";
    const TSetupReadResult read = ReadSetup(text, QStringLiteral("mine.json"));
    QVERIFY2(read.Setup, qPrintable(read.Error));
    TRadioSetup radio;
    radio.Number = 4;
    radio.Type = 6;
    radio.Rate = 2;
    radio.Timeout = true;
    radio.Switch = 4;
    radio.Target = 6;
    QVERIFY(read.Setup->Radio == radio);
    QVERIFY(!read.Setup->Antennas);
    QCOMPARE(read.Setup->limitCount(), 1);
    QCOMPARE(read.Setup->LimitsKHz[11], std::optional<int>(52000));
    QCOMPARE(DescribeParts(*read.Setup), QString("radio setup, 1 band limit"));
}

void TestSetupFile::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    for (const TBadSetupFile& bad : BadSetupFiles())
        QTest::newRow(bad.Name) << bad.Content << bad.Expected;
}

void TestSetupFile::badFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    const TSetupReadResult read = ReadSetup(content, QStringLiteral("station.json"));
    QVERIFY(!read.Setup);
    for (const QString& words : expected)
        QVERIFY2(read.Error.contains(words), qPrintable(read.Error));
}

void TestSetupFile::fileErrors()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("none/station.json");
    QVERIFY(SaveSetupFile(missing, fullSetup()).startsWith(missing + ": cannot write"));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(LoadSetupFile(missing).Error.startsWith(missing + ": cannot read"));

    const QString big = dir.filePath("big.json");
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(SetupFile::MaxFileSize + 1, ' '));
    file.close();
    QCOMPARE(LoadSetupFile(big).Error, QString("big.json: not a setup file: larger than 1048576 bytes"));
}

void TestSetupFile::compareNamesEveryDifference()
{
    const TDecoderSetup decoder = fullSetup();
    TDecoderSetup file;
    QVERIFY(CompareSetups(decoder, fullSetup()).isEmpty());

    // Only what the file holds is compared.
    file.LimitsKHz[4] = 7300;
    file.LimitsKHz[6] = 14350;
    QCOMPARE(CompareSetups(decoder, file), QList<TSetupDifference>({{"Limit 40M (kHz)", "7200", "7300"}}));

    file = fullSetup();
    file.Radio->Type = 5; // "Yaesu (IF)"
    file.Radio->Civ = 0;
    file.Radio->Switch = 1;
    (*file.Antennas)[11] = 0;
    QCOMPARE(CompareSetups(decoder, file), QList<TSetupDifference>({{"Radio type", "Icom", "Yaesu (IF)"},
                                                                    {"CI-V address", "94", "00"},
                                                                    {"Switch #", "3", "1"},
                                                                    {"Antenna 6M", "8", "0"}}));
    // Between two setups that are not Icom the address does not count.
    TDecoderSetup decoderYaesu = decoder;
    decoderYaesu.Radio->Type = 5;
    QCOMPARE(CompareSetups(decoderYaesu, file).size(), 2);

    TDecoderSetup unread;
    QCOMPARE(CompareSetups(unread, file).first(),
             TSetupDifference({"Radio number", "(not read)", "Radio 2"}));
}

QTEST_GUILESS_MAIN(TestSetupFile)
#include "tst_setup_file.moc"
