#include "link/NetworkPort.h"

#include <QTcpSocket>
#include <QtEndian>

namespace {

// The options the port takes up: on its own side, and on the server's side.
bool wantLocal(std::uint8_t option)
{
    return option == Telnet::OptionBinary || option == Telnet::OptionSuppressGoAhead ||
           option == Telnet::OptionComPort;
}

bool wantRemote(std::uint8_t option)
{
    return option == Telnet::OptionBinary || option == Telnet::OptionSuppressGoAhead;
}

struct TSocketErrorText
{
    QAbstractSocket::SocketError Error;
    // {endpoint} is HOST:PORT, {host} the host alone.
    const char* Text;
};

constexpr TSocketErrorText SocketErrorTexts[] = {
    {QAbstractSocket::ConnectionRefusedError,
     QT_TRANSLATE_NOOP("TNetworkPort", "connection refused by {endpoint}")},
    {QAbstractSocket::HostNotFoundError, QT_TRANSLATE_NOOP("TNetworkPort", "host not found: {host}")},
    {QAbstractSocket::RemoteHostClosedError,
     QT_TRANSLATE_NOOP("TNetworkPort", "{endpoint} closed the connection")},
    {QAbstractSocket::NetworkError,
     QT_TRANSLATE_NOOP("TNetworkPort", "network unreachable on the way to {endpoint}")},
    {QAbstractSocket::SocketAccessError,
     QT_TRANSLATE_NOOP("TNetworkPort", "not allowed to connect to {endpoint}")},
};

} // namespace

TNetworkPort::TNetworkPort(QObject* parent) : TSerialPort(parent)
{
    // A child, so that what could still report after a failure is found among the port's children.
    m_connectTimer.setParent(this);
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &TNetworkPort::connectTimedOut);
    connect(&m_tls, &TTlsChannel::ready, this, &TNetworkPort::socketConnected);
    connect(&m_tls, &TTlsChannel::refused, this, &TNetworkPort::failOpen);
}

TNetworkPort::~TNetworkPort()
{
    dropSocket(false);
}

void TNetworkPort::setPortName(const QString& name)
{
    m_nameError.clear();
    m_address = ParseNetworkPortName(name, &m_nameError);
}

bool TNetworkPort::setBaudRate(qint32 rate)
{
    m_rate = rate;
    if (m_stage == TStage::Ready && isRfc2217()) {
        QByteArray value(4, '\0');
        qToBigEndian(quint32(rate), value.data());
        sendComPort(Telnet::SetBaudRate, value);
        // A server that never acknowledges keeps a short list: only the newest requests matter.
        if (m_rateRequests.size() >= MaxRateRequests)
            m_rateRequests.pop_front();
        m_rateRequests.push_back({rate, {}});
        m_rateRequests.back().Sent.start();
    }
    return true;
}

bool TNetworkPort::open()
{
    close();
    m_error.clear();
    if (!m_address) {
        m_error = m_nameError;
        return false;
    }
    // The files are read anew on every open: a renewed certificate needs no restart.
    if (m_address->Tls && !m_tls.prepare(*m_address)) {
        m_error = m_tls.errorString();
        return false;
    }
    m_decoder.reset();
    m_options = {};
    clearReceived();
    m_pending.clear();
    m_heard = false;
    m_heardRate = 0;
    m_roundTripMs = 0;

    m_stage = TStage::Connecting;
    m_connectTimer.start(m_connectTimeoutMs);
    // Name lookup and connecting both run in the background.
    if (m_address->Tls) {
        m_socket = m_tls.connectSocket(this);
    } else {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::connected, this, &TNetworkPort::socketConnected);
    }
    connect(m_socket, &QTcpSocket::readyRead, this, &TNetworkPort::socketReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TNetworkPort::socketError);
    connect(m_socket, &QTcpSocket::disconnected, this,
            [this] { socketError(QAbstractSocket::RemoteHostClosedError); });
    if (!m_address->Tls)
        m_socket->connectToHost(m_address->Host, m_address->Port);
    return true;
}

