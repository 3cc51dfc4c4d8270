#pragma once
// The emulator served over TCP, for systems without pseudo-terminals: the tool opens
// tcp://HOST:PORT as its port. One connection at a time, as one program at a time holds a serial
// port; a second is closed at once. The bytes carry no rate, so the emulator answers whatever rate
// the tool thinks it uses, as the far end of a raw network port does.

#include "emulator/EmulatorLine.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class TTcpLine : public TEmulatorLine
{
    Q_OBJECT
public:
    // Port 0 takes any free port; portName() tells which.
    TTcpLine(const QHostAddress& address, quint16 port);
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

    QHostAddress m_address;
    quint16 m_port;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
};
