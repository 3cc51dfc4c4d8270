#pragma once
// The Telnet layer of a network serial port: the stream decoder that separates the data bytes from
// the protocol's commands, and the writers of commands and escaped data. No sockets here: the
// decoder is fed bytes as they come, split anywhere, even inside a command.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>

namespace Telnet {

constexpr std::uint8_t IAC = 255;
constexpr std::uint8_t DONT = 254;
constexpr std::uint8_t DO = 253;
constexpr std::uint8_t WONT = 252;
constexpr std::uint8_t WILL = 251;
constexpr std::uint8_t SB = 250;
constexpr std::uint8_t SE = 240;

constexpr std::uint8_t OptionBinary = 0;
constexpr std::uint8_t OptionSuppressGoAhead = 3;
constexpr std::uint8_t OptionComPort = 44;

// COM-PORT-OPTION commands from the client; the server answers each with its code plus 100.
constexpr std::uint8_t SetBaudRate = 1;
constexpr std::uint8_t SetDataSize = 2;
constexpr std::uint8_t SetParity = 3;
constexpr std::uint8_t SetStopSize = 4;
constexpr std::uint8_t SetControl = 5;
constexpr std::uint8_t ServerReplyOffset = 100;

constexpr std::uint8_t ParityNone = 1;
constexpr std::uint8_t StopBitsOne = 1;
constexpr std::uint8_t ControlNoFlowControl = 1;
constexpr std::uint8_t ControlDtrOn = 8;
constexpr std::uint8_t ControlRtsOn = 11;

// IAC doubled; without the binary option a lone carriage return is sent as CR NUL.
QByteArray escape(QByteArrayView data, bool binary = true);
// IAC verb option.
QByteArray command(std::uint8_t verb, std::uint8_t option);
// IAC SB option payload IAC SE, the payload escaped.
QByteArray subnegotiation(std::uint8_t option, QByteArrayView payload);

} // namespace Telnet

struct TTelnetEvent
{
    // WILL, WONT, DO, DONT or SB.
    std::uint8_t Verb = 0;
    std::uint8_t Option = 0;
    // The subnegotiation's bytes between the option and IAC SE, unescaped.
    QByteArray Payload;

    bool operator==(const TTelnetEvent&) const = default;
};

struct TTelnetOutput
{
    QByteArray Data;
    QList<TTelnetEvent> Events;
    // For each event, how many bytes of Data came before it: what the far end sent before an
    // acknowledgement is told apart from what it sent after.
    QList<qsizetype> EventOffsets;
};

class TTelnetDecoder
{
public:
    // Far above any COM-PORT-OPTION message; a longer subnegotiation is dropped whole.
    static constexpr int MaxPayload = 256;

    // Decodes the next bytes of the stream. A command cut at the end waits for the next call.
    TTelnetOutput feed(QByteArrayView bytes);
    // Forgets a command cut short, for a new connection.
    void reset();

private:
    enum class TState
    {
        Data,
        Command,
        Option,
        SubOption,
        SubData,
        SubCommand
    };

    void command(std::uint8_t byte, TTelnetOutput& out);
    void keepPayloadByte(char byte);

    TState m_state = TState::Data;
    std::uint8_t m_verb = 0;
    std::uint8_t m_subOption = 0;
    QByteArray m_payload;
    bool m_payloadOverflow = false;
};
