#pragma once
// The emulator's end of a pseudo-terminal. The tool opens the slave side as its serial port; the
// emulator reads and writes the master side.

#include "emulator/EmulatorLine.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

#include <memory>

class TPtyDevice : public TEmulatorLine
{
    Q_OBJECT
public:
    TPtyDevice() = default;
    ~TPtyDevice() override;
    TPtyDevice(const TPtyDevice&) = delete;
    TPtyDevice& operator=(const TPtyDevice&) = delete;

    // Opens the pair, puts the slave in raw mode and keeps the slave open as well: while any slave
    // descriptor is open the master sees no hang-up, so the tool can close and reopen the port.
    // Returns an error text, empty on success.
    QString open() override;
    // Closes both sides: the tool's port sees a hang-up.
    void close() override;
    bool isOpen() const { return m_master >= 0; }

    int masterFd() const { return m_master; }
    const QString& slavePath() const { return m_slavePath; }
    QString portName() const override { return m_slavePath; }

    // The line rate last set on the terminal (by the tool, on the slave side).
    std::optional<int> lineRate() const override;

    // Reads what is waiting, without blocking. An empty result with ok false means an error.
    QByteArray readAvailable(bool& ok);

    // Queues bytes and writes as much as the master takes now. The master is non-blocking and can
    // accept fewer bytes than asked; flush() writes the rest when there is room, which the event
    // loop reports.
    void send(const QByteArray& bytes) override;
    // False on a write error other than a full buffer.
    bool flush();
    qint64 pendingSize() const override { return m_pending.size() - m_written; }

private:
    void readReady();
    void writeReady();

    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QByteArray m_pending;
    qint64 m_written = 0;
};
