/*
 * Holds incoming bytes in a buffer with a read cursor and counts opens, closes, reads and writes
 * for tests to check. `open` follows the test's flags. `feed`, `failOpen`, `finishOpen` and
 * `loseDevice` change the port's state and raise the signals a real port would.
 */
#include "support/FakeSerialPort.h"

#include <algorithm>

bool FakeSerialPort::setBaudRate(qint32 rate)
{
    baudRate = rate;
    return true;
}

bool FakeSerialPort::open()
{
    ++openCalls;
    // A failed open leaves the port open only with `failedOpenStaysOpen`. With `opensLater`, a
    // successful open is not ready until `finishOpen`.
    m_open = openSucceeds || failedOpenStaysOpen;
    m_opening = openSucceeds && opensLater;
    if (openSucceeds)
        openRates.append(baudRate);
    return openSucceeds;
}

bool FakeSerialPort::close()
{
    ++closeCalls;
    m_open = false;
    m_opening = false;
    m_incoming.clear();
    m_readPos = 0;
    return closeSucceeds;
}

qint64 FakeSerialPort::write(const QByteArray& data)
{
    if (!m_open) {
        ++closedWrites;
        return -1;
    }
    written.append(data);
    return data.size();
}

QByteArray FakeSerialPort::read(qint64 maxSize)
{
    ++readCalls;
    largestReadRequest = std::max(largestReadRequest, maxSize);
    // For example, with 10 bytes waiting, a request for 64 and `readLimit` 4, the read hands out
    // 4.
    qint64 count = std::min<qint64>(maxSize, bytesAvailable());
    if (readLimit > 0)
        count = std::min(count, readLimit);
    const QByteArray chunk = m_incoming.mid(m_readPos, count);
    m_readPos += count;
    // Once everything is read the buffer is emptied, so it does not grow across many small reads.
    if (m_readPos == m_incoming.size()) {
        m_incoming.clear();
        m_readPos = 0;
    }
    return chunk;
}

void FakeSerialPort::feed(const QByteArray& bytes)
{
    m_incoming.append(bytes);
}

void FakeSerialPort::arrive(const QByteArray& bytes)
{
    feed(bytes);
    emit dataArrived();
}

void FakeSerialPort::failOpen(const QString& reason)
{
    m_open = false;
    m_opening = false;
    m_incoming.clear();
    error = reason;
    emit openFailed();
}

void FakeSerialPort::finishOpen()
{
    m_opening = false;
    emit ready();
}

void FakeSerialPort::loseDevice(const QString& reason)
{
    m_open = false;
    m_incoming.clear();
    m_readPos = 0;
    error = reason;
    emit deviceLost();
}
