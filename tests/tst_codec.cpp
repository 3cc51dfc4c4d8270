// Frame codec: request frames out, reply lines in, and the lenient hex digit rules.

#include "link/FrameCodec.h"
#include "support/PacketPrinting.h"

#include <QTest>

#include <optional>

// QTest data columns carry their values in QVariant, so the optional packet and the optional hook
// command need metatypes before addColumn and QFETCH can hold them.
Q_DECLARE_METATYPE(std::optional<TNetPacket>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Fills the packet's fields in declaration order. Rows without a payload leave it empty, which is
// what a parse without an M section produces.
TNetPacket packet(std::uint8_t command, std::uint8_t route1, std::uint8_t route2, std::uint8_t hByte,
                  const QByteArray& payload = {})
{
    return TNetPacket{command, route1, route2, hByte, payload};
}

// What a parse left behind when it started from a filled packet.
const TNetPacket Previous = packet(0x11, 0x22, 0x33, 0x44, QByteArray::fromHex("5566"));

} // namespace

class tst_codec : public QObject
{
    Q_OBJECT
private slots:
    void buildFrame_data();
    void buildFrame();
    void parseLine_data();
    void parseLine();
    void replyFrameParsesBack_data();
    void replyFrameParsesBack();
    void exactReplyLine_data();
    void exactReplyLine();
    void hexDigitValue_coversEveryCharacter();
    void hexPairToByte();
    void byteToHex();
};

// Request frames read "[R" destination "T" command "H" payload "]\r", with every byte as two
// upper-case digits, high nibble first. Destination 0x51, command 0x03 and payload 03 give
// "[R51T03H03]\r". An empty payload still keeps its H tag.
void tst_codec::buildFrame_data()
{
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("ping") << 0x51 << 0x03 << QByteArray::fromHex("03") << QByteArray("[R51T03H03]\r");
    QTest::newRow("empty payload: H then ]") << 0x51 << 0x07 << QByteArray() << QByteArray("[R51T07H]\r");
    QTest::newRow("zero bytes as 00")
        << 0x00 << 0x00 << QByteArray("\0\0\x01\0", 4) << QByteArray("[R00T00H00000100]\r");
    QTest::newRow("upper-case digits, high nibble first")
        << 0xFF << 0xAB << QByteArray::fromHex("0a7f80c3ff") << QByteArray("[RFFTABH0A7F80C3FF]\r");
    QTest::newRow("radio record write") << 0x51 << 0x09 << QByteArray::fromHex("03010000000000000001ff")
                                        << QByteArray("[R51T09H03010000000000000001FF]\r");
}

void tst_codec::buildFrame()
{
    QFETCH(int, destination);
    QFETCH(int, command);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);

    // The data columns are int, so each value is narrowed to the byte BuildFrame takes. All rows
    // stay within 0x00 to 0xFF.
    QCOMPARE(BuildFrame(std::uint8_t(destination), std::uint8_t(command), payload), frame);
}