bool TNetworkPort::close()
{
    if (m_stage == TStage::Closed)
        return true;
    m_stage = TStage::Closed;
    m_connectTimer.stop();
    dropSocket(true);
    clearReceived();
    m_pending.clear();
    return true;
}

bool TNetworkPort::isOpen() const
{
    return m_stage != TStage::Closed;
}

qint64 TNetworkPort::write(const QByteArray& data)
{
    if (m_stage == TStage::Closed)
        return -1;
    if (m_stage != TStage::Ready) {
        if (m_pending.size() + data.size() > MaxPendingBytes)
            return -1;
        m_pending.append(data);
        return data.size();
    }
    if (isRfc2217())
        sendRaw(Telnet::escape(data, m_options[Telnet::OptionBinary].Local == TOptionState::On));
    else
        sendRaw(data);
    return data.size();
}

qint64 TNetworkPort::bytesAvailable() const
{
    // One rate's bytes at a time: the reader asks receivedRate between reads.
    return m_incoming.empty() ? 0 : m_incoming.front().Bytes.size();
}

QByteArray TNetworkPort::read(qint64 maxSize)
{
    if (m_incoming.empty())
        return {};
    TReceived& first = m_incoming.front();
    const QByteArray chunk = first.Bytes.left(maxSize);
    first.Bytes.remove(0, chunk.size());
    if (first.Bytes.isEmpty() && m_incoming.size() > 1)
        m_incoming.pop_front();
    return chunk;
}

qint32 TNetworkPort::receivedRate() const
{
    return m_incoming.empty() ? m_heardRate : m_incoming.front().Rate;
}

void TNetworkPort::keepReceived(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_incoming.empty() || (m_incoming.back().Rate != m_heardRate && !m_incoming.back().Bytes.isEmpty()))
        m_incoming.push_back({});
    m_incoming.back().Rate = m_heardRate;
    m_incoming.back().Bytes.append(bytes.data(), bytes.size());
}

void TNetworkPort::clearReceived()
{
    m_incoming.clear();
    m_rateRequests.clear();
}

QString TNetworkPort::errorString() const
{
    return m_error;
}

bool TNetworkPort::setsRate() const
{
    return !m_address || isRfc2217();
}

bool TNetworkPort::isRfc2217() const
{
    return m_address && m_address->Kind == TNetworkPortName::TKind::Rfc2217;
}

void TNetworkPort::socketConnected()
{
    // Frames are a few dozen bytes: each goes out at once rather than waiting for the last ack.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!isRfc2217()) {
        becomeReady();
        return;
    }
    m_stage = TStage::Negotiating;
    // The server's answer to our COM-PORT-OPTION gives the first measure of the round trip.
    m_negotiationClock.start();
    askOption(Telnet::WILL, Telnet::OptionBinary);
    askOption(Telnet::DO, Telnet::OptionBinary);
    askOption(Telnet::WILL, Telnet::OptionSuppressGoAhead);
    askOption(Telnet::DO, Telnet::OptionSuppressGoAhead);
    askOption(Telnet::WILL, Telnet::OptionComPort);
}

void TNetworkPort::socketReadyRead()
{
    // Before the server is verified its bytes are the TLS channel's to judge.
    if (m_stage == TStage::Connecting)
        return;
    const QByteArray bytes = m_socket->readAll();
    m_heard = m_heard || !bytes.isEmpty();
    if (!isRfc2217()) {
        keepReceived(bytes);
    } else {
        const TTelnetOutput decoded = m_decoder.feed(bytes);
        // The data before an acknowledgement of a rate is kept as received at the rate before it.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < decoded.Events.size(); ++i) {
            const qsizetype offset = decoded.EventOffsets[i];
            keepReceived(QByteArrayView(decoded.Data).sliced(kept, offset - kept));
            kept = offset;
            answerOption(decoded.Events[i]);
            if (m_stage == TStage::Closed)
                return;
        }
        keepReceived(QByteArrayView(decoded.Data).sliced(kept));
        if (m_stage == TStage::Negotiating)
            checkNegotiation();
        if (m_stage == TStage::Closed)
            return;
    }
    if (bytesAvailable() > 0)
        emit dataArrived();
}

