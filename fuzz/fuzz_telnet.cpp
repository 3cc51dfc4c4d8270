// The Telnet stream decoder of the network port on any bytes: split anywhere, even inside a command, it
// gives the same data and the same commands as in one piece; a subnegotiation it reports fits its
// limit; escaped data and a written subnegotiation read back as they were.

#include "FuzzSupport.h"
#include "link/TelnetCodec.h"

#include <cstddef>
#include <cstdint>

namespace {

TTelnetOutput feedInPieces(const QByteArray& bytes, qsizetype step)
{
    TTelnetDecoder decoder;
    TTelnetOutput all;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        const TTelnetOutput piece = decoder.feed(bytes.mid(at, step));
        all.Data.append(piece.Data);
        all.Events.append(piece.Events);
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    TTelnetDecoder whole;
    const TTelnetOutput once = whole.feed(bytes);
    FUZZ_CHECK(once.Data.size() <= bytes.size(), "no more data than bytes");
    for (const TTelnetEvent& event : once.Events)
        FUZZ_CHECK(event.Payload.size() <= TTelnetDecoder::MaxPayload, "a subnegotiation within its limit");

    // Every byte on its own, and pieces of a length the input picks.
    const qsizetype step = bytes.isEmpty() ? 1 : 1 + static_cast<std::uint8_t>(bytes.front()) % 7;
    for (qsizetype pieceLength : {qsizetype(1), step}) {
        const TTelnetOutput split = feedInPieces(bytes, pieceLength);
        FUZZ_CHECK(split.Data == once.Data, "the same data however the stream is split");
        FUZZ_CHECK(split.Events == once.Events, "the same commands however the stream is split");
    }

    // A decoder that was reset after a cut-off command reads a new stream from its start.
    TTelnetDecoder reused;
    reused.feed(bytes);
    reused.reset();
    const QByteArray escaped = Telnet::escape(bytes);
    const TTelnetOutput back = reused.feed(escaped);
    FUZZ_CHECK(back.Data == bytes, "escaped data reads back");
    FUZZ_CHECK(back.Events.isEmpty(), "escaped data holds no command");

    const QByteArray payload = bytes.left(TTelnetDecoder::MaxPayload);
    TTelnetDecoder fresh;
    const TTelnetOutput sub = fresh.feed(Telnet::subnegotiation(Telnet::OptionComPort, payload));
    FUZZ_CHECK(sub.Data.isEmpty(), "a subnegotiation holds no data");
    const TTelnetEvent expected{Telnet::SB, Telnet::OptionComPort, payload};
    FUZZ_CHECK(sub.Events == QList<TTelnetEvent>{expected}, "a written subnegotiation reads back");
    return 0;
}
