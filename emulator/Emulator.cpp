/*
 * Runs the decoder emulator as a process. EmulatorMain parses options, loads or creates the state
 * file, opens a line (TCP when asked, otherwise a pseudo-terminal), prints its port name and runs
 * a TEmulator until stopped. TEmulator gathers printable bytes into request lines ended by
 * carriage return, hands each to the TDecoderModel and queues the reply frames with a due time;
 * step() sends what is due, adds live traffic once per LiveStepMs and re-arms a single-shot timer
 * for the next moment anything is due. Options inject faults: delays, dropped or garbled frames,
 * byte-by-byte sending, held replies, silence and hangup.
 */
#include "emulator/Emulator.h"

#include "emulator/StateFile.h"
#include "emulator/StopRequests.h"
#include "emulator/TcpLine.h"
#include "link/FrameCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#ifndef Q_OS_WIN
#include "emulator/posix/PtyDevice.h"
#endif

#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono;

constexpr const char* ProgramName = "tolvane-emulator";
constexpr int ExitStopped = 0;
constexpr int ExitNoLine = 1;
constexpr char CarriageReturn = '\r';
constexpr char FirstPrintable = ' ';
constexpr char LastPrintable = '~';
constexpr int PercentRange = 100;
constexpr int MaxByte = 255;

// Always two upper-case digits: 10 gives "0A".
QByteArray hex(std::uint8_t value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

void printError(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName, message.toLocal8Bit().constData());
}

// Command code of an outgoing reply frame, for the trace.
std::uint8_t replyCommand(const QByteArray& frame)
{
    // A reply frame starts "[T" followed by the command, so characters 2 and 3 hold it; shorter
    // frames give 0.
    return frame.size() > 3 ? HexPairToByte(frame[2], frame[3]) : 0;
}

TEmulator::TClock::time_point after(TEmulator::TClock::time_point start, double seconds)
{
    // Fractional seconds become clock ticks, so 1.5 gives start plus 1500 ms.
    return start + duration_cast<TEmulator::TClock::duration>(duration<double>(seconds));
}

bool isWrite(std::uint8_t command)
{
    return command == Catalogue::CMD_WRITE_RADIO || command == Catalogue::CMD_WRITE_ANTENNAS ||
           command == Catalogue::CMD_WRITE_LIMIT;
}

// A stale link from an earlier run is replaced; any other file there is left alone.
QString makeLink(const QString& linkPath, const QString& target)
{
    const QFileInfo info(linkPath);
    // Only a symbolic link is removed; a regular file of that name stops the start with an error.
    if (info.isSymLink())
        QFile::remove(linkPath);
    else if (info.exists())
        return QStringLiteral("cannot link %1: a file of that name exists and is not a link").arg(linkPath);
    QFile file(target);
    if (!file.link(linkPath))
        return QStringLiteral("cannot link %1: %2").arg(linkPath, file.errorString());
    return {};
}

void removeLink(const QString& linkPath, const QString& target)
{
    // Removed only while it still points at this run's port, so a link taken over by another run
    // stays.
    if (QFileInfo(linkPath).isSymLink() && QFileInfo(linkPath).symLinkTarget() == target)
        QFile::remove(linkPath);
}

std::unique_ptr<TEmulatorLine> makeLine(const TEmulatorOptions& options, QString& error)
{
    // TCP works on every system; without it a pseudo-terminal is needed, which Windows lacks.
    if (options.Tcp)
        return std::make_unique<TTcpLine>(options.Tcp->Address, options.Tcp->Port,
                                          TTcpLine::TTls{options.TlsCert, options.TlsKey, options.TlsCa});
#ifdef Q_OS_WIN
    error = QStringLiteral("this system has no pseudo-terminals: serve over TCP with --tcp 127.0.0.1:PORT");
    return nullptr;
#else
    Q_UNUSED(error);
    return std::make_unique<TPtyDevice>();
#endif
}

} // namespace