void TNetworkPort::socketError(QAbstractSocket::SocketError error)
{
    // After a loss or a failure the socket is on its way out; its late news is no news.
    if (m_stage == TStage::Closed)
        return;
    const QString tlsReason = m_address->Tls ? m_tls.explain(error, m_heard) : QString();
    const QString reason = tlsReason.isEmpty() ? describe(error) : tlsReason;
    if (m_stage == TStage::Ready)
        lose(reason);
    else if (m_stage == TStage::Negotiating && !m_address->Tls && !m_heard &&
             error == QAbstractSocket::RemoteHostClosedError)
        // A Telnet server greets at once; a TLS server hangs up on a greeting that is no handshake.
        failOpen(tr("%1 closed the connection without a word of RFC 2217, as a TLS server does: "
                    "if it is one, use rfc2217s://%1")
                     .arg(m_address->endpoint()));
    else
        failOpen(reason);
}

void TNetworkPort::connectTimedOut()
{
    const QString tlsReason = m_address->Tls ? m_tls.explainTimeout(seconds()) : QString();
    if (!tlsReason.isEmpty()) {
        failOpen(tlsReason);
    } else if (m_stage == TStage::Connecting) {
        failOpen(tr("no answer from %1 within %2 s").arg(m_address->endpoint(), seconds()));
    } else if (m_stage == TStage::Negotiating) {
        failOpen(tr("no RFC 2217 answer from %1 within %2 s").arg(m_address->endpoint(), seconds()));
    }
}

void TNetworkPort::askOption(std::uint8_t verb, std::uint8_t option)
{
    TOption& state = m_options[option];
    (verb == Telnet::WILL ? state.Local : state.Remote) = TOptionState::Asked;
    sendRaw(Telnet::command(verb, option));
}

// Agrees to the options the port uses and refuses the others; a request for the state an option
// is already in gets no answer, so two peers never argue in a loop.
void TNetworkPort::answerOption(const TTelnetEvent& event)
{
    if (event.Verb == Telnet::SB) {
        // Of the server's acknowledgements and line-state news only the rate's matters here.
        takeAcknowledgement(event);
        return;
    }
    if (event.Option == Telnet::OptionComPort && m_negotiationClock.isValid() &&
        (event.Verb == Telnet::DO || event.Verb == Telnet::DONT)) {
        m_roundTripMs = int(m_negotiationClock.elapsed());
        m_negotiationClock.invalidate();
    }
    const bool local = event.Verb == Telnet::DO || event.Verb == Telnet::DONT;
    const bool enable = event.Verb == Telnet::DO || event.Verb == Telnet::WILL;
    TOptionState& state = local ? m_options[event.Option].Local : m_options[event.Option].Remote;
    const bool wanted = local ? wantLocal(event.Option) : wantRemote(event.Option);
    const std::uint8_t yes = local ? Telnet::WILL : Telnet::DO;
    const std::uint8_t no = local ? Telnet::WONT : Telnet::DONT;
    if (enable && !wanted) {
        sendRaw(Telnet::command(no, event.Option));
    } else if (enable) {
        if (state == TOptionState::Off)
            sendRaw(Telnet::command(yes, event.Option));
        state = TOptionState::On;
    } else {
        if (state == TOptionState::On)
            sendRaw(Telnet::command(no, event.Option));
        state = TOptionState::Off;
    }
}

void TNetworkPort::takeAcknowledgement(const TTelnetEvent& event)
{
    constexpr int RateReplySize = 5;
    if (event.Option != Telnet::OptionComPort || event.Payload.size() < RateReplySize ||
        std::uint8_t(event.Payload[0]) != Telnet::SetBaudRate + Telnet::ServerReplyOffset)
        return;
    // The rate the server set, which is what the bytes after this were received at.
    m_heardRate = qint32(qFromBigEndian<quint32>(event.Payload.constData() + 1));
    if (m_rateRequests.empty())
        return;
    m_roundTripMs = int(m_rateRequests.front().Sent.elapsed());
    m_rateRequests.pop_front();
}

