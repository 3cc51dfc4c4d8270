// Soak run of the tool's window on a pseudo-terminal: a feeder thread writes random bytes with valid
// frames in between, first at the line's real speed (57600 bit/s), then as fast as the pseudo-terminal
// takes them. Every valid frame makes the window log a line, so the log tells how many were decoded;
// all of them must be. Prints the resident set at start, at the change of speed and at the end, the
// CPU time of the window's thread, and the counts.
//
//   tolvane-soak [SECONDS]      half the time at each speed, default 60

#include "decoder/MessageCatalogue.h"
#include "dialogs/AppDialogs.h"
#include "link/DeviceLink.h"
#include "link/FrameCodec.h"
#include "main_window/MainForm.h"
#include "main_window/WindowCatalogue.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace Catalogue;

constexpr int DefaultSeconds = 60;
constexpr double LineBytesPerSecond = 57600 / 10.0; // 8 data bits, start and stop bit
constexpr int PaceMs = 10;
constexpr int MaxNoiseLength = 200;
// Segments written at once when unpaced: a write of a few KiB fills the pseudo-terminal's buffer.
constexpr int UnpacedBatch = 32;
constexpr int DrainTimeoutMs = 60000;
constexpr int DrainSettleMs = 500;
constexpr int DialogCloseMs = 200;
constexpr int CheckMs = 50;

struct ValidFrame
{
    QByteArray frame;
    const char* logged;
};

// Replies that each make the window log a line of their own.
const std::array<ValidFrame, 6>& validFrames()
{
    static const std::array<ValidFrame, 6> frames = {{
        {BuildReplyFrame(RPL_ANTENNAS_WRITTEN, 0x01, 0x51, 0, {}), Texts::AntennasWritten},
        {BuildReplyFrame(RPL_RADIO_WRITTEN, 0x01, 0x51, 0, {}), Texts::RadioWritten},
        {BuildReplyFrame(RPL_LIMIT_WRITTEN, 0x01, 0x51, 0, {}), Texts::LimitWritten},
        {BuildReplyFrame(RPL_DEFAULTS_DONE, 0x01, 0x51, 0, QByteArray(1, char(DEFAULTS_RADIO))),
         Texts::RadioDefaultsDone},
        {BuildReplyFrame(RPL_DEFAULTS_DONE, 0x01, 0x51, 0, QByteArray(1, char(DEFAULTS_ANTENNAS))),
         Texts::AntennaDefaultsDone},
        {BuildReplyFrame(RPL_DEFAULTS_DONE, 0x01, 0x51, 0, QByteArray(1, char(DEFAULTS_LIMITS))),
         Texts::LimitDefaultsDone},
    }};
    return frames;
}

double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Bytes written into the pseudo-terminal that the tool has not read yet.
int pendingBytes(int slave)
{
    int count = 0;
    return ::ioctl(slave, FIONREAD, &count) == 0 ? count : 0;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Writes the stream into the master side of the pseudo-terminal and reads and drops what the tool sends.
class Feeder
{
public:
    explicit Feeder(int master) : m_master(master) {}

    // Paced: at most LineBytesPerSecond; unpaced: as fast as the pseudo-terminal takes the bytes.
    void run(double seconds, bool paced)
    {
        std::mt19937 random(paced ? 1 : 2);
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::duration<double>(seconds);
        QByteArray pending;
        double written = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (pending.isEmpty())
                pending = nextBatch(random, paced ? 1 : UnpacedBatch);
            qsizetype allowed = pending.size();
            if (paced) {
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                allowed = std::min<qsizetype>(allowed, qsizetype(elapsed * LineBytesPerSecond - written));
                if (allowed <= 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(PaceMs));
                    continue;
                }
            }
            const qsizetype done = writeSome(pending.left(allowed));
            written += double(done);
            pending.remove(0, done);
            if (pending.isEmpty())
                countBatch();
        }
        // The last segment is finished, so that its frame counts.
        while (!pending.isEmpty())
            pending.remove(0, writeSome(pending));
        countBatch();
    }

    long long framesSent() const { return m_framesSent; }
    long long noiseBytes() const { return m_noiseBytes; }

