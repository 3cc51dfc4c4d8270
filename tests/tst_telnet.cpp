// The Telnet stream decoder and writers under a network serial port: data and commands apart, the
// same however the stream is cut, and nothing of the protocol left in the data.

#include "link/TelnetCodec.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Builds a byte array from ints, each narrowed to char so that 255 is stored as the byte 0xFF;
// rows can then mix characters and raw byte values.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// An option command as the decoder reports it, with an empty payload, so it compares equal to
// decoded WILL, WONT, DO and DONT events.
TTelnetEvent option(int verb, int option)
{
    return {std::uint8_t(verb), std::uint8_t(option), {}};
}

// A subnegotiation event: the verb is Telnet::SB and the payload is the unescaped bytes between
// IAC SB option and IAC SE.
TTelnetEvent sub(int option, const QByteArray& payload)
{
    return {Telnet::SB, std::uint8_t(option), payload};
}

// Feeds the stream in pieces cut at the given points and joins what comes out.
TTelnetOutput feedInPieces(const QByteArray& stream, const QList<qsizetype>& cuts)
{
    // One decoder serves every piece, so whatever it holds of a command cut at a piece edge
    // carries over into the next feed.
    TTelnetDecoder decoder;
    TTelnetOutput all;
    qsizetype from = 0;
    QList<qsizetype> ends = cuts;
    // The stream end closes the last piece. With a 5-byte stream and cuts {2}, the pieces are
    // [0,2) and [2,5); with no cuts, the whole stream goes in one feed.
    ends.append(stream.size());
    for (qsizetype end : ends) {
        // Cuts must rise and lie inside the stream, or the slice length end - from goes negative.
        const TTelnetOutput part = decoder.feed(QByteArrayView(stream).sliced(from, end - from));
        all.Data += part.Data;
        all.Events += part.Events;
        from = end;
    }
    return all;
}

} // namespace

using TEvents = QList<TTelnetEvent>;

class tst_telnet : public QObject
{
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void escapedDataComesBackUnchanged();
    void writers();
};

// Each row gives a raw stream, the data bytes expected from it and the events expected from it, in
// order.
void tst_telnet::decodes_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<TEvents>("events");

    const int IAC = 255, SB = 250, SE = 240, WILL = 251, WONT = 252, DO = 253, DONT = 254;
    QTest::newRow("plain data") << QByteArray("#51 AA\r") << QByteArray("#51 AA\r") << TEvents{};
    // Four IACs in a row are two escaped pairs, so they give two data bytes of 255.
    QTest::newRow("IAC IAC is one data byte")
        << bytes({'a', IAC, IAC, 'b', IAC, IAC, IAC, IAC}) << bytes({'a', 255, 'b', 255, 255}) << TEvents{};
    QTest::newRow("option commands between data")
        << bytes({'x', IAC, WILL, 0, IAC, DO, 3, 'y', IAC, WONT, 44, IAC, DONT, 1, 'z'}) << QByteArray("xyz")
        << TEvents{option(WILL, 0), option(DO, 3), option(WONT, 44), option(DONT, 1)};
    QTest::newRow("subnegotiation with IAC IAC inside")
        << bytes({'a', IAC, SB, 44, 101, 0, IAC, IAC, 1, 0, IAC, SE, 'b'}) << QByteArray("ab")
        << TEvents{sub(44, bytes({101, 0, 255, 1, 0}))};
    // Inside a subnegotiation only IAC SE ends it; SE alone stays in the payload.
    QTest::newRow("a bare SE byte inside a subnegotiation is payload")
        << bytes({IAC, SB, 44, 107, SE, IAC, SE, 'a'}) << QByteArray("a")
        << TEvents{sub(44, bytes({107, SE}))};
    QTest::newRow("one-byte commands (NOP, GA, stray SE) vanish")
        << bytes({'a', IAC, 241, 'b', IAC, 249, 'c', IAC, SE, 'd'}) << QByteArray("abcd") << TEvents{};
    // A subnegotiation interrupted by IAC WILL gives no event of its own; the test expects only
    // the WILL and the data after it.
    QTest::newRow("subnegotiation cut off by a command")
        << bytes({IAC, SB, 44, 1, 2, IAC, WILL, 3, 'a'}) << QByteArray("a") << TEvents{option(WILL, 3)};
    // The payload is one byte over TTelnetDecoder::MaxPayload. The decoder must drop it, then
    // still find the end, the data byte 'a' and a second, short subnegotiation.
    QByteArray longSub = bytes({IAC, SB, 44});
    longSub.append(QByteArray(TTelnetDecoder::MaxPayload + 1, 'p'));
    longSub.append(bytes({IAC, SE, 'a', IAC, SB, 44, 7, IAC, SE}));
    QTest::newRow("overlong subnegotiation dropped whole, the next one kept")
        << longSub << QByteArray("a") << TEvents{sub(44, bytes({7}))};
    // The decoder passes CR and NUL through as they are; CR NUL pairing is only tested for the
    // writer.
    QTest::newRow("carriage return and NUL are data")
        << bytes({13, 0, 10}) << bytes({13, 0, 10}) << TEvents{};
}

