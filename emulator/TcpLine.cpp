/*
 * Serves the emulator's line through a listening TCP socket, optionally wrapped in TLS, with at
 * most one client at a time. The constructor picks a plain or a TLS server depending on whether a
 * certificate path is set. open() loads the TLS files before listening. accept() adopts the first
 * ready connection and refuses the rest while one is held. drop() lets go of the client on
 * disconnect, error or close, so the next connection can be taken. Bytes read are passed on as
 * received, and send writes only while a client is connected.
 */
#include "emulator/TcpLine.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>

namespace {

// Fills data and returns an empty text, or returns a message that names the option, the path and
// the file error.
QString readFile(const QString& option, const QString& path, QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1 %2: %3").arg(option, path, file.errorString());
    data = file.readAll();
    return {};
}

} // namespace

TTcpLine::TTcpLine(const QHostAddress& address, quint16 port, const TTls& tls)
    : m_address(address), m_port(port), m_tls(tls),
      m_server(tls.Cert.isEmpty() ? std::make_unique<QTcpServer>() : std::make_unique<QSslServer>())
{
    // Announced once a connection is ready to carry bytes: for TLS, after its handshake.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &TTcpLine::accept);
}

TTcpLine::~TTcpLine()
{
    close();
}

QString TTcpLine::open()
{
    // TLS is configured before listen, so no connection is accepted by a server that has no
    // certificate yet.
    if (qobject_cast<QSslServer*>(m_server.get())) {
        if (const QString error = setUpTls(); !error.isEmpty())
            return error;
    }
    if (!m_server->listen(m_address, m_port)) {
        return QStringLiteral("cannot listen on %1 port %2: %3")
            .arg(m_address.toString())
            .arg(m_port)
            .arg(m_server->errorString());
    }
    return {};
}

QString TTcpLine::setUpTls()
{
    QByteArray cert;
    QByteArray key;
    QByteArray ca;
    // The files are read in the order cert, key, CA, and the first failure is returned. The CA
    // file is read only when one is named.
    QString error = readFile(QStringLiteral("--tls-cert"), m_tls.Cert, cert);
    if (error.isEmpty())
        error = readFile(QStringLiteral("--tls-key"), m_tls.Key, key);
    if (error.isEmpty() && !m_tls.Ca.isEmpty())
        error = readFile(QStringLiteral("--tls-ca"), m_tls.Ca, ca);
    if (!error.isEmpty())
        return error;
    const QList<QSslCertificate> chain = QSslCertificate::fromData(cert, QSsl::Pem);
    QSslKey privateKey;
    // PEM text does not say which algorithm the key uses, so each algorithm is tried until one
    // gives a non-null key. No passphrase is supplied, so an encrypted key stays null.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        if (privateKey.isNull())
            privateKey = QSslKey(key, algorithm, QSsl::Pem, QSsl::PrivateKey);
    }
    const QList<QSslCertificate> authorities = QSslCertificate::fromData(ca, QSsl::Pem);
    if (chain.isEmpty())
        return QStringLiteral("--tls-cert %1 holds no PEM certificate").arg(m_tls.Cert);
    if (privateKey.isNull())
        return QStringLiteral("--tls-key %1 holds no unencrypted PEM key").arg(m_tls.Key);
    if (!m_tls.Ca.isEmpty() && authorities.isEmpty())
        return QStringLiteral("--tls-ca %1 holds no PEM certificate").arg(m_tls.Ca);

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(privateKey);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    // With a CA, every client must present a certificate that CA signed; without one, no client
    // certificate is checked.
    if (!authorities.isEmpty()) {
        configuration.setCaCertificates(authorities);
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    } else {
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    }
    // open() calls this only after qobject_cast has found a QSslServer, which is what the
    // static_cast relies on.
    static_cast<QSslServer*>(m_server.get())->setSslConfiguration(configuration);
    return {};
}

void TTcpLine::close()
{
    // Closing the server stops new connections, and abort discards any bytes the client has not
    // read yet.
    m_server->close();
    // A hang-up is final: what the tool has not read yet goes with it.
    if (QTcpSocket* client = m_client)
        client->abort();
    // If abort() emitted disconnected, drop() has already run and cleared m_client, so this call
    // returns at once.
    drop();
}

QString TTcpLine::portName() const
{
    // The IPv6 host is put in brackets to match the ADDRESS:PORT form the options accept.
    // serverPort gives the real port when 0 was asked for.
    const QString host = m_address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + m_address.toString() + QLatin1Char(']')
                             : m_address.toString();
    const bool tls = qobject_cast<const QSslServer*>(m_server.get()) != nullptr;
    return QStringLiteral("%1://%2:%3").arg(tls ? "tcps" : "tcp", host).arg(m_server->serverPort());
}

void TTcpLine::send(const QByteArray& bytes)
{
    // Bytes sent while no client is connected are discarded, not kept for a later client.
    if (m_client && m_client->state() == QAbstractSocket::ConnectedState)
        m_client->write(bytes);
}

qint64 TTcpLine::pendingSize() const
{
    return m_client ? m_client->bytesToWrite() : 0;
}

void TTcpLine::accept()
{
    // Takes every pending connection. While a client is held, each newcomer is aborted and
    // deleted, so only one connection is ever served.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (m_client) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_client = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { emit received(socket->readAll()); });
        // The tool closing its port, or a connection that broke: either way the line is free again.
        connect(socket, &QTcpSocket::disconnected, this, &TTcpLine::drop);
        connect(socket, &QTcpSocket::errorOccurred, this, &TTcpLine::drop);
    }
}

void TTcpLine::drop()
{
    if (!m_client)
        return;
    // Disconnecting first stops the socket, while it waits for deleteLater, from reaching drop()
    // again or emitting received.
    m_client->disconnect(this);
    m_client->deleteLater();
    m_client = nullptr;
}
