/*
 * Runs the emulator as a child process and reads it in two phases. `start` waits for the first
 * line on standard output, which it takes as the port path. It then switches reading to standard
 * error, where every later line is trace. `collect` splits buffered standard error into whole
 * lines, keeping an unfinished tail for the next call. The trace accessors, `waitForFinished` and
 * `stop` all call `collect` first, so the lines they use are current.
 */
#include "support/EmulatorProcess.h"

#include <QDeadlineTimer>

namespace {

constexpr const char* TraceOption = "--trace";
constexpr const char* RequestPrefix = "rx ";

} // namespace

EmulatorProcess::~EmulatorProcess()
{
    stop();
}

bool EmulatorProcess::start(const QStringList& options, int timeoutMs)
{
    // A restart stops any earlier run and empties its path, error and trace, so each start begins
    // clean.
    stop();
    m_path.clear();
    m_error.clear();
    m_partial.clear();
    m_trace.clear();

    QStringList arguments = options;
    if (!arguments.contains(QLatin1String(TraceOption)))
        arguments << QLatin1String(TraceOption);
    m_process.setProgram(QStringLiteral(TOLVANE_EMULATOR_PATH));
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
    m_process.start();

    // One deadline covers both the launch and the wait for the path line.
    const QDeadlineTimer deadline(timeoutMs);
    if (!m_process.waitForStarted(int(deadline.remainingTime()))) {
        m_error = QStringLiteral("emulator did not start: %1").arg(m_process.errorString());
        return false;
    }
    // Waits until a whole line is buffered, the process has exited, or the deadline has passed.
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired() ||
            !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            break;
        }
    }
    if (!m_process.canReadLine()) {
        collect();
        m_error = QStringLiteral("emulator gave no port path (exit code %1): %2")
                      .arg(m_process.exitCode())
                      .arg(m_trace.join(QLatin1Char('\n')));
        stop();
        return false;
    }
    // Only the first line is the path. An empty line makes `start` return false with an empty
    // error text.
    m_path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    // From here on only its standard error (the trace) carries news.
    m_process.setReadChannel(QProcess::StandardError);
    return !m_path.isEmpty();
}

void EmulatorProcess::collect()
{
    // Takes what the pipe holds now even when no event loop has run since.
    if (m_process.state() == QProcess::Running) {
        // A zero timeout polls without blocking, pulling in whatever the pipe holds until nothing
        // more is ready.
        while (m_process.waitForReadyRead(0)) {
        }
    }
    m_partial += m_process.readAllStandardError();
    qsizetype end;
    // A trailing piece without a newline stays in `m_partial` until its end arrives.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_trace << QString::fromLocal8Bit(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
}

QStringList EmulatorProcess::traceLines()
{
    collect();
    return m_trace;
}

QStringList EmulatorProcess::traceLines(const QString& prefix)
{
    collect();
    QStringList lines;
    for (const QString& line : m_trace) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

QStringList EmulatorProcess::requestLog()
{
    QStringList requests;
    for (const QString& line : traceLines(QLatin1String(RequestPrefix)))
        requests << line.mid(int(qstrlen(RequestPrefix)));
    return requests;
}

void EmulatorProcess::releaseHeld()
{
    m_process.write("\n");
    // Blocks until the newline is written or `StopTimeoutMs` passes.
    m_process.waitForBytesWritten(StopTimeoutMs);
}

bool EmulatorProcess::waitForFinished(int timeoutMs)
{
    // A process that has already exited is not waited on, because `QProcess::waitForFinished`
    // returns false when nothing is running.
    const bool finished = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    collect();
    return finished;
}

void EmulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closing its input first lets it end by itself; it is killed only if it is still running
    // after `StopTimeoutMs`.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(StopTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(StopTimeoutMs);
    }
    collect();
}
