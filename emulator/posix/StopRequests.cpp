/*
 * Turns stop signals and the end of a piped standard input into stopRequested(), and a newline on
 * that input into lineReceived(). Signal handlers only write the signal number to a shared pipe
 * whose read end the event loop watches, so the work happens outside the handler. Nothing is
 * reported before start().
 */
#include "emulator/StopRequests.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::array StopSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr int StdinChunk = 256;

// The handler only writes the signal's number to this pipe; the event loop reads it.
int g_signalPipe[2] = {-1, -1};

void onStopSignal(int signal)
{
    // The write may change errno, which the interrupted code may still be reading, so it is
    // restored before returning.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &number, 1);
    errno = savedErrno;
}

bool isPipe(int fd)
{
    struct stat info
    {
    };
    return ::fstat(fd, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

} // namespace

struct TStopRequests::TPlatform
{
    std::unique_ptr<QSocketNotifier> Signals;
    std::unique_ptr<QSocketNotifier> Stdin;
};

TStopRequests::TStopRequests(QObject* parent) : QObject(parent), m_platform(std::make_unique<TPlatform>()) {}

TStopRequests::~TStopRequests() = default;

void TStopRequests::start()
{
    // The pipe is global and made once, so a second start() reuses it; it is non-blocking, so the
    // handler never waits on a full pipe.
    if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_signalPipe[0] = g_signalPipe[1] = -1;
    if (g_signalPipe[0] >= 0) {
        struct sigaction action
        {
        };
        action.sa_handler = onStopSignal;
        // SA_RESTART makes system calls that the signal interrupts resume rather than fail with
        // EINTR.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (int signal : StopSignals)
            sigaction(signal, &action, nullptr);
        m_platform->Signals = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
        connect(m_platform->Signals.get(), &QSocketNotifier::activated, this, [this] {
            unsigned char number = 0;
            if (::read(g_signalPipe[0], &number, 1) == 1)
                emit stopRequested("stop signal " + QByteArray::number(number));
        });
    }
    // The tool may close its end of our standard output; a write there must not kill us.
    std::signal(SIGPIPE, SIG_IGN);

    // Only a pipe or socket input is watched; any other input gives no stdin stop.
    if (!isPipe(STDIN_FILENO))
        return;
    m_platform->Stdin = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    connect(m_platform->Stdin.get(), &QSocketNotifier::activated, this, [this] {
        char buffer[StdinChunk];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            // Disabled because a closed input stays readable and would otherwise fire again on
            // each pass of the event loop.
            m_platform->Stdin->setEnabled(false);
            emit stopRequested("stdin closed");
        } else if (n > 0 && std::memchr(buffer, '\n', std::size_t(n))) {
            emit lineReceived();
        }
    });
}
