#include "cli/CliSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int SignalsWatched[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int InputChunk = 256;
// [0] is written by the handler, [1] read by the notifier.
int g_pair[2] = {-1, -1};
volatile std::sig_atomic_t g_lastSignal = 0;

void onSignal(int signalNumber)
{
    const int saved = errno;
    g_lastSignal = signalNumber;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Non-blocking: a full pair already holds a signal to report.
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &number, 1);
    errno = saved;
}

} // namespace

TSignalWatch::TSignalWatch(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TSignalWatch::readSignals);

    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: the event loop's own poll is woken by the notifier anyway.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : SignalsWatched)
        ::sigaction(signalNumber, &action, nullptr);
}

TSignalWatch::~TSignalWatch()
{
    if (!m_notifier)
        return;
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : SignalsWatched)
        ::sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

int TSignalWatch::lastSignal()
{
    return g_lastSignal;
}

void TSignalWatch::readSignals()
{
    unsigned char numbers[16];
    const ssize_t count = ::read(g_pair[1], numbers, sizeof numbers);
    for (ssize_t i = 0; i < count; ++i)
        emit caught(numbers[i]);
}

void ReportWriteFailuresAsErrors()
{
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

bool StandardOutputReaderGone()
{
    // No events asked: a pipe without a reader still reports POLLERR, a hung-up terminal POLLHUP.
    pollfd output{STDOUT_FILENO, 0, 0};
    return ::poll(&output, 1, 0) > 0 && (output.revents & (POLLERR | POLLHUP)) != 0;
}

TInputLine::TInputLine(QObject* parent) : QObject(parent)
{
    if (::fcntl(STDIN_FILENO, F_GETFD) < 0) {
        m_done = true;
        return;
    }
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input, &QSocketNotifier::activated, this, [this, input] {
        char chunk[InputChunk];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count > 0)
            m_line.append(chunk, count);
        // The end of the input or a read error ends the line as Enter would.
        if (count <= 0 || m_line.contains('\n')) {
            input->setEnabled(false);
            finish();
        }
    });
}

void TInputLine::finish()
{
    m_done = true;
    emit done();
}
