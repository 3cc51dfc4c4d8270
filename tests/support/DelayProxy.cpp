/*
 * A loopback TCP proxy that delays each direction separately. `accept` pairs each incoming client
 * with a new upstream socket to the target port. Two `Direction` objects, one for each way, queue
 * what arrives with a due time on the proxy's shared clock and release it through a single-shot
 * timer. A peer's disconnect is queued like data, so it reaches the other side only after the
 * bytes sent before it.
 */
#include "support/DelayProxy.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <deque>

// One way through the proxy: what `from` sends reaches `to` the delay later. A close on `from`
// closes `to` once what came before it went through.
class DelayProxy::Direction : public QObject
{
public:
    // Parented to `from`, so it is deleted with that socket. The clock is held by reference and
    // belongs to the proxy.
    Direction(QTcpSocket* from, QTcpSocket* to, int delayMs, const QElapsedTimer& clock)
        : QObject(from), m_from(from), m_to(to), m_delayMs(delayMs), m_clock(clock)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Direction::deliver);
        // Everything buffered is taken at once; each read becomes one queued entry.
        connect(from, &QTcpSocket::readyRead, this, [this] { hold(m_from->readAll(), false); });
        connect(from, &QTcpSocket::disconnected, this, [this] { hold({}, true); });
        // Bytes that came before the other side was connected go as soon as it is.
        connect(to, &QTcpSocket::connected, this, &Direction::deliver);
    }

private:
    struct THeld
    {
        qint64 DueMs;
        QByteArray Bytes;
        bool Close;
    };

    void hold(const QByteArray& bytes, bool close)
    {
        // The due time is arrival plus a fixed delay. Entries therefore join in due order, and the
        // front is always the next one due.
        m_held.push_back({m_clock.elapsed() + m_delayMs, bytes, close});
        // A running timer is already set for an earlier entry; restarting it would only postpone
        // that entry.
        if (!m_timer.isActive())
            schedule();
    }

    void schedule()
    {
        // The delay is clamped at zero, so an entry already overdue fires at once.
        if (!m_held.empty())
            m_timer.start(int(std::max<qint64>(0, m_held.front().DueMs - m_clock.elapsed())));
    }

    void deliver()
    {
        // Nothing is written until the other side is connected; its connected signal calls
        // `deliver` again. If a close is next while it is unconnected, it is aborted instead.
        if (!m_to || m_to->state() != QAbstractSocket::ConnectedState) {
            if (!m_held.empty() && m_held.front().Close && m_to)
                m_to->abort();
            return;
        }
        // Sends every entry due by now in one pass, in queue order.
        while (!m_held.empty() && m_held.front().DueMs <= m_clock.elapsed()) {
            const THeld held = m_held.front();
            m_held.pop_front();
            if (held.Close) {
                // A close ends delivery: entries after it are not sent and the timer is not
                // restarted.
                m_to->disconnectFromHost();
                return;
            }
            m_to->write(held.Bytes);
        }
        schedule();
    }

    QPointer<QTcpSocket> m_from;
    QPointer<QTcpSocket> m_to;
    const int m_delayMs;
    const QElapsedTimer& m_clock;
    QTimer m_timer;
    std::deque<THeld> m_held;
};

DelayProxy::DelayProxy(quint16 targetPort, int delayMs) : m_targetPort(targetPort), m_delayMs(delayMs)
{
    m_clock.start();
    connect(&m_server, &QTcpServer::newConnection, this, &DelayProxy::accept);
}

DelayProxy::~DelayProxy() = default;

bool DelayProxy::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

void DelayProxy::accept()
{
    // Loops because one newConnection signal may stand for several pending clients.
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        // The upstream socket is a child of the client, so deleting the client on disconnect also
        // removes the upstream socket and both directions.
        auto* upstream = new QTcpSocket(client);
        // Turning off write coalescing keeps small messages from waiting beyond the fixed delay.
        // The upstream socket gets the same option only once it is connected.
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(upstream, &QTcpSocket::connected, upstream,
                [upstream] { upstream->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
        new Direction(client, upstream, m_delayMs, m_clock);
        new Direction(upstream, client, m_delayMs, m_clock);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        upstream->connectToHost(QHostAddress::LocalHost, m_targetPort);
    }
}
