// The receive path of TComm on a fake port: bytes arrive in pieces of sizes taken from the input, the
// port is closed, reopened and retuned between arrivals, and the packet handler sometimes closes or
// reopens the port, throws, or waits for a reply. Every packet handed out must be the next one a
// plain line assembler finds in the bytes the port delivered; reads never ask for more than the ring
// holds; a line too long for the line buffer never decodes.

#include "FuzzSupport.h"
#include "link/DeviceLink.h"
#include "support/FakePortLister.h"
#include "support/FakeSerialPort.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

constexpr int MaxPieceLength = 600;
constexpr int MaxRepeats = 12;
constexpr int MaxReadLimit = 5000;
constexpr int PayloadStart = 13;
constexpr int MaxRechecks = 10000;

// The line assembly TComm promises, written the plain way: bytes 31 to 127 are kept, a carriage return
// ends the line, a line longer than the buffer is dropped up to its carriage return.
class ReferenceLines
{
public:
    void append(const QByteArray& bytes) { m_stream.append(bytes); }
    // The port changed inside a handler: what it had delivered and was not yet read is gone.
    void dropUnread()
    {
        m_stream.clear();
        m_next = 0;
    }

    std::optional<TNetPacket> nextPacket()
    {
        while (m_next < m_stream.size()) {
            const char byte = m_stream[m_next++];
            const auto value = static_cast<unsigned char>(byte);
            if (byte == '\r') {
                const bool dropped = m_overflow;
                m_overflow = false;
                TNetPacket packet;
                const bool decoded = !dropped && ParseLine(m_line, packet);
                m_line.clear();
                if (decoded)
                    return packet;
            } else if (value >= 31 && value <= 127 && !m_overflow) {
                if (m_line.size() >= TComm::MaxLineLength) {
                    m_overflow = true;
                    m_line.clear();
                } else {
                    m_line.append(byte);
                }
            }
        }
        return std::nullopt;
    }

private:
    QByteArray m_stream;
    qsizetype m_next = 0;
    QByteArray m_line;
    bool m_overflow = false;
};

enum Operation
{
    Arrive,
    ArriveRepeated,
    Tick,
    Close,
    Open,
    Rate,
    AwaitedSend,
    OperationCount
};

enum HandlerAction
{
    Nothing,
    ClosePort,
    Reopen,
    ReopenAndReceive,
    Throw,
    WaitForReply,
    ActionCount
};

class Run
{
public:
    explicit Run(FuzzedDataProvider& input) : m_input(input)
    {
        auto serial = std::make_unique<FakeSerialPort>();
        m_port = serial.get();
        m_comm = std::make_unique<TComm>(std::move(serial), std::make_unique<FakePortLister>());
        m_comm->SetTimerEnabled(false);
        m_comm->setEventPump([this] { m_comm->LinkTick(); });
        m_comm->MaxTries = 1;
        QObject::connect(m_comm.get(), &TComm::packetReceived,
                         [this](const TNetPacket& packet) { handlePacket(packet); });
        m_comm->OpenPort(QStringLiteral("COM1"));
    }

    void operate()
    {
        switch (m_input.ConsumeIntegralInRange<int>(0, OperationCount - 1)) {
        case Arrive:
            arrive(piece());
            break;
        case ArriveRepeated: {
            const QByteArray unit = piece();
            arrive(unit.repeated(m_input.ConsumeIntegralInRange<int>(1, MaxRepeats)));
            break;
        }
        case Tick:
            m_comm->LinkTick();
            break;
        case Close:
            m_comm->ClosePort();
            break;
        case Open:
            m_port->openSucceeds = m_input.ConsumeBool();
            m_comm->OpenPort(QStringLiteral("COM2"));
            break;
        case Rate:
            m_comm->SetBaudCode(m_input.ConsumeIntegralInRange<int>(-1, 7));
            break;
        case AwaitedSend:
            m_comm->SendPacket(0x51, 0x03, QByteArray(1, '\x03'), m_input.ConsumeIntegral<std::uint8_t>());
            break;
        }
        // Bytes a handler's new port received wait for a queued recheck each; a recheck can queue another.
        for (int round = 0; round < MaxRechecks && m_comm->isPortOpen() && m_port->bytesAvailable() > 0;
             ++round)
            QCoreApplication::sendPostedEvents(m_comm.get());
        FUZZ_CHECK(!m_comm->isPortOpen() || m_port->bytesAvailable() == 0,
                   "no bytes left unread on an open port");
        FUZZ_CHECK(!m_model.nextPacket(), "every packet in the delivered bytes was handed out");
        FUZZ_CHECK(m_port->largestReadRequest <= TComm::RingSize, "a read fits in the ring");
    }

private:
    QByteArray piece()
    {
        const std::string bytes = m_input.ConsumeRandomLengthString(std::size_t(MaxPieceLength));
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    }

    void arrive(const QByteArray& bytes)
    {
        // A closed port delivers nothing.
        if (!m_comm->isPortOpen())
            return;
        m_port->readLimit = m_input.ConsumeIntegralInRange<int>(0, MaxReadLimit);
        m_model.append(bytes);
        m_port->arrive(bytes);
    }

    void handlePacket(const TNetPacket& packet)
    {
        const std::optional<TNetPacket> expected = m_model.nextPacket();
        FUZZ_CHECK(expected.has_value(), "a packet the bytes do not hold");
        FUZZ_CHECK(packet == *expected, "packets in the order the line carried them");
        FUZZ_CHECK(packet.Payload.size() <= (TComm::MaxLineLength - PayloadStart) / 2,
                   "payload fits in the line buffer");

        switch (m_input.ConsumeIntegralInRange<int>(0, ActionCount - 1)) {
        case Nothing:
            break;
        case ClosePort:
            m_comm->ClosePort();
            m_model.dropUnread();
            break;
        case Reopen:
            m_comm->OpenPort(QStringLiteral("COM3"));
            m_model.dropUnread();
            break;
        case ReopenAndReceive:
            m_comm->OpenPort(QStringLiteral("COM4"));
            m_model.dropUnread();
            // Bytes of the new port that come in while the handler still runs.
            if (m_comm->isPortOpen()) {
                const QByteArray bytes = piece();
                m_model.append(bytes);
                m_port->feed(bytes);
            }
            break;
        case Throw:
            throw std::runtime_error("handler failed");
        case WaitForReply:
            m_comm->SendPacket(0x51, 0x07, {}, 0xA2);
            break;
        }
    }

    FuzzedDataProvider& m_input;
    FakeSerialPort* m_port = nullptr;
    std::unique_ptr<TComm> m_comm;
    ReferenceLines m_model;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Run run(input);
    while (input.remaining_bytes() > 0)
        run.operate();
    return 0;
}
