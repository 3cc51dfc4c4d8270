// ParseLine on any line: the result follows the frame's fixed characters only, a short line leaves the
// packet untouched, the payload fits in the line, and a decoded packet written out as a frame reads
// back equal.

#include "FuzzSupport.h"
#include "link/FrameCodec.h"

#include <cstddef>
#include <cstdint>

namespace {

// The header takes 13 characters: '[' and 'T', the command pair at 2-3, 'R' at 4, the route pairs
// at 5-8, 'H' at 9, the HByte pair at 10-11 and the payload marker at 12; payload pairs follow.
constexpr int MinLineLength = 13;
constexpr int PayloadStart = 13;

bool hasFixedCharacters(const QByteArray& line)
{
    // Only these four letters are checked, not the hex digits, so the test asserts that ParseLine
    // succeeds whatever the pairs hold.
    return line.size() >= MinLineLength && line[0] == '[' && line[1] == 'T' && line[4] == 'R' &&
           line[9] == 'H';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));

    // Filled with values no short line may overwrite.
    TNetPacket packet;
    // These values differ from a fresh packet, so a short line that wrote any field would show.
    packet.Command = 0x5A;
    packet.Route1 = 0xA5;
    packet.Route2 = 0x3C;
    packet.HByte = 0xC3;
    packet.Payload = QByteArray("untouched");
    const TNetPacket before = packet;

    int hookCalls = 0;
    int hookCommand = -1;
    const bool decoded = ParseLine(line, packet, [&](std::uint8_t command) {
        ++hookCalls;
        hookCommand = command;
    });

    FUZZ_CHECK(decoded == hasFixedCharacters(line), "result follows the fixed characters");
    if (line.size() < MinLineLength) {
        FUZZ_CHECK(packet == before, "a short line leaves the packet untouched");
        FUZZ_CHECK(hookCalls == 0, "no command seen on a short line");
        return 0;
    }

    const bool framed = line[0] == '[' && line[1] == 'T';
    // The hook runs once for any line of 13 or more characters that starts with "[T", even when a
    // later fixed character fails and decoding returns false.
    FUZZ_CHECK(hookCalls == (framed ? 1 : 0), "the command hook runs once per framed line");
    if (framed)
        FUZZ_CHECK(hookCommand == HexPairToByte(line[2], line[3]), "the hook sees the decoded command");
    if (!decoded)
        return 0;

    // Each payload byte takes two characters: a 20-character line leaves 7 after the header, so at
    // most 3 bytes.
    FUZZ_CHECK(packet.Payload.size() <= (line.size() - PayloadStart) / 2, "payload fits in the line");
    if (line[12] != 'M')
        FUZZ_CHECK(packet.Payload.isEmpty(), "no payload without M");
    FUZZ_CHECK(packet.Command == HexPairToByte(line[2], line[3]), "command");
    FUZZ_CHECK(packet.Route1 == HexPairToByte(line[5], line[6]), "route 1");
    FUZZ_CHECK(packet.Route2 == HexPairToByte(line[7], line[8]), "route 2");
    FUZZ_CHECK(packet.HByte == HexPairToByte(line[10], line[11]), "HByte");
    for (int i = 0; i < packet.Payload.size(); ++i) {
        const int at = PayloadStart + 2 * i;
        FUZZ_CHECK(static_cast<std::uint8_t>(packet.Payload[i]) == HexPairToByte(line[at], line[at + 1]),
                   "payload byte is its hex pair");
    }

    // The round trip: the decoded fields, written as a reply frame, must parse back to the same
    // packet.
    QByteArray frame =
        BuildReplyFrame(packet.Command, packet.Route1, packet.Route2, packet.HByte, packet.Payload);
    frame.chop(1); // the carriage return
    TNetPacket again;
    FUZZ_CHECK(ParseLine(frame, again), "a written frame decodes");
    FUZZ_CHECK(again == packet, "a written frame reads back equal");
    return 0;
}
