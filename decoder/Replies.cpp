/*
 * Turns each packet from the link into a signal. HandlePacket drops packets whose Route2 lacks the
 * ROUTE_MASK bits, then picks the signal by command code. Where it reads bytes itself, it first
 * checks that the payload is long enough. Records are read by the Payload functions and emitted
 * twice: once leniently, and once through exactOnly, which gives a strict reading or nothing when
 * the line was not exact.
 */
#include "decoder/Replies.h"

#include "decoder/OperatorTexts.h"

using namespace Catalogue;

namespace {

std::uint8_t byteAt(const QByteArray& payload, int index)
{
    return static_cast<std::uint8_t>(payload.at(index));
}

QString printableText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        // Keeps the codes 0x20..0x7E and 0xA0..0xFF as the Latin-1 characters of those codes;
        // control codes, 0x7F and 0x80..0x9F are dropped, so "V1.2\r\n" becomes "V1.2".
        if ((code >= 0x20 && code < 0x7F) || code >= 0xA0)
            text.append(QChar(code));
    }
    return text;
}

// A strict reading of the payload, only when the line itself had the exact shape.
template <typename Read> auto exactOnly(const TNetPacket& packet, Read read) -> decltype(read(packet.Payload))
{
    // The reader must return an optional, since that is the type of both branches; a line that was
    // not exact gives nothing without the reader being run.
    return packet.Exact ? read(packet.Payload) : std::nullopt;
}

} // namespace

QString TBandData::bandText() const
{
    return isValidBand(Band) ? QString::fromLatin1(BandNames[Band - 1])
                             : Texts::translated(Texts::NoBandData);
}

bool TReplies::acceptsRoute(const TNetPacket& packet)
{
    // Every bit of ROUTE_MASK must be set in Route2; other bits don't matter.
    return (packet.Route2 & ROUTE_MASK) == ROUTE_MASK;
}

void TReplies::HandlePacket(const TNetPacket& packet)
{
    if (!acceptsRoute(packet))
        return;
    const QByteArray& payload = packet.Payload;
    switch (packet.Command) {
    case RPL_BAND_DATA:
        if (payload.size() >= BAND_DATA_MIN_SIZE)
            emit bandData({byteAt(payload, BAND_DATA_BAND),
                           byteAt(payload, BAND_DATA_FREQ_HIGH) * 256 + byteAt(payload, BAND_DATA_FREQ_LOW)});
        break;
    case RPL_PING:
        if (!payload.isEmpty() && byteAt(payload, 0) == PING_BYTE)
            emit pingAnswered();
        break;
    case RPL_DEFAULTS_DONE:
        if (!payload.isEmpty())
            emit defaultsDone(byteAt(payload, 0));
        break;
    case RPL_ANTENNAS:
        emit antennasReceived(Payload::readAntennas(payload));
        emit exactAntennasReceived(exactOnly(packet, Payload::readExactAntennas));
        break;
    case RPL_ANTENNAS_WRITTEN:
        emit antennasWritten();
        break;
    case RPL_RADIO:
        emit radioReceived(Payload::readRadioRecord(payload));
        emit exactRadioReceived(exactOnly(packet, Payload::readExactRadioRecord));
        break;
    case RPL_RADIO_WRITTEN:
        emit radioWritten();
        break;
    case RPL_LIMIT:
        if (const std::optional<TBandLimit> limit = Payload::readLimit(payload))
            emit limitReceived(*limit);
        emit exactLimitReceived(exactOnly(packet, Payload::readExactLimit));
        break;
    case RPL_LIMIT_WRITTEN:
        emit limitWritten();
        break;
    case RPL_CIV_SEARCH:
        emit civSearchStarted();
        break;
    case RPL_CIV_FOUND:
        if (!payload.isEmpty())
            emit civFound(byteAt(payload, 0));
        break;
    case RPL_FIRMWARE:
        emit firmwareReceived(printableText(payload));
        if (packet.Exact)
            emit exactFirmwareReceived(printableText(payload));
        break;
    default:
        break;
    }
}
