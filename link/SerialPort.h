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
    // Open and carrying data; a port still opening (a network port connecting) signals ready later.
    virtual bool isReady() const { return isOpen(); }

    // Where the port is a link to a serial port far away, a rate change travels to the far end and
    // bytes already under way were received there at the rate before. These tell the link's user
    // which rate the bytes came at; a local port answers as for a rate that applies at once.
    //
    // The rate the bytes read next were received at, where the far end tells; 0 where it does not
    // (the rate set last then applies).
    virtual qint32 receivedRate() const { return 0; }
    // False while a rate change is on its way to the far end and not yet acknowledged.
    virtual bool rateSettled() const { return true; }
    // How long a message takes to the far end and back, as last measured; 0 for a local port.
    virtual int roundTripMs() const { return 0; }

signals:
    // Bytes are waiting. Delivered on the user-interface thread.
    void dataArrived();
    // The device went away (adapter pulled, far end closed); the port must be closed.
    void deviceLost();
    // An open still completing failed; the port is closed and errorString() says why.
    void openFailed();
    // An open still completing finished: the port carries data now.
    void ready();
};
