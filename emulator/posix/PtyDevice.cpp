/*
 * Opens a pseudo-terminal pair whose slave path the tool uses as its serial port, and drives the
 * master side without blocking. The read notifier calls readReady(), which drains the master
 * through readAvailable() and emits received() or failed(). The write notifier is enabled only
 * while send() has left bytes queued, and it calls flush(). m_pending and m_written form the
 * output queue: the bytes before m_written have already been written. close() drops the notifiers,
 * both descriptors and any unsent bytes.
 */
#include "emulator/posix/PtyDevice.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace {

constexpr int ReadChunk = 4096;
// Compact the queue once this much of it has been written.
constexpr qint64 CompactAfter = 64 * 1024;

// Maps each termios speed code to its rate in bits per second for lineRate(); a code not listed
// yields 0.
constexpr std::array<std::pair<speed_t, int>, 18> Rates = {{{B50, 50},
                                                            {B75, 75},
                                                            {B110, 110},
                                                            {B150, 150},
                                                            {B300, 300},
                                                            {B600, 600},
                                                            {B1200, 1200},
                                                            {B1800, 1800},
                                                            {B2400, 2400},
                                                            {B4800, 4800},
                                                            {B9600, 9600},
                                                            {B19200, 19200},
                                                            {B38400, 38400},
                                                            {B57600, 57600},
                                                            {B115200, 115200},
                                                            {B230400, 230400},
                                                            {B460800, 460800},
                                                            {B921600, 921600}}};

// Reads errno at the moment it is called, so each caller builds its text right after the failing
// call, before close() or anything else can change errno.
QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(what, strerror(errno));
}

} // namespace

TPtyDevice::~TPtyDevice()
{
    close();
}

QString TPtyDevice::open()
{
    close();
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return systemError("cannot open a pseudo-terminal");
    // Both are stored before any later step can fail, so the close() in each failure path below
    // closes both descriptors; close-on-exec keeps a child process from inheriting either end.
    m_master = master;
    m_slave = slave;
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);

    const char* name = ::ttyname(m_slave);
    if (!name) {
        const QString error = systemError("cannot name the pseudo-terminal");
        close();
        return error;
    }
    m_slavePath = QString::fromLocal8Bit(name);

    termios raw{};
    if (::tcgetattr(m_slave, &raw) != 0) {
        const QString error = systemError("cannot read the terminal settings");
        close();
        return error;
    }
    // No echo, no line editing, no CR/LF translation: bytes pass as they are, as on a serial line.
    ::cfmakeraw(&raw);
    if (::tcsetattr(m_slave, TCSANOW, &raw) != 0) {
        const QString error = systemError("cannot set raw mode");
        close();
        return error;
    }
    const int flags = ::fcntl(m_master, F_GETFL);
    if (flags < 0 || ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0) {
        const QString error = systemError("cannot make the terminal non-blocking");
        close();
        return error;
    }
    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    QObject::connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &TPtyDevice::readReady);
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
    // Stays off until a write is left short, since a master with room reports writable almost
    // constantly and an always-on notifier would fire in a loop.
    m_writeNotifier->setEnabled(false);
    QObject::connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &TPtyDevice::writeReady);
    return {};
}

void TPtyDevice::close()
{
    // A notifier must go before its descriptor is closed.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = -1;
    m_slave = -1;
    m_pending.clear();
    m_written = 0;
}

std::optional<int> TPtyDevice::lineRate() const
{
    termios settings{};
    // Read from the master, since the settings the tool makes on the slave belong to the shared
    // terminal; 0 when closed or when the code is not in Rates.
    if (m_master < 0 || ::tcgetattr(m_master, &settings) != 0)
        return 0;
    const speed_t speed = ::cfgetospeed(&settings);
    for (const auto& [code, rate] : Rates) {
        if (code == speed)
            return rate;
    }
    return 0;
}

QByteArray TPtyDevice::readAvailable(bool& ok)
{
    ok = true;
    QByteArray data;
    if (m_master < 0) {
        ok = false;
        return data;
    }
    char buffer[ReadChunk];
    for (;;) {
        // Reads until the master is empty: with 10000 bytes waiting, the calls return 4096, 4096
        // and 1808, then EAGAIN ends the loop with all 10000 in data.
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            data.append(buffer, static_cast<qsizetype>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // 0 or EIO: no slave is open any more; with our own slave open this does not happen. Bytes
        // read before it are still handed over, the next call reports it.
        if (data.isEmpty())
            ok = false;
        break;
    }
    return data;
}

void TPtyDevice::send(const QByteArray& bytes)
{
    m_pending.append(bytes);
    if (!flush())
        emit failed(systemError("cannot write to the pseudo-terminal"));
}

void TPtyDevice::readReady()
{
    bool ok = true;
    const QByteArray bytes = readAvailable(ok);
    // Uses errno from the failing read inside readAvailable(); an empty read that is still ok, as
    // when the notifier fires with nothing left, emits nothing.
    if (!ok)
        emit failed(systemError("the pseudo-terminal failed"));
    else if (!bytes.isEmpty())
        emit received(bytes);
}

void TPtyDevice::writeReady()
{
    if (!flush())
        emit failed(systemError("cannot write to the pseudo-terminal"));
}

bool TPtyDevice::flush()
{
    // m_written indexes the first unsent byte; each short write advances it, and the loop retries
    // the rest until the master is full (EAGAIN) or all is written.
    while (m_master >= 0 && hasPending()) {
        const ssize_t n = ::write(m_master, m_pending.constData() + m_written,
                                  static_cast<size_t>(m_pending.size() - m_written));
        if (n > 0) {
            m_written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return false;
    }
    if (!hasPending()) {
        m_pending.clear();
        m_written = 0;
    } else if (m_written >= CompactAfter) {
        m_pending.remove(0, m_written);
        m_written = 0;
    }
    // Armed exactly while bytes wait, so writeReady() runs when the master has room and stops once
    // the queue is empty.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(hasPending());
    return true;
}
