#pragma once
// What the CLI needs from the system beside the port, as events of the event loop, so that a wait
// blocked there (the wire, a question on the terminal) ends at once: Ctrl+C and the system's stop
// request, and a line typed on standard input. One implementation per system (posix/, win/).

#include <QObject>

#include <memory>

class QSocketNotifier;

// Ctrl+C (SIGINT), SIGTERM and SIGHUP (the terminal closed), or the console's Ctrl+C and Ctrl+Break.
class TSignalWatch : public QObject
{
    Q_OBJECT
public:
    // Catches SIGINT, SIGTERM and SIGHUP for the rest of the run; one watch per process.
    explicit TSignalWatch(QObject* parent = nullptr);
    ~TSignalWatch() override;

    // The last signal caught, 0 before any: for a wait that runs no event loop.
    static int lastSignal();

signals:
    void caught(int signalNumber);

private:
    void readSignals();

    QSocketNotifier* m_notifier = nullptr;
};

// A write past a file-size limit or into a pipe nobody reads then fails with its reason ("File too
// large", "Broken pipe"), which the CLI reports, instead of ending the process without a word.
void ReportWriteFailuresAsErrors();

// True once standard output is a pipe whose reader has gone, or a terminal that hung up: a command
// that prints only now and then learns it without writing.
bool StandardOutputReaderGone();

// One line of standard input, read as it comes; done() when the line or the end of the input has
// come. An input that cannot be read counts as ended.
class TInputLine : public QObject
{
    Q_OBJECT
public:
    explicit TInputLine(QObject* parent = nullptr);

    bool isDone() const { return m_done; }
    // The line without its end, empty at the end of the input.
    QByteArray line() const { return m_line.left(m_line.indexOf('\n')); }

signals:
    void done();

private:
    void finish();

    QByteArray m_line;
    bool m_done = false;
};