void TNetworkPort::checkNegotiation()
{
    const TOption& comPort = m_options[Telnet::OptionComPort];
    const TOption& binary = m_options[Telnet::OptionBinary];
    if (comPort.Local == TOptionState::Off) {
        failOpen(tr("%1 refused RFC 2217 port control").arg(m_address->endpoint()));
        return;
    }
    // Without binary mode either way the link still works: carriage returns go out as CR NUL and
    // the frame decoder ignores the NUL that comes back.
    if (comPort.Local == TOptionState::On && binary.Local != TOptionState::Asked &&
        binary.Remote != TOptionState::Asked)
        becomeReady();
}

void TNetworkPort::becomeReady()
{
    m_connectTimer.stop();
    m_stage = TStage::Ready;
    if (isRfc2217()) {
        setBaudRate(m_rate);
        sendComPort(Telnet::SetDataSize, QByteArray(1, char(8)));
        sendComPort(Telnet::SetParity, QByteArray(1, char(Telnet::ParityNone)));
        sendComPort(Telnet::SetStopSize, QByteArray(1, char(Telnet::StopBitsOne)));
        sendComPort(Telnet::SetControl, QByteArray(1, char(Telnet::ControlNoFlowControl)));
        sendComPort(Telnet::SetControl, QByteArray(1, char(Telnet::ControlDtrOn)));
        sendComPort(Telnet::SetControl, QByteArray(1, char(Telnet::ControlRtsOn)));
    }
    const QByteArray pending = std::exchange(m_pending, {});
    if (!pending.isEmpty())
        write(pending);
    emit ready();
}

void TNetworkPort::sendComPort(std::uint8_t command, QByteArrayView value)
{
    QByteArray payload(1, char(command));
    payload.append(value);
    sendRaw(Telnet::subnegotiation(Telnet::OptionComPort, payload));
}

void TNetworkPort::sendRaw(const QByteArray& bytes)
{
    if (!m_socket)
        return;
    m_socket->write(bytes);
    // To the system now rather than on the next event-loop pass, so a close right after still sends it.
    m_socket->flush();
}

void TNetworkPort::failOpen(const QString& reason)
{
    m_stage = TStage::Closed;
    m_connectTimer.stop();
    m_error = reason;
    dropSocket(false);
    clearReceived();
    m_pending.clear();
    emit openFailed();
}

void TNetworkPort::lose(const QString& reason)
{
    // Closed before telling: the loss is reported once, and a close in answer to it is no error.
    m_stage = TStage::Closed;
    m_error = reason;
    dropSocket(false);
    m_pending.clear();
    emit deviceLost();
}

void TNetworkPort::dropSocket(bool graceful)
{
    QTcpSocket* socket = m_socket;
    if (!socket)
        return;
    m_socket = nullptr;
    socket->disconnect(this);
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        // The last frame still goes out; the socket goes when the far end has it, or after a while.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(CloseDrainMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        socket->disconnectFromHost();
        return;
    }
    socket->abort();
    socket->deleteLater();
}

QString TNetworkPort::describe(QAbstractSocket::SocketError error) const
{
    const QString endpoint = m_address->endpoint();
    for (const TSocketErrorText& text : SocketErrorTexts) {
        if (text.Error == error) {
            return tr(text.Text)
                .replace(QLatin1String("{endpoint}"), endpoint)
                .replace(QLatin1String("{host}"), m_address->Host);
        }
    }
    const QString detail = m_socket ? m_socket->errorString() : tr("network error");
    return QStringLiteral("%1 (%2)").arg(detail, endpoint);
}

QString TNetworkPort::seconds() const
{
    return QString::number(m_connectTimeoutMs / 1000.0);
}
