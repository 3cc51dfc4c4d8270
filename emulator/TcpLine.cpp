#include "emulator/TcpLine.h"

TTcpLine::TTcpLine(const QHostAddress& address, quint16 port) : m_address(address), m_port(port)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TTcpLine::accept);
}

TTcpLine::~TTcpLine()
{
    close();
}

QString TTcpLine::open()
{
    if (!m_server.listen(m_address, m_port)) {
        return QStringLiteral("cannot listen on %1 port %2: %3")
            .arg(m_address.toString())
            .arg(m_port)
            .arg(m_server.errorString());
    }
    return {};
}

void TTcpLine::close()
{
    m_server.close();
    // A hang-up is final: what the tool has not read yet goes with it.
    if (QTcpSocket* client = m_client)
        client->abort();
    drop();
}

QString TTcpLine::portName() const
{
    const QString host = m_address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + m_address.toString() + QLatin1Char(']')
                             : m_address.toString();
    return QStringLiteral("tcp://%1:%2").arg(host).arg(m_server.serverPort());
}

void TTcpLine::send(const QByteArray& bytes)
{
    if (m_client && m_client->state() == QAbstractSocket::ConnectedState)
        m_client->write(bytes);
}

qint64 TTcpLine::pendingSize() const
{
    return m_client ? m_client->bytesToWrite() : 0;
}

void TTcpLine::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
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
    m_client->disconnect(this);
    m_client->deleteLater();
    m_client = nullptr;
}