// Reply lines read "[T" command "R" two route bytes "H" HByte, then an optional "M" payload and
// "]". The rows pin the lenient rules. The hook runs once the command is read, before the R and H
// tags are checked. A payload pair needs a valid first digit, while any other second digit counts
// 0, so "M031]" gives 03 10. Anything that is not an upper-case hex digit is worth 0 in the
// header.
void tst_codec::parseLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("result");
    // For a true result the decoded packet; for a line under 13 characters the untouched previous
    // one; other false results leave a partly filled packet that nobody may use, so it is not checked.
    QTest::addColumn<std::optional<TNetPacket>>("expected");
    // The command the hook saw, or nothing when it did not run.
    QTest::addColumn<std::optional<int>>("hookCommand");

    // unchecked skips the packet comparison; noHook expects the hook never to have been called.
    const std::optional<TNetPacket> unchecked;
    const std::optional<int> noHook;

    QTest::newRow("ping answer") << QByteArray("[T87R0151H00M03]") << true
                                 << std::optional(packet(0x87, 0x01, 0x51, 0x00, QByteArray::fromHex("03")))
                                 << std::optional(0x87);
    QTest::newRow("radio record") << QByteArray("[TA8R0151H00M03010205940100010304]") << true
                                  << std::optional(packet(0xA8, 0x01, 0x51, 0x00,
                                                          QByteArray::fromHex("03010205940100010304")))
                                  << std::optional(0xA8);
    QTest::newRow("12 characters: rejected, packet untouched")
        << QByteArray("[T87R0151H00") << false << std::optional(Previous) << noHook;
    QTest::newRow("empty line") << QByteArray() << false << std::optional(Previous) << noHook;
    // Thirteen characters is the shortest line accepted: everything up to the HByte digits is
    // there, and the M section is optional.
    QTest::newRow("13 characters: header only")
        << QByteArray("[T87R0151H7F]") << true << std::optional(packet(0x87, 0x01, 0x51, 0x7F))
        << std::optional(0x87);
    QTest::newRow("14 characters: payload section not read")
        << QByteArray("[T87R0151H00M0") << true << std::optional(packet(0x87, 0x01, 0x51, 0x00))
        << std::optional(0x87);
    QTest::newRow("15 characters: payload section not read")
        << QByteArray("[T87R0151H00M03") << true << std::optional(packet(0x87, 0x01, 0x51, 0x00))
        << std::optional(0x87);
    QTest::newRow("16 characters without ]: last lone digit not read")
        << QByteArray("[T87R0151H00M031") << true
        << std::optional(packet(0x87, 0x01, 0x51, 0x00, QByteArray::fromHex("03"))) << std::optional(0x87);
    QTest::newRow("no M: no payload") << QByteArray("[T87R0151H00X0102]") << true
                                      << std::optional(packet(0x87, 0x01, 0x51, 0x00)) << std::optional(0x87);
    QTest::newRow("M without digits") << QByteArray("[T87R0151H00M]]]") << true
                                      << std::optional(packet(0x87, 0x01, 0x51, 0x00)) << std::optional(0x87);
    QTest::newRow("wrong first character") << QByteArray("(T87R0151H00M03]") << false << unchecked << noHook;
    QTest::newRow("wrong second character") << QByteArray("[X87R0151H00M03]") << false << unchecked << noHook;
    QTest::newRow("wrong letter at 5: hook ran")
        << QByteArray("[T87X0151H00M03]") << false << unchecked << std::optional(0x87);
    QTest::newRow("wrong letter at 10: hook ran")
        << QByteArray("[T87R0151X00M03]") << false << unchecked << std::optional(0x87);
    QTest::newRow("odd digit count: last digit pairs with ]")
        << QByteArray("[T87R0151H00M031]") << true
        << std::optional(packet(0x87, 0x01, 0x51, 0x00, QByteArray::fromHex("0310"))) << std::optional(0x87);
    // Lower-case digits count 0: Ta7 gives command 0x07, and R1b51 gives route bytes 0x10 and
    // 0x51.
    QTest::newRow("lower case in header is worth 0")
        << QByteArray("[Ta7R1b51H0fM03]") << true
        << std::optional(packet(0x07, 0x10, 0x51, 0x00, QByteArray::fromHex("03"))) << std::optional(0x07);
    QTest::newRow("lower-case first digit ends payload")
        << QByteArray("[T87R0151H00M03a4]") << true
        << std::optional(packet(0x87, 0x01, 0x51, 0x00, QByteArray::fromHex("03"))) << std::optional(0x87);
    QTest::newRow("lower-case second digit is worth 0")
        << QByteArray("[T87R0151H00M0a1B]") << true
        << std::optional(packet(0x87, 0x01, 0x51, 0x00, QByteArray::fromHex("001b"))) << std::optional(0x87);
    QTest::newRow("zero bytes in payload")
        << QByteArray("[T87R0151H00M00010000]") << true
        << std::optional(packet(0x87, 0x01, 0x51, 0x00, QByteArray("\0\x01\0\0", 4))) << std::optional(0x87);
    QTest::newRow("anything after ] ignored")
        << QByteArray("[T87R0151H00M0102]4455") << true
        << std::optional(packet(0x87, 0x01, 0x51, 0x00, QByteArray::fromHex("0102"))) << std::optional(0x87);
    // Bytes 0xC8 and 0xFF fall outside the digit ranges. The command reads 0x07, and the payload
    // ends at once because its first digit is not valid.
    QTest::newRow("byte above 127 is worth 0")
        << QByteArray("[T\xC8"
                      "7R0151H00M\xFF"
                      "3]")
        << true << std::optional(packet(0x07, 0x01, 0x51, 0x00)) << std::optional(0x07);
}

void tst_codec::parseLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, result);
    QFETCH(std::optional<TNetPacket>, expected);
    QFETCH(std::optional<int>, hookCommand);

    // Starting from Previous lets the short-line rows show that the packet is left as it was.
    TNetPacket decoded = Previous;
    std::optional<int> hooked;
    int hookCalls = 0;
    // The hook receives the decoded command. Counting its calls lets the check below confirm it
    // runs at most once per line.
    const bool ok = ParseLine(line, decoded, [&](std::uint8_t command) {
        hooked = command;
        ++hookCalls;
    });

    QCOMPARE(ok, result);
    if (expected)
        QCOMPARE(decoded, *expected);
    QCOMPARE(hooked, hookCommand);
    QVERIFY(hookCalls <= 1);
}

