#pragma once
// Lists the system's serial ports through QSerialPortInfo, on systems without a cheaper way.
// Asking the system takes several milliseconds there (on Linux it walks the whole udev device
// tree), too long for the user-interface thread once a second, so a worker does it.

#include "link/PortLister.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class TQtPortLister : public TPortLister
{
public:
    TQtPortLister();
    ~TQtPortLister() override;

    TQtPortLister(const TQtPortLister&) = delete;
    TQtPortLister& operator=(const TQtPortLister&) = delete;

    // The latest listing. Never waits for the system: each call asks the worker for a fresh
    // listing, taken by the next call.
    QList<TPortInfo> ports() override;

    // One listing, on the caller's thread.
    static QList<TPortInfo> listNow();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    QList<TPortInfo> m_latest;
    bool m_requested = true;
    bool m_stopping = false;
    std::thread m_worker;
};
