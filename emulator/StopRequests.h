#pragma once
// What ends the emulator from outside, delivered on the event loop: a stop request from the system
// (a signal on POSIX, Ctrl-C or a closed console on Windows) and, when standard input is a pipe, the
// end of that pipe, so the emulator ends with the program that started it. A terminal, a file or
// the null device on standard input is not read. A line on that pipe is passed on.

#include <QByteArray>
#include <QObject>

#include <memory>

class TStopRequests : public QObject
{
    Q_OBJECT
public:
    explicit TStopRequests(QObject* parent = nullptr);
    ~TStopRequests() override;

    // Starts listening; call once, before the event loop runs. A request that comes earlier
    // still arrives once it runs.
    void start();

signals:
    // why: the emulator's trace line for it ("stop signal 15", "stdin closed").
    void stopRequested(const QByteArray& why);
    // A line arrived on standard input (a pipe).
    void lineReceived();

private:
    struct TPlatform;
    std::unique_ptr<TPlatform> m_platform;
};