void tst_telnet::decodes()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, data);
    QFETCH(TEvents, events);

    // Whole, cut once at every point, and byte by byte: a command split anywhere waits for its rest.
    QList<QList<qsizetype>> cuttings = {{}};
    QList<qsizetype> everyByte;
    // A stream of n bytes gets n + 1 cuttings: the whole stream, each single cut from 1 to n - 1,
    // and all cuts together. For 3 bytes: {}, {1}, {2}, {1,2}.
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        cuttings.append(QList<qsizetype>{cut});
        everyByte.append(cut);
    }
    cuttings.append(everyByte);
    for (const QList<qsizetype>& cuts : cuttings) {
        const TTelnetOutput out = feedInPieces(stream, cuts);
        // The message gives the first cut (-1 when fed whole), the data in hex and the event
        // count, enough to tell which cutting failed.
        QVERIFY2(out.Data == data && out.Events == events,
                 qPrintable(QStringLiteral("cut at %1: data %2, %3 events")
                                .arg(QString::fromLatin1(QByteArray::number(cuts.value(0, -1))),
                                     QString::fromLatin1(out.Data.toHex(' ')))
                                .arg(out.Events.size())));
    }
}

void tst_telnet::escapedDataComesBackUnchanged()
{
    // Every byte value, IAC runs among them, through the writer and the decoder in random pieces.
    QRandomGenerator random(2217);
    // Seeded generator, so every run sees the same 200 arrays. bounded(1, 300) excludes its upper
    // end, so lengths run from 1 to 299.
    for (int round = 0; round < 200; ++round) {
        QByteArray data(random.bounded(1, 300), '\0');
        for (char& byte : data)
            byte = char(random.bounded(4) == 0 ? 255 : random.bounded(256));
        const QByteArray stream = Telnet::escape(data);
        // Exactly twice as many 255 bytes means each IAC was doubled and no other byte became 255.
        QCOMPARE(stream.count(char(255)), 2 * data.count(char(255)));
        QList<qsizetype> cuts;
        // Cuts fall 1 to 7 bytes apart, in rising order as feedInPieces needs, so IAC pairs are
        // often split.
        for (qsizetype at = random.bounded(1, 8); at < stream.size(); at += random.bounded(1, 8))
            cuts.append(at);
        const TTelnetOutput out = feedInPieces(stream, cuts);
        QCOMPARE(out.Data, data);
        // Escaped data alone must never be read as a command.
        QVERIFY(out.Events.isEmpty());
    }
}

void tst_telnet::writers()
{
    // With the default mode a lone CR stays as it is; only 255 is doubled.
    QCOMPARE(Telnet::escape(bytes({'a', 255, 13})), bytes({'a', 255, 255, 13}));
    // Outside binary mode a carriage return alone is CR NUL (NVT).
    QCOMPARE(Telnet::escape(bytes({'a', 13, 255}), false), bytes({'a', 13, 0, 255, 255}));
    // IAC WILL followed by the option byte; OptionComPort is expected to be 44.
    QCOMPARE(Telnet::command(Telnet::WILL, Telnet::OptionComPort), bytes({255, 251, 44}));
    // The payload's 255 is doubled, and the payload is framed by IAC SB option and IAC SE.
    QCOMPARE(Telnet::subnegotiation(44, bytes({1, 0, 0, 255, 0})),
             bytes({255, 250, 44, 1, 0, 0, 255, 255, 0, 255, 240}));
}

QTEST_APPLESS_MAIN(tst_telnet)
#include "tst_telnet.moc"
