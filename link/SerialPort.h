#pragma once
// The serial port as the device link needs it. The tool runs on its platform's local port
// (link/PlatformPorts.h: the Win32 port on Windows, Qt SerialPort elsewhere) or on a network port;
// tests put a fake or a pseudo-terminal behind it.

#include "link/OpenFailure.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class TSerialPort : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TSerialPort() override = default;

    virtual void setPortName(const QString& name) = 0;
    // Takes effect at once on an open port, without reopening.
    virtual bool setBaudRate(qint32 rate) = 0;
    // 8 data bits, no parity, 1 stop bit, no flow control, DTR and RTS on. A port that needs time to
    // open (a network port connecting) returns true at once and takes writes meanwhile; when it
    // cannot finish, it closes and signals openFailed.
    virtual bool open() = 0;
    // Closing a closed port is no error.
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    virtual qint64 write(const QByteArray& data) = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxSize) = 0;
    virtual QString errorString() const = 0;
    // False when the rate is fixed at the far end (a raw network link): setBaudRate changes nothing.
    virtual bool setsRate() const { return true; }
    // Why the last open() failed. A port that cannot tell says Other; errorString() then explains.
    virtual TOpenFailure openFailure() const { return TOpenFailure::Other; }

signals:
    // Bytes are waiting. Delivered on the user-interface thread.
    void dataArrived();
    // The device went away (adapter pulled, far end closed); the port must be closed.
    void deviceLost();
    // An open still completing failed; the port is closed and errorString() says why.
    void openFailed();
};
