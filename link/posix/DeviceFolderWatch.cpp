/*
 * Watches one folder through inotify and signals added or removed with the name of each entry
 * created, deleted or moved in or out. The constructor opens a non-blocking descriptor and hangs a
 * socket notifier on it. readEvents then empties the descriptor each time it becomes readable. If
 * any setup step fails, the descriptor stays at -1 and no notifier exists, so nothing is
 * signalled.
 */
#include "link/posix/DeviceFolderWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr std::uint32_t WatchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// Room for many events at once; the kernel never splits one across reads.
constexpr size_t ReadSize = 16 * (sizeof(inotify_event) + NAME_MAX + 1);

} // namespace

TDeviceFolderWatch::TDeviceFolderWatch(const QString& dir, QObject* parent) : QObject(parent)
{
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    // IN_ONLYDIR makes the watch fail when dir is not a folder. The descriptor is then closed and
    // reset, so the destructor does not close it twice.
    if (::inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), WatchedEvents | IN_ONLYDIR) < 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TDeviceFolderWatch::readEvents);
}

TDeviceFolderWatch::~TDeviceFolderWatch()
{
    // The notifier must go before the descriptor it watches is closed.
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void TDeviceFolderWatch::readEvents()
{
    alignas(inotify_event) char buffer[ReadSize];
    for (;;) {
        // Reads until read returns nothing, which is EAGAIN on the non-blocking descriptor, so one
        // activation empties the queue.
        const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
        if (size <= 0)
            return;
        // Each record is a header plus len name bytes, padded with zeros, hence qstrnlen. A name
        // that runs past the buffer is skipped.
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= size;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof(inotify_event);
            at += ssize_t(sizeof(inotify_event) + event.len);
            if (event.mask & IN_Q_OVERFLOW) {
                emit overflowed();
                continue;
            }
            if (event.len == 0 || at > size)
                continue;
            const QString fileName = QFile::decodeName(QByteArray(name, qstrnlen(name, event.len)));
            if (event.mask & (IN_CREATE | IN_MOVED_TO))
                emit added(fileName);
            else if (event.mask & (IN_DELETE | IN_MOVED_FROM))
                emit removed(fileName);
        }
    }
}
