#pragma once
// TRateSearch: finds the decoder's link rate: three pings per rate, a ping every fourth 50 ms tick,
// 57600 bit/s down to 1200; or only the one rate given. The window's connection manager and the
// command line both run it; the owner ticks it every 50 ms and tells it of valid ping answers.

#include <QObject>

#include <cstdint>

class TComm;

class TRateSearch : public QObject
{
    Q_OBJECT
public:
    explicit TRateSearch(TComm& comm, QObject* parent = nullptr);

    // Starts at the fastest rate, or tries only the rate of this index (1 1200 .. 7 57600), and
    // sends the first ping at once.
    void start(std::uint8_t address, int onlyBaudIndex = 0);
    // The same, but the first ping leaves on the next tick.
    void prepare(std::uint8_t address, int onlyBaudIndex = 0);
    // Stops without a result and without a signal: the owner gave up the connection.
    void cancel() { m_running = false; }
    void tick();
    // A valid ping answer ends a running search at the rate being tried.
    void pingAnswered();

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

    TComm& m_comm;
    std::uint8_t m_address = 0;
    bool m_running = false;
    bool m_found = false;
    bool m_onlyOne = false;
    int m_baudIndex = 0;
    int m_attempts = 0;
    int m_pollTicks = 0;
};
