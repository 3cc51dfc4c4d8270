#include "link/TickTimer.h"

#include <algorithm>

TTickTimer::TTickTimer(int tickMs, std::function<void()> tick, std::function<int()> idleTicks,
                       QObject* parent)
    : QObject(parent), m_tickMs(tickMs), m_tick(std::move(tick)), m_idleTicks(std::move(idleTicks))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TTickTimer::wake);
}

void TTickTimer::setEnabled(bool on)
{
    m_timer.stop();
    m_enabled = on;
    if (!on)
        return;
    // The first tick falls due one tick from now, as a plain timer's does.
    m_clock.start();
    m_ticksRun = 0;
    wake();
}

qint64 TTickTimer::dueTicks() const
{
    return m_clock.elapsed() / m_tickMs - m_ticksRun;
}

void TTickTimer::wake()
{
    // A handler that wakes the timer from inside a tick is covered by the run under way.
    if (!m_enabled || m_running)
        return;
    m_running = true;
    const qint64 due = dueTicks();
    // Ticks missed beyond the one with work (a busy machine woke us late) are dropped, as a plain
    // timer drops them, rather than run in a burst.
    const qint64 run = std::min(due, m_ticksPromised);
    for (qint64 i = 0; i < run; ++i) {
        ++m_ticksRun;
        m_tick();
    }
    m_ticksRun += due - run;
    m_running = false;
    const int idle = m_idleTicks();
    if (idle == NoWork) {
        m_ticksPromised = 0;
        m_timer.stop();
        return;
    }
    m_ticksPromised = idle + 1;
    const qint64 nextTick = m_ticksRun + m_ticksPromised;
    m_timer.start(int(std::max<qint64>(0, nextTick * m_tickMs - m_clock.elapsed())));
}
