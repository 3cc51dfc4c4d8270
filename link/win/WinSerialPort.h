#pragma once
// The serial port on the Win32 communications API.
//
// Reads and writes use overlapped I/O whose events QWinEventNotifier watches, so every completion
// is handled on the user-interface thread: no second thread, no locking, and close() can cancel
// what is pending and wait for it before the buffers go. A reader thread would need all three.
//
// Receiving: one ReadFile is always pending; its timeouts make it wait for the first byte and end at
// the first short gap in the line, and the next one starts. (WaitCommEvent would need the
// modem-status lines, which a pseudo-terminal behind Wine's COM port does not have.)

#include "link/SerialPort.h"

#include <QByteArray>

#include <memory>

#include <windows.h>

class QWinEventNotifier;

class TWinSerialPort : public TSerialPort
{
    Q_OBJECT
public:
    // Longest wait for queued output when closing; a request frame takes about 0.3 s at 1200 bit/s.
    static constexpr int CloseDrainMs = 500;

    explicit TWinSerialPort(QObject* parent = nullptr);
    ~TWinSerialPort() override;

    void setPortName(const QString& name) override;
    bool setBaudRate(qint32 rate) override;
    bool open() override;
    bool close() override;
    bool isOpen() const override { return m_handle != INVALID_HANDLE_VALUE; }
    qint64 write(const QByteArray& data) override;
    qint64 bytesAvailable() const override { return m_received.size(); }
    QByteArray read(qint64 maxSize) override;
    QString errorString() const override { return m_error; }
    TOpenFailure openFailure() const override { return m_openFailure; }

    // \\.\COM12 for COM12: the form that opens every port, also those above COM9.
    static QString devicePath(const QString& name);

private:
    struct TPending
    {
        OVERLAPPED Overlapped{};
        bool Busy = false;
    };

    bool configure();
    bool applyRate();
    // Each false when the system refused; GetLastError() says why.
    bool startReading();
    void readDone();
    bool startWriting();
    void writeDone();
    // Cancels what is pending, waits until the system has let go of it, closes the handle.
    void cancelPending();
    // The device failed (pulled, or its driver gave up): deviceLost, unless we are closing.
    void fail();
    void setSystemError(DWORD code);

    QString m_name;
    qint32 m_rate = 9600;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    bool m_closing = false;
    TPending m_read;
    // What the pending read fills.
    QByteArray m_reading;
    TPending m_write;
    // The bytes of the write in flight, then what waits behind it.
    QByteArray m_writing;
    QByteArray m_queued;
    QByteArray m_received;
    std::unique_ptr<QWinEventNotifier> m_readNotifier;
    std::unique_ptr<QWinEventNotifier> m_writeNotifier;
    QString m_error;
    TOpenFailure m_openFailure = TOpenFailure::None;
};
