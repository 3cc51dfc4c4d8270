#pragma once
// The emulator served over TCP, for systems without pseudo-terminals: the tool opens
// tcp://HOST:PORT as its port. One connection at a time, as one program at a time holds a serial
// port; a second is closed at once. The bytes carry no rate, so the emulator answers whatever rate
// the tool thinks it uses, as the far end of a raw network port does. With a certificate and key it
// serves TLS (tcps://HOST:PORT), and with a CA only clients that CA signed; a client counts once its
// handshake is done.

#include "emulator/EmulatorLine.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class TTcpLine : public TEmulatorLine
{
    Q_OBJECT
public:
    // PEM files; no certificate means plain TCP.
    struct TTls
    {
        QString Cert;
        QString Key;
        QString Ca;
    };

    // Port 0 takes any free port; portName() tells which.
    TTcpLine(const QHostAddress& address, quint16 port, const TTls& tls = {});
    ~TTcpLine() override;

    QString open() override;
    void close() override;
    QString portName() const override;
    std::optional<int> lineRate() const override { return std::nullopt; }
    // Bytes sent while no tool is connected are lost, as on a serial line nobody listens to.
    void send(const QByteArray& bytes) override;
    qint64 pendingSize() const override;

private:
    void accept();
    void drop();
    QString setUpTls();

    QHostAddress m_address;
    quint16 m_port;
    TTls m_tls;
    std::unique_ptr<QTcpServer> m_server;
    QPointer<QTcpSocket> m_client;
};
