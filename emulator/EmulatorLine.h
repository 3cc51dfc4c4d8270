#pragma once
// The emulator's end of the line the tool opens as its serial port: a pseudo-terminal (POSIX) or a
// TCP connection on a listening socket. Reads and failures arrive as signals from the event loop.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class TEmulatorLine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TEmulatorLine() override = default;

    // Returns an error text, empty on success.
    virtual QString open() = 0;
    // Hangs up: the tool's port sees the line go away.
    virtual void close() = 0;
    // What the tool opens as its port: a terminal's path or tcp://HOST:PORT.
    virtual QString portName() const = 0;
    // The rate the tool set on its end, in bit/s, 0 when it is none of the usual rates; nothing when
    // the line carries bytes without a rate.
    virtual std::optional<int> lineRate() const = 0;
    // Queues bytes for the tool; what the line cannot take now goes out when it can.
    virtual void send(const QByteArray& bytes) = 0;
    virtual qint64 pendingSize() const = 0;
    bool hasPending() const { return pendingSize() > 0; }

signals:
    void received(const QByteArray& bytes);
    // The line cannot go on; the text says why.
    void failed(const QString& error);
};
