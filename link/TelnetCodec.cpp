/*
 * Writes Telnet commands and escaped data, and decodes an incoming stream with a byte-at-a-time
 * state machine. The decoder keeps its state between feed calls, so a command split across reads
 * finishes in a later call. Data bytes go to Data. Option commands and completed subnegotiations
 * become Events, each stamped with the length of Data at that moment. command() is shared by the
 * Command state and by a subnegotiation that another command interrupts.
 */
#include "link/TelnetCodec.h"

namespace {

constexpr char CarriageReturn = 13;

bool isOptionVerb(std::uint8_t byte)
{
    // Relies on WILL, WONT, DO and DONT being the consecutive values 251 to 254.
    return byte >= Telnet::WILL && byte <= Telnet::DONT;
}

} // namespace

QByteArray Telnet::escape(QByteArrayView data, bool binary)
{
    QByteArray out;
    // The extra eighth is only a capacity guess; append grows the array if more bytes need
    // escaping.
    out.reserve(data.size() + data.size() / 8 + 2);
    for (char byte : data) {
        out.append(byte);
        // The cast matters where char is signed: there 255 reads as -1 and would never equal IAC.
        if (static_cast<std::uint8_t>(byte) == IAC)
            out.append(byte);
        else if (byte == CarriageReturn && !binary)
            out.append('\0');
    }
    return out;
}

QByteArray Telnet::command(std::uint8_t verb, std::uint8_t option)
{
    const char bytes[] = {char(IAC), char(verb), char(option)};
    return QByteArray(bytes, sizeof bytes);
}

QByteArray Telnet::subnegotiation(std::uint8_t option, QByteArrayView payload)
{
    QByteArray out = command(SB, option);
    // escape runs with binary on here, so only IAC bytes are doubled and carriage returns pass
    // unchanged.
    out.append(escape(payload));
    out.append(char(IAC)).append(char(SE));
    return out;
}

TTelnetOutput TTelnetDecoder::feed(QByteArrayView bytes)
{
    TTelnetOutput out;
    out.Data.reserve(bytes.size());
    for (char raw : bytes) {
        const auto byte = static_cast<std::uint8_t>(raw);
        switch (m_state) {
        case TState::Data:
            if (byte == Telnet::IAC)
                m_state = TState::Command;
            else
                out.Data.append(raw);
            break;
        case TState::Command:
            command(byte, out);
            break;
        case TState::Option:
            out.Events.append({m_verb, byte, {}});
            out.EventOffsets.append(out.Data.size());
            m_state = TState::Data;
            break;
        case TState::SubOption:
            m_subOption = byte;
            m_payload.clear();
            m_payloadOverflow = false;
            m_state = TState::SubData;
            break;
        case TState::SubData:
            if (byte == Telnet::IAC)
                m_state = TState::SubCommand;
            else
                keepPayloadByte(raw);
            break;
        case TState::SubCommand:
            if (byte == Telnet::IAC) {
                // IAC IAC inside a subnegotiation stands for one literal 255 in the payload.
                keepPayloadByte(raw);
                m_state = TState::SubData;
            } else if (byte == Telnet::SE) {
                // An overlong payload is dropped whole with no event; the flag is cleared when the
                // next SB option byte arrives or on reset.
                if (!m_payloadOverflow) {
                    out.Events.append({Telnet::SB, m_subOption, m_payload});
                    out.EventOffsets.append(out.Data.size());
                }
                m_payload.clear();
                m_state = TState::Data;
            } else {
                // A subnegotiation cut off by another command: the command counts, the
                // unfinished subnegotiation does not.
                m_payload.clear();
                // Handing the byte to command lets a WILL, DO or new SB that cut in start its own
                // sequence.
                command(byte, out);
            }
            break;
        }
    }
    return out;
}

void TTelnetDecoder::command(std::uint8_t byte, TTelnetOutput& out)
{
    if (byte == Telnet::IAC) {
        out.Data.append(char(byte));
        m_state = TState::Data;
    } else if (isOptionVerb(byte)) {
        m_verb = byte;
        m_state = TState::Option;
    } else if (byte == Telnet::SB) {
        m_state = TState::SubOption;
    } else {
        // NOP, GA, a stray SE and the other one-byte commands carry nothing for a serial link.
        m_state = TState::Data;
    }
}

void TTelnetDecoder::keepPayloadByte(char byte)
{
    // Bytes past MaxPayload are not stored, and the flag makes the closing IAC SE discard the
    // whole subnegotiation.
    if (m_payload.size() < MaxPayload)
        m_payload.append(byte);
    else
        m_payloadOverflow = true;
}

void TTelnetDecoder::reset()
{
    m_state = TState::Data;
    m_payload.clear();
    m_payloadOverflow = false;
}
