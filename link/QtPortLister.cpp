#include "link/QtPortLister.h"

#include <QSerialPortInfo>

namespace {

// The name as the user of this system knows it and as the serial port opens it.
QString userPortName(const QSerialPortInfo& info)
{
#ifdef Q_OS_WIN
    return info.portName();
#else
    return info.systemLocation();
#endif
}

} // namespace

// The first listing starts right away so the first scan finds it ready.
TQtPortLister::TQtPortLister() : m_worker([this] { run(); }) {}

TQtPortLister::~TQtPortLister()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

QList<TPortInfo> TQtPortLister::ports()
{
    QList<TPortInfo> ports;
    {
        std::lock_guard lock(m_mutex);
        ports = m_latest;
        m_requested = true;
    }
    m_wake.notify_one();
    return ports;
}

QList<TPortInfo> TQtPortLister::listNow()
{
    // The system's device libraries are not documented as safe for concurrent use; two listers
    // (a test creating several links) take turns.
    static std::mutex listingMutex;
    std::lock_guard lock(listingMutex);
    QList<TPortInfo> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        TPortInfo port{userPortName(info), info.description(), info.manufacturer(), info.serialNumber()};
        if (!port.name.isEmpty())
            ports.append(std::move(port));
    }
    return ports;
}

void TQtPortLister::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        if (m_stopping)
            return;
        m_requested = false;
        lock.unlock();
        QList<TPortInfo> ports = listNow();
        lock.lock();
        m_latest = std::move(ports);
    }
}
