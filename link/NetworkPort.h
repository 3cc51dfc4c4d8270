#pragma once
// TNetworkPort: a serial port reached over the network, named rfc2217://HOST:PORT or
// tcp://HOST:PORT, or the same over TLS, rfc2217s:// and tcps:// (see NetworkPortName.h). A TLS port
// starts its Telnet negotiation, or carries bytes, only once TTlsChannel has verified the server.
//
// RFC 2217: after connecting, the port agrees BINARY, SUPPRESS-GO-AHEAD and COM-PORT-OPTION with
// the server, then sets 8N1, no flow control, DTR and RTS on and the current rate; a rate set on the
// open port goes to the server at once. The server's answers to these settings are not awaited
// (a server in front of a pseudo-terminal never acknowledges DTR or RTS), but its acknowledgements
// of rate changes are followed: TCP keeps order, so bytes that arrive before the acknowledgement
// were read from the serial line before the server applied the rate, and are handed out as
// received at the rate before (receivedRate). The negotiation and each acknowledgement measure the
// round trip. Raw TCP carries the bytes as they are; the far end's rate is fixed there.
//
// Opening is asynchronous and bounded: open() returns at once, writes wait until the link is up,
// and a failure (refused, host not found, no answer) closes the port and signals openFailed with
// the reason in errorString().

#include "link/NetworkPortName.h"
#include "link/SerialPort.h"
#include "link/TelnetCodec.h"
#include "link/TlsChannel.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <array>
#include <deque>
#include <optional>

class QTcpSocket;

class TNetworkPort : public TSerialPort
{
    Q_OBJECT
public:
    static constexpr int DefaultConnectTimeoutMs = 5000;
    // Writes waiting for the link beyond this are refused: nobody will read that much.
    static constexpr qint64 MaxPendingBytes = 64 * 1024;
    // Longest wait for queued output when closing.
    static constexpr int CloseDrainMs = 500;
    // Rate changes remembered while the server has not acknowledged them.
    static constexpr std::size_t MaxRateRequests = 16;

    explicit TNetworkPort(QObject* parent = nullptr);
    ~TNetworkPort() override;

    void setPortName(const QString& name) override;
    bool setBaudRate(qint32 rate) override;
    bool open() override;
    bool close() override;
    bool isOpen() const override;
    qint64 write(const QByteArray& data) override;
    qint64 bytesAvailable() const override;
    QByteArray read(qint64 maxSize) override;
    QString errorString() const override;
    bool setsRate() const override;
    // Connected and, for RFC 2217, negotiated.
    bool isReady() const override { return m_stage == TStage::Ready; }
    qint32 receivedRate() const override;
    bool rateSettled() const override { return m_rateRequests.empty(); }
    int roundTripMs() const override { return m_roundTripMs; }

    // The longest wait from open() until the link is usable, the negotiation included.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }

private:
    enum class TStage
    {
        Closed,
        Connecting,
        Negotiating,
        Ready
    };
    enum class TOptionState
    {
        Off,
        Asked,
        On
    };
    struct TOption
    {
        // Ours (we WILL) and the server's (it WILL).
        TOptionState Local = TOptionState::Off;
        TOptionState Remote = TOptionState::Off;
    };
    // Received bytes not read yet, in runs of one rate.
    struct TReceived
    {
        QByteArray Bytes;
        qint32 Rate = 0;
    };
    // A rate change sent and not acknowledged yet.
    struct TRateRequest
    {
        qint32 Rate = 0;
        QElapsedTimer Sent;
    };

    bool isRfc2217() const;
    void socketConnected();
    void socketReadyRead();
    void socketError(QAbstractSocket::SocketError error);
    void connectTimedOut();
    void askOption(std::uint8_t verb, std::uint8_t option);
    void answerOption(const TTelnetEvent& event);
    void takeAcknowledgement(const TTelnetEvent& event);
    void keepReceived(QByteArrayView bytes);
    void clearReceived();
    void checkNegotiation();
    void becomeReady();
    void sendComPort(std::uint8_t command, QByteArrayView value);
    void sendRaw(const QByteArray& bytes);
    void failOpen(const QString& reason);
    void lose(const QString& reason);
    void dropSocket(bool graceful);
    QString describe(QAbstractSocket::SocketError error) const;
    QString seconds() const;

    std::optional<TNetworkPortName> m_address;
    QString m_nameError;
    QPointer<QTcpSocket> m_socket;
    TTlsChannel m_tls;
    // The server sent something since connecting (a hang-up without a word tells what it is).
    bool m_heard = false;
    TStage m_stage = TStage::Closed;
    TTelnetDecoder m_decoder;
    std::array<TOption, 256> m_options{};
    std::deque<TReceived> m_incoming;
    QByteArray m_pending;
    qint32 m_rate = 9600;
    // The rate of the bytes arriving now: the rate the server acknowledged last, 0 before any.
    qint32 m_heardRate = 0;
    std::deque<TRateRequest> m_rateRequests;
    QElapsedTimer m_negotiationClock;
    int m_roundTripMs = 0;
    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
    QTimer m_connectTimer;
    QString m_error;
};