// A fixed seed makes drops and garbling repeat from run to run.
TEmulator::TEmulator(const TEmulatorOptions& options, TDecoderModel& model, TEmulatorLine& line)
    : m_options(options), m_model(model), m_line(line),
      m_random(options.Seed ? *options.Seed : std::random_device{}())
{
    // Single-shot: each step() arms it again for the next due moment.
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &TEmulator::step);
    // step() runs right after reading, so replies with no delay go out at once.
    connect(&m_line, &TEmulatorLine::received, this, [this](const QByteArray& bytes) {
        receive(bytes, TClock::now());
        step();
    });
    connect(&m_line, &TEmulatorLine::failed, this, [this](const QString& error) {
        printError(error);
        finish(ExitNoLine);
    });
}

void TEmulator::trace(const QByteArray& line) const
{
    if (m_options.Trace)
        std::fprintf(stderr, "%s\n", line.constData());
}

bool TEmulator::chance(int percent)
{
    // 0 or less never fires; the draw is 0..99, so 30 is true for draws 0 to 29 and 100 or more
    // always fires.
    if (percent <= 0)
        return false;
    return std::uniform_int_distribution<int>(0, PercentRange - 1)(m_random) < percent;
}

void TEmulator::saveIfChanged()
{
    // The flag is taken first, so it is cleared even when no state path is set.
    if (!m_model.takeConfigChanged() || m_options.StatePath.isEmpty())
        return;
    const QString error = SaveStateFile(m_options.StatePath, m_model.config());
    if (!error.isEmpty())
        printError(error);
}

void TEmulator::receive(const QByteArray& bytes, TClock::time_point now)
{
    // Line feeds, control and non-ASCII bytes are dropped. A line that grows past MaxRequestLine
    // is emptied and ignored up to the next carriage return, where it is skipped.
    for (char byte : bytes) {
        if (byte == CarriageReturn) {
            if (!m_requestOverflow)
                handleLine(m_request, now);
            else
                trace("skip overlong");
            m_request.clear();
            m_requestOverflow = false;
        } else if (byte >= FirstPrintable && byte <= LastPrintable && !m_requestOverflow) {
            m_request.append(byte);
            if (m_request.size() > MaxRequestLine) {
                m_requestOverflow = true;
                m_request.clear();
            }
        }
    }
}

void TEmulator::handleLine(const QByteArray& line, TClock::time_point now)
{
    // Checked in this order: hangup, silence, line rate, hangup count, then the model.
    if (m_hangingUp)
        return;
    if (m_silent) {
        trace("skip silent");
        return;
    }
    // A pseudo-terminal passes bytes at any rate; a real decoder at another rate hears only noise.
    const std::optional<int> rate = m_line.lineRate();
    if (rate && *rate != m_options.Rate) {
        trace("skip rate " + QByteArray::number(*rate));
        return;
    }
    // Only lines that parse as requests are counted, and the one that reaches the count is not
    // answered; the next step() closes the line.
    if (m_options.HangupAtRequest && ParseRequest(line) && ++m_requestsHeard >= *m_options.HangupAtRequest) {
        m_hangingUp = true;
        return;
    }
    const TDecoderModel::TResult result = m_model.handleRequest(line);
    switch (result.Verdict) {
    case TDecoderModel::TVerdict::NotARequest:
        trace("skip noise");
        break;
    case TDecoderModel::TVerdict::NotForUs:
        trace("skip other " + hex(result.Command));
        break;
    case TDecoderModel::TVerdict::Ignored:
        trace("rx " + hex(result.Command) + " ignored");
        break;
    case TDecoderModel::TVerdict::Answered:
        trace("rx " + hex(result.Command));
        break;
    }
    const bool write = result.Verdict == TDecoderModel::TVerdict::Answered && isWrite(result.Command);
    // m_writesAnswered counts earlier writes, so with HoldAfterWrites 2 the first two writes are
    // answered and the third's replies are held until TStopRequests reports a line.
    if (write && m_options.HoldAfterWrites && m_writesAnswered >= *m_options.HoldAfterWrites) {
        trace("hold " + hex(result.Command));
        m_held += result.Replies;
    } else {
        queueFrames(result.Replies, now + milliseconds(m_options.DelayMs));
    }
    // Saved even when the confirmation is held, so the state file already holds the written
    // values.
    saveIfChanged();
    if (write)
        ++m_writesAnswered;
    // The queue is not cleared here: replies to this write still go out, and later lines are
    // skipped as silent.
    if (write && m_options.SilentAfterWrites && m_writesAnswered >= *m_options.SilentAfterWrites) {
        trace("silent");
        m_silent = true;
    }
}

