#pragma once
// TTickTimer: a 50 ms tick that wakes the process only when a tick has work. The owner's tick
// handler keeps counting single ticks (the tests call it directly); the owner tells, through
// idleTicks, how many ticks from now will certainly do nothing, and those are run together when the
// timer next wakes, so every count keeps the schedule of a plain 50 ms timer.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class TTickTimer : public QObject
{
    Q_OBJECT
public:
    // No work in sight: the timer sleeps until the next wake().
    static constexpr int NoWork = -1;

    TTickTimer(int tickMs, std::function<void()> tick, std::function<int()> idleTicks,
               QObject* parent = nullptr);

    // Stopped, the timer never runs the handler; tests stop it and tick by hand.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Runs the ticks that fell due since the last run, then sleeps until the next tick with work.
    // Called before and after anything that changes the owner's counts or brings work, so the
    // ticks before the change see the state before it.
    void wake();
    // The ticks the timer sleeps through until its next wake-up, the one with work included; 0 while
    // it sleeps until woken.
    int scheduledTicks() const { return m_timer.isActive() ? int(m_ticksPromised) : 0; }

    // wake() for the length of a scope: on entry and on exit.
    class TWake
    {
    public:
        explicit TWake(TTickTimer& timer) : m_timer(timer) { m_timer.wake(); }
        ~TWake() { m_timer.wake(); }
        TWake(const TWake&) = delete;
        TWake& operator=(const TWake&) = delete;

    private:
        TTickTimer& m_timer;
    };

private:
    qint64 dueTicks() const;

    const int m_tickMs;
    std::function<void()> m_tick;
    std::function<int()> m_idleTicks;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_ticksRun = 0;
    // Ticks the last schedule allowed for: the idle ones and the one with work.
    qint64 m_ticksPromised = 0;
    bool m_enabled = false;
    bool m_running = false;
};
