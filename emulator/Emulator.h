#pragma once
// The emulator's main loop: bytes from the tool become request lines for the decoder model, its
// replies and live traffic go back through a queue that applies the fault options.

#include "emulator/DecoderModel.h"
#include "emulator/EmulatorLine.h"
#include "emulator/EmulatorOptions.h"

#include <QByteArray>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

class TStopRequests;

class TEmulator : public QObject
{
    Q_OBJECT
public:
    using TClock = std::chrono::steady_clock;

    // Far above the longest request (write antennas, 33 characters): a longer line is noise.
    static constexpr int MaxRequestLine = 256;
    // Frames are dropped rather than queued once this much waits for the tool to read.
    static constexpr qint64 MaxPendingBytes = 64 * 1024;
    static constexpr int SplitGapMs = 1;

    TEmulator(const TEmulatorOptions& options, TDecoderModel& model, TEmulatorLine& line);

    // Runs until a stop request, a failed line or the hang-up fault. Returns the exit code.
    int run(TStopRequests& stops);

private:
    struct TOutgoing
    {
        TClock::time_point Due;
        QByteArray Bytes;
        std::uint8_t Command = 0;
        int Offset = 0;
    };

    void receive(const QByteArray& bytes, TClock::time_point now);
    void handleLine(const QByteArray& line, TClock::time_point now);
    // Sends the confirmations held back by --hold-after-writes.
    void releaseHeld();
    void queueFrames(const QList<QByteArray>& frames, TClock::time_point due);
    // Hands the frames that are due to the line.
    void sendDue(TClock::time_point now);
    // Does what is due now and sets the timer for what comes next.
    void step();
    void finish(int code);
    bool chance(int percent);
    void saveIfChanged();
    void trace(const QByteArray& line) const;

    const TEmulatorOptions& m_options;
    TDecoderModel& m_model;
    TEmulatorLine& m_line;
    std::mt19937 m_random;
    std::deque<TOutgoing> m_queue;
    QList<QByteArray> m_held;
    QByteArray m_request;
    bool m_requestOverflow = false;
    bool m_silent = false;
    bool m_hangingUp = false;
    int m_writesAnswered = 0;
    int m_requestsHeard = 0;
    int m_bandDataSent = 0;
    TClock::time_point m_nextLive;
    std::optional<TClock::time_point> m_silentAt;
    std::optional<TClock::time_point> m_hangupAt;
    QTimer m_wake;
    QEventLoop m_loop;
};

// The whole program: options, state file, line, loop. Returns the exit code.
int EmulatorMain(int argc, char* argv[]);