void TEmulator::releaseHeld()
{
    // Held replies stay held once silence or hangup has begun.
    if (m_held.isEmpty() || m_silent || m_hangingUp)
        return;
    trace("release");
    // std::exchange empties m_held; the frames are due at once and step() sends them.
    queueFrames(std::exchange(m_held, {}), TClock::now());
    step();
}

void TEmulator::queueFrames(const QList<QByteArray>& frames, TClock::time_point due)
{
    for (const QByteArray& frame : frames) {
        const std::uint8_t command = replyCommand(frame);
        // A line whose unread bytes exceed MaxPendingBytes loses the new frame instead of queueing
        // it.
        if (m_line.pendingSize() > MaxPendingBytes) {
            trace("drop " + hex(command) + " full");
            continue;
        }
        // First in, first out: a later frame never overtakes one that is late.
        if (!m_queue.empty())
            due = std::max(due, m_queue.back().Due);
        // Offset 0 marks a frame whose first byte has not yet been sent.
        m_queue.push_back({due, frame, command, 0});
    }
}

void TEmulator::sendDue(TClock::time_point now)
{
    while (!m_queue.empty() && m_queue.front().Due <= now) {
        TOutgoing& item = m_queue.front();
        // Drop, garble and the band-data count are decided once per frame, at its first byte;
        // later split pieces skip them.
        if (item.Offset == 0) {
            if (chance(m_options.DropPercent)) {
                trace("drop " + hex(item.Command));
                m_queue.pop_front();
                continue;
            }
            for (char& byte : item.Bytes) {
                // Never the same value again, so a garbled byte is always a changed byte.
                if (chance(m_options.GarblePercent))
                    byte = static_cast<char>(byte ^ std::uniform_int_distribution<int>(1, MaxByte)(m_random));
            }
            trace("tx " + hex(item.Command));
            // Counts only band-data frames that were not dropped; silence follows the Nth one.
            if (item.Command == Catalogue::RPL_BAND_DATA && m_options.SilentAfterBandData &&
                ++m_bandDataSent >= *m_options.SilentAfterBandData) {
                // The frame being sent still goes out whole; nothing after it.
                trace("silent");
                m_silent = true;
                // Everything behind the front frame is discarded.
                m_queue.erase(m_queue.begin() + 1, m_queue.end());
            }
        }
        // With splitting, a 10-byte frame goes out as nine single bytes SplitGapMs apart and then
        // the last byte; break keeps later frames behind it.
        if (m_options.Split && item.Offset + 1 < item.Bytes.size()) {
            m_line.send(item.Bytes.mid(item.Offset, 1));
            ++item.Offset;
            item.Due = now + milliseconds(SplitGapMs);
            break;
        }
        // Sends whatever remains from Offset: the whole frame when not split.
        m_line.send(item.Bytes.mid(item.Offset));
        m_queue.pop_front();
    }
}

int TEmulator::run(TStopRequests& stops)
{
    connect(&stops, &TStopRequests::lineReceived, this, &TEmulator::releaseHeld);
    connect(&stops, &TStopRequests::stopRequested, this, [this](const QByteArray& why) {
        trace(why);
        finish(ExitStopped);
    });
    const TClock::time_point start = TClock::now();
    // The first live traffic comes one period after the start.
    m_nextLive = start + milliseconds(TDecoderModel::LiveStepMs);
    if (m_options.SilentAfterSeconds)
        m_silentAt = after(start, *m_options.SilentAfterSeconds);
    if (m_options.HangupAfterSeconds)
        m_hangupAt = after(start, *m_options.HangupAfterSeconds);
    // The first step runs once the event loop has started.
    QTimer::singleShot(0, this, &TEmulator::step);
    return m_loop.exec();
}

void TEmulator::finish(int code)
{
    // Stopping the timer keeps step() from running again after the exit is requested.
    m_wake.stop();
    m_loop.exit(code);
}

