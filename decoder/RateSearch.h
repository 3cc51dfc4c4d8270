#pragma once
// TRateSearch: finds the decoder's link rate: three pings per rate, a ping every fourth 50 ms tick,
// 57600 bit/s down to 1200; or only the one rate given. The window's connection manager and the
// command line both run it; the owner ticks it every 50 ms and tells it of valid ping answers.
//
// On a local port that is the whole schedule. A network port is first waited for until it is
// connected. Over a network port the far end sets each rate some
// time after it is asked to, and answers come back late; there an answer counts for the rate it was
// received at (as the port tells it), which may be a rate tried before; the pings at a new rate
// wait until the far end acknowledged it (for at most twice the round trip and a second); and
// where the far end does not acknowledge rates, and after the last rate, the search waits a round
// trip for late answers before it moves on.

#include <QObject>

#include <cstdint>

class TComm;

class TRateSearch : public QObject
{
    Q_OBJECT
public:
    // The longest wait for a network port's far end to set a rate, beyond twice the round trip.
    static constexpr int SettleMarginTicks = 20;

    explicit TRateSearch(TComm& comm, QObject* parent = nullptr);

    // Starts at the fastest rate, or tries only the rate of this index (1 1200 .. 7 57600), and
    // sends the first ping at once.
    void start(std::uint8_t address, int onlyBaudIndex = 0);
    // The same, but the first ping leaves on the next tick.
    void prepare(std::uint8_t address, int onlyBaudIndex = 0);
    // Stops without a result and without a signal: the owner gave up the connection.
    void cancel() { m_running = false; }
    void tick();
    // A valid ping answer ends a running search at the rate it was received at, the port set back
    // to that rate where the search had moved on. False when the answer came at a rate the search
    // has not tried (and it goes on).
    bool pingAnswered();

    bool isRunning() const { return m_running; }
    bool found() const { return m_found; }
    // The rate's index in the catalogue's LinkRateNames, also while searching.
    int baudIndex() const { return m_baudIndex; }
    // The rate as a number, 0 while none is found.
    int rate() const;
    // The rates tried so far, fastest first: "57600 to 1200 baud", "19200 baud".
    QString triedRates() const;
    // Ticks until the next ping or rate step; the owner's keep-alive goes on from here.
    int pollTicks() const { return m_pollTicks; }

signals:
    void finished();
    // A new rate is being tried.
    void tryingRate(int baudIndex);

private:
    void stop(bool found);
    void setRate(int baudIndex);
    bool waitsForRate();
    int lateAnswerTicks() const;
    bool tried(int baudIndex) const;

    TComm& m_comm;
    std::uint8_t m_address = 0;
    bool m_running = false;
    bool m_found = false;
    bool m_onlyOne = false;
    int m_firstIndex = 0;
    int m_baudIndex = 0;
    int m_attempts = 0;
    int m_pollTicks = 0;
    // Ticks left to wait for the far end to set the rate; whether the late answers were waited for.
    int m_settleTicks = 0;
    bool m_lateWaited = false;
};