// BuildReplyFrame writes a reply line in the decoder's own shape and leaves out the M section when
// the payload is empty.
void tst_codec::replyFrameParsesBack_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("ping answer") << QByteArray("\x03") << QByteArray("[T87R0151H00M03]\r");
    QTest::newRow("empty payload has no M section") << QByteArray() << QByteArray("[T87R0151H00]\r");
    QTest::newRow("zero bytes and FF")
        << QByteArray("\x00\xFF\x00", 3) << QByteArray("[T87R0151H00M00FF00]\r");
}

void tst_codec::replyFrameParsesBack()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    const QByteArray built = BuildReplyFrame(0x87, 0x01, 0x51, 0x00, payload);
    QCOMPARE(built, frame);
    TNetPacket packet;
    // ParseLine takes a line without its terminator, so the trailing carriage return is chopped
    // off first.
    QVERIFY(ParseLine(built.chopped(1), packet));
    QCOMPARE(packet, (TNetPacket{0x87, 0x01, 0x51, 0x00, payload}));
    // A frame built by BuildReplyFrame must count as exact, so the lenient parser and the exact
    // check agree on the decoder's own output.
    QVERIFY(packet.Exact);
}

// Lines the lenient decoding reads, and whether they had the decoder's exact shape.
void tst_codec::exactReplyLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("exact");

    QTest::newRow("limit") << QByteArray("[TAAR0151H00M051C84]") << true;
    QTest::newRow("no payload section") << QByteArray("[TA9R0151H00]") << true;
    QTest::newRow("empty payload section") << QByteArray("[TA9R0151H00M]") << true;
    QTest::newRow("text after the bracket is ignored") << QByteArray("[TAAR0151H00M051C84]x") << true;
    // 40M = 7300 with one digit lost: leniently 05 18 40, a limit of 6208.
    QTest::newRow("one payload digit lost") << QByteArray("[TAAR0151H00M05184]") << false;
    QTest::newRow("payload not closed") << QByteArray("[TAAR0151H00M051C84") << false;
    QTest::newRow("payload cut by a stray character") << QByteArray("[TAAR0151H00M051C#84]") << false;
    QTest::newRow("lower-case payload digit") << QByteArray("[TAAR0151H00M051c84]") << false;
    QTest::newRow("lower-case command digit") << QByteArray("[TaAR0151H00M051C84]") << false;
    QTest::newRow("route digit damaged") << QByteArray("[TAAR01#1H00M051C84]") << false;
    QTest::newRow("HByte digit damaged") << QByteArray("[TAAR0151H0 M051C84]") << false;
    QTest::newRow("payload tag damaged") << QByteArray("[TAAR0151H00N051C84]") << false;
    QTest::newRow("another character for the bracket") << QByteArray("[TA9R0151H00)") << false;
}

void tst_codec::exactReplyLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, exact);
    QCOMPARE(IsExactReplyLine(line), exact);
    TNetPacket packet;
    // Presetting Exact to the opposite value shows that ParseLine sets the flag itself rather than
    // leaving what the packet held.
    packet.Exact = !exact;
    // Every row still parses, exact or not: exactness is reported beside the lenient result, not
    // in place of it.
    QVERIFY(ParseLine(line, packet));
    QCOMPARE(packet.Exact, exact);
}

// All 256 char values are checked, including those above 127, which are negative where char is
// signed. Only 0-9 and A-F have a value; everything else, lower case included, is worth 0.
void tst_codec::hexDigitValue_coversEveryCharacter()
{
    for (int code = 0; code < 256; ++code) {
        const char c = char(code);
        int expected = 0;
        if (c >= '0' && c <= '9')
            expected = c - '0';
        else if (c >= 'A' && c <= 'F')
            expected = c - 'A' + 10;
        QCOMPARE(HexDigitValue(c), expected);
    }
}

void tst_codec::hexPairToByte()
{
    QCOMPARE(HexPairToByte('0', '0'), std::uint8_t(0x00));
    QCOMPARE(HexPairToByte('F', 'F'), std::uint8_t(0xFF));
    QCOMPARE(HexPairToByte('9', 'A'), std::uint8_t(0x9A));
    // A non-digit second character counts 0, so a lone digit before the closing bracket becomes
    // the high nibble: 7 and ] give 0x70.
    QCOMPARE(HexPairToByte('7', ']'), std::uint8_t(0x70));
    // Lower-case digits are worth 0 here as in parsing, so ff gives 0x00 rather than 0xFF.
    QCOMPARE(HexPairToByte('f', 'f'), std::uint8_t(0x00));
}

void tst_codec::byteToHex()
{
    QCOMPARE(ByteToHex(0x00), QStringLiteral("00"));
    // Two upper-case digits with a leading zero where needed: 0x0A gives 0A.
    QCOMPARE(ByteToHex(0x0A), QStringLiteral("0A"));
    QCOMPARE(ByteToHex(0x94), QStringLiteral("94"));
    QCOMPARE(ByteToHex(0xFF), QStringLiteral("FF"));
}

QTEST_APPLESS_MAIN(tst_codec)
#include "tst_codec.moc"
