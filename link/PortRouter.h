#pragma once
// TPortRouter: the tool's port. It hands every call to the local serial port, or to the network
// port when the name is a network port's (rfc2217://, tcp://), so the link above never knows which.

#include "link/SerialPort.h"

#include <memory>

class TPortRouter : public TSerialPort
{
    Q_OBJECT
public:
    TPortRouter(std::unique_ptr<TSerialPort> local, std::unique_ptr<TSerialPort> network,
                QObject* parent = nullptr);
    ~TPortRouter() override;

    // Closes the port in use when the name moves to the other one.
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
    TOpenFailure openFailure() const override;
    bool isReady() const override;
    qint32 receivedRate() const override;
    bool rateSettled() const override;
    int roundTripMs() const override;

private:
    void relay(TSerialPort& port);

    std::unique_ptr<TSerialPort> m_local;
    std::unique_ptr<TSerialPort> m_network;
    TSerialPort* m_active;
};
