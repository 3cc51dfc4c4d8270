#pragma once
// Names created in and removed from one folder (/dev), as the kernel reports them through inotify:
// a plugged adapter is noticed as its device appears, without polling.

#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

class TDeviceFolderWatch : public QObject
{
    Q_OBJECT
public:
    explicit TDeviceFolderWatch(const QString& dir, QObject* parent = nullptr);
    ~TDeviceFolderWatch() override;

    // False where the watch could not be set up (no inotify, no such folder, the user's watches used
    // up): then nothing is signalled.
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void added(const QString& name);
    void removed(const QString& name);
    // Events were lost (the kernel's queue overflowed): anything may have changed.
    void overflowed();

private:
    void readEvents();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