private:
    // Segments of noise, each followed by a valid frame; counted once written whole.
    QByteArray nextBatch(std::mt19937& random, int segments)
    {
        std::uniform_int_distribution<int> length(0, MaxNoiseLength);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<int> pick(0, int(validFrames().size()) - 1);
        QByteArray batch;
        for (int segment = 0; segment < segments; ++segment) {
            const int noise = length(random);
            for (int i = 0; i < noise; ++i)
                batch.append(char(byte(random)));
            m_batchNoise += noise;
            // The carriage return ends the noise's last line, so the frame starts a line of its own.
            batch.append('\r');
            batch.append(validFrames()[pick(random)].frame);
        }
        m_batchFrames = segments;
        return batch;
    }

    void countBatch()
    {
        m_framesSent += m_batchFrames;
        m_noiseBytes += m_batchNoise;
        m_batchFrames = 0;
        m_batchNoise = 0;
    }

    // Writes what the pseudo-terminal takes within a moment; drains the tool's requests meanwhile.
    qsizetype writeSome(const QByteArray& bytes)
    {
        pollfd entry{m_master, POLLOUT | POLLIN, 0};
        if (::poll(&entry, 1, PaceMs) <= 0)
            return 0;
        if (entry.revents & POLLIN) {
            char sink[4096];
            while (::read(m_master, sink, sizeof sink) > 0) {
            }
        }
        if (!(entry.revents & POLLOUT))
            return 0;
        const ssize_t done = ::write(m_master, bytes.constData(), size_t(bytes.size()));
        return done > 0 ? done : 0;
    }

    int m_master;
    long long m_framesSent = 0;
    long long m_noiseBytes = 0;
    long long m_batchFrames = 0;
    long long m_batchNoise = 0;
};

// Runs the event loop until done() or the time is up. The loop sleeps between events: the CPU time
// measured is the window's, not this wait's.
bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(CheckMs);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : DefaultSeconds;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: tolvane-soak [SECONDS]\n");
        return 2;
    }

    int master = -1;
    int slave = -1;
    char path[256] = {};
    if (::openpty(&master, &slave, path, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    const QString port = QString::fromLocal8Bit(path);

    TfmMain window(TComm::createDefault({port}));
    TAppDialogs dialogs(&window);
    window.setDialogs(&dialogs);
    window.show();
    // Noise that decodes as a notice opens a modal dialog; the operator closes it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(DialogCloseMs);

    auto* list = window.findChild<QListWidget*>(QStringLiteral("CommListBox"));
    if (!waitFor([&] { return !list->findItems(port, Qt::MatchExactly).isEmpty(); }, 5000)) {
        std::fprintf(stderr, "the pseudo-terminal %s was not listed\n", path);
        return 1;
    }
    list->setCurrentItem(list->findItems(port, Qt::MatchExactly).first());
    window.CommListBoxClick();
    if (!window.comm().isPortOpen()) {
        std::fprintf(stderr, "the tool did not open %s\n", path);
        return 1;
    }
    waitFor([] { return false; }, 500);

    const double startRss = residentMB();
    std::printf("resident at start: %.1f MB\n", startRss);
    std::fflush(stdout);

    Feeder feeder(master);
    const double half = seconds / 2.0;
    struct Phase
    {
        const char* name;
        bool paced;
        double cpu = 0;
        double wall = 0;
        long long frames = 0;
        long long noise = 0;
        double rss = 0;
    };
    std::array<Phase, 2> phases = {{{"at 57600 bit/s", true}, {"as fast as the pty takes", false}}};
    for (Phase& phase : phases) {
        const long long framesBefore = feeder.framesSent();
        const long long noiseBefore = feeder.noiseBytes();
        std::atomic<bool> finished = false;
        std::thread writer([&] {
            feeder.run(half, phase.paced);
            finished = true;
        });
        QElapsedTimer wall;
        wall.start();
        const double cpu = threadCpuSeconds();
        waitFor([&] { return finished.load(); }, int(half * 1000) + 60000);
        writer.join();
        phase.cpu = threadCpuSeconds() - cpu;
        phase.wall = wall.elapsed() / 1000.0;
        phase.frames = feeder.framesSent() - framesBefore;
        phase.noise = feeder.noiseBytes() - noiseBefore;
        phase.rss = residentMB();
    }

    // What is still in the pseudo-terminal is read before the log is counted; counting copies the
    // whole log, so the resident set is taken first.
    waitFor([&] { return pendingBytes(slave) == 0; }, DrainTimeoutMs);
    waitFor([] { return false; }, DrainSettleMs);
    const double endRss = residentMB();
    const QStringList log = window.logLines();
    QSet<QString> validTexts;
    for (const ValidFrame& frame : validFrames())
        validTexts.insert(QString::fromLatin1(frame.logged));
    long long decoded = 0;
    for (const QString& line : log) {
        if (validTexts.contains(line))
            ++decoded;
    }
    const long long sent = phases[0].frames + phases[1].frames;

    for (const Phase& phase : phases)
        std::printf("%-26s %6.1f s  %9lld frames  %11lld noise bytes  window thread CPU %5.1f s (%3.0f%%)"
                    "  resident %.1f MB\n",
                    phase.name, phase.wall, phase.frames, phase.noise, phase.cpu,
                    100 * phase.cpu / phase.wall, phase.rss);
    std::printf("resident at end: %.1f MB (start %.1f MB)\n", endRss, startRss);
    std::printf("log lines: %lld\n", static_cast<long long>(log.size()));
    std::printf("valid frames decoded: %lld of %lld\n", decoded, sent);
    ::close(master);
    ::close(slave);
    return decoded == sent ? 0 : 1;
}
