#pragma once
// A serial port in memory: tests feed the bytes the device would send and look at what was written.

#include "link/SerialPort.h"

#include <QByteArrayList>
#include <QList>

class FakeSerialPort : public TSerialPort
{
    Q_OBJECT
public:
    using TSerialPort::TSerialPort;

    void setPortName(const QString& name) override { portName = name; }
    bool setBaudRate(qint32 rate) override;
    bool open() override;
    bool close() override;
    bool isOpen() const override { return m_open; }
    qint64 write(const QByteArray& data) override;
    qint64 bytesAvailable() const override { return m_incoming.size() - m_readPos; }
    QByteArray read(qint64 maxSize) override;
    QString errorString() const override { return error; }
    bool setsRate() const override { return !rateFixed; }
    TOpenFailure openFailure() const override { return failure; }
    bool isReady() const override { return m_open && !m_opening; }
    qint32 receivedRate() const override { return heardRate; }
    bool rateSettled() const override { return settled; }
    int roundTripMs() const override { return roundTrip; }

    // Bytes the device sends; they wait until read. Closing the port discards them, as a real port does.
    void feed(const QByteArray& bytes);
    // Feeds and raises the data-arrived notification.
    void arrive(const QByteArray& bytes);
    // An open still completing fails, as a network port's connection can: closed, with the reason.
    void failOpen(const QString& reason);
    // An open still completing finishes, as a network port's connection does.
    void finishOpen();
    // The far end went away: closed, with the reason, and deviceLost.
    void loseDevice(const QString& reason);

    // Answers of the next open() and close().
    bool openSucceeds = true;
    bool closeSucceeds = true;
    // A failed open() leaves the port open, as a device that opened but refused its line settings.
    bool failedOpenStaysOpen = false;
    // open() only starts opening, as a network port's does; finishOpen or failOpen ends it.
    bool opensLater = false;
    // What a network port would tell of the far end: the rate of the bytes waiting, whether the last
    // rate change is acknowledged, the round trip in ms.
    qint32 heardRate = 0;
    bool settled = true;
    int roundTrip = 0;
    // What errorString() says; true rateFixed makes it a port whose rate is set at the far end.
    QString error;
    bool rateFixed = false;
    // What a failed open() reports.
    TOpenFailure failure = TOpenFailure::Other;
    // Largest number of bytes one read hands out, as a driver that returns data in pieces; 0 = no limit.
    qint64 readLimit = 0;

    QString portName;
    qint32 baudRate = 0;
    // The rate each successful open() applied.
    QList<qint32> openRates;
    QByteArrayList written;
    // Writes attempted while closed; they fail and write nothing.
    int closedWrites = 0;
    int openCalls = 0;
    int closeCalls = 0;
    int readCalls = 0;
    qint64 largestReadRequest = 0;

private:
    bool m_open = false;
    bool m_opening = false;
    QByteArray m_incoming;
    // Bytes before it are read; moving them out on every read would make many small reads quadratic.
    qsizetype m_readPos = 0;
};