void TEmulator::step()
{
    const TClock::time_point now = TClock::now();
    // Hangup comes before everything else, whether from a request count or from the clock.
    if (m_hangingUp || (m_hangupAt && now >= *m_hangupAt)) {
        trace("hangup");
        m_line.close();
        finish(ExitStopped);
        return;
    }
    if (m_silentAt && now >= *m_silentAt && !m_silent) {
        trace("silent");
        m_silent = true;
        // Queued frames are cleared; held replies stay, and releaseHeld refuses them while silent.
        m_queue.clear();
    }
    if (now >= m_nextLive) {
        // Live traffic waits while the tool has not read what was sent before.
        if (!m_options.QuietLive && !m_silent && !m_line.hasPending()) {
            queueFrames(m_model.liveStep(), now);
            saveIfChanged();
        }
        const milliseconds liveStep(TDecoderModel::LiveStepMs);
        m_nextLive += liveStep;
        // After a stall longer than one period, say 3.5 s, the next live step is set one period
        // from now instead of catching up.
        if (m_nextLive <= now)
            m_nextLive = now + liveStep;
    }
    sendDue(now);

    // Wakes at the earliest of the next live step, the queue's front, the silence time and the
    // hangup time.
    TClock::time_point wake = m_nextLive;
    if (!m_queue.empty())
        wake = std::min(wake, m_queue.front().Due);
    if (m_silentAt && !m_silent)
        wake = std::min(wake, *m_silentAt);
    if (m_hangupAt)
        wake = std::min(wake, *m_hangupAt);
    // Rounded up, so the timer never fires before the moment it waits for.
    const auto wait = std::max(nanoseconds(0), duration_cast<nanoseconds>(wake - now));
    m_wake.start(ceil<milliseconds>(wait));
}

int EmulatorMain(int argc, char* argv[])
{
#ifdef __linux__
    // Second guard besides the end of standard input: a parent that is killed takes us along.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        return ExitStopped;
#endif
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TOptionsResult parsed = ParseEmulatorOptions(arguments);
    if (!parsed.Error.isEmpty()) {
        printError(parsed.Error);
        std::fprintf(stderr, "Try %s --help.\n", ProgramName);
        return ExitUsage;
    }
    const TEmulatorOptions& options = parsed.Options;
    if (options.Help) {
        std::fputs(EmulatorUsage().toLocal8Bit().constData(), stdout);
        return ExitStopped;
    }

    TDecoderModel model(options.Radio, options.Firmware);
    if (!options.StatePath.isEmpty()) {
        // Failed stops the start; Loaded replaces the factory configuration without marking it as
        // changed.
        const TStateLoadResult loaded = LoadStateFile(options.StatePath, model.config());
        if (loaded.Status == TStateLoad::Failed) {
            printError(loaded.Error);
            return ExitUsage;
        }
        if (loaded.Status == TStateLoad::Loaded) {
            model.setConfig(loaded.Config);
        } else {
            // First run: write the factory state now, so a path that cannot be written fails here
            // and not after the first edit.
            const QString error = SaveStateFile(options.StatePath, model.config());
            if (!error.isEmpty()) {
                printError(error);
                return ExitUsage;
            }
        }
    }

    QCoreApplication app(argc, argv);
    TStopRequests stops;
    stops.start();
    QString error;
    // makeLine sets the error only when it returns no line; open() returns an empty string on
    // success.
    const std::unique_ptr<TEmulatorLine> line = makeLine(options, error);
    if (line)
        error = line->open();
    if (!error.isEmpty()) {
        printError(error);
        return ExitNoLine;
    }
    const QString portName = line->portName();
    if (!options.LinkPath.isEmpty()) {
        error = makeLink(options.LinkPath, portName);
        if (!error.isEmpty()) {
            printError(error);
            return ExitUsage;
        }
    }
    // The port name goes to standard output and is flushed at once, so a process reading the pipe
    // gets it before any traffic.
    std::printf("%s\n", QFile::encodeName(portName).constData());
    std::fflush(stdout);

    TEmulator emulator(options, model, *line);
    const int code = emulator.run(stops);
    // Removed after the event loop ends, and only while it still points at this port.
    if (!options.LinkPath.isEmpty())
        removeLink(options.LinkPath, portName);
    return code;
}
