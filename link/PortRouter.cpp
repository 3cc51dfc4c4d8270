/*
 * Forwards each TSerialPort call to the one of its two owned ports that m_active points to.
 * setPortName is the only place that switches between them. Both ports' signals are relayed from
 * construction on, so signals from the port not in use also reach the link.
 */
#include "link/PortRouter.h"

#include "link/NetworkPortName.h"

// m_active starts at the local port, so calls made before any setPortName go there. Both ports
// must be non-null, since relay dereferences them.
TPortRouter::TPortRouter(std::unique_ptr<TSerialPort> local, std::unique_ptr<TSerialPort> network,
                         QObject* parent)
    : TSerialPort(parent), m_local(std::move(local)), m_network(std::move(network)), m_active(m_local.get())
{
    relay(*m_local);
    relay(*m_network);
}

// Disconnects first, because the ports are destroyed after this body runs, and anything they emit
// then must not reach a router that is being torn down.
TPortRouter::~TPortRouter()
{
    m_local->disconnect(this);
    m_network->disconnect(this);
}

void TPortRouter::relay(TSerialPort& port)
{
    // Signal-to-signal connections: each signal is re-emitted by the router unchanged.
    connect(&port, &TSerialPort::dataArrived, this, &TSerialPort::dataArrived);
    connect(&port, &TSerialPort::deviceLost, this, &TSerialPort::deviceLost);
    connect(&port, &TSerialPort::openFailed, this, &TSerialPort::openFailed);
    connect(&port, &TSerialPort::ready, this, &TSerialPort::ready);
}

void TPortRouter::setPortName(const QString& name)
{
    // The port is chosen from the name before trimming (IsNetworkPortName trims for itself), and
    // the chosen port is given the trimmed name.
    TSerialPort* next = IsNetworkPortName(name) ? m_network.get() : m_local.get();
    // The old port is closed only when the kind changes; a rename within the same kind is left to
    // that port's own setPortName.
    if (next != m_active)
        m_active->close();
    m_active = next;
    m_active->setPortName(name.trimmed());
}

bool TPortRouter::setBaudRate(qint32 rate)
{
    // Both keep the rate, so the one chosen next opens at it.
    (m_active == m_local.get() ? m_network : m_local)->setBaudRate(rate);
    return m_active->setBaudRate(rate);
}

bool TPortRouter::open()
{
    return m_active->open();
}

bool TPortRouter::close()
{
    return m_active->close();
}

bool TPortRouter::isOpen() const
{
    return m_active->isOpen();
}

qint64 TPortRouter::write(const QByteArray& data)
{
    return m_active->write(data);
}

qint64 TPortRouter::bytesAvailable() const
{
    return m_active->bytesAvailable();
}

QByteArray TPortRouter::read(qint64 maxSize)
{
    return m_active->read(maxSize);
}

QString TPortRouter::errorString() const
{
    return m_active->errorString();
}

TOpenFailure TPortRouter::openFailure() const
{
    return m_active->openFailure();
}

bool TPortRouter::setsRate() const
{
    return m_active->setsRate();
}

bool TPortRouter::isReady() const
{
    return m_active->isReady();
}

qint32 TPortRouter::receivedRate() const
{
    return m_active->receivedRate();
}

bool TPortRouter::rateSettled() const
{
    return m_active->rateSettled();
}

int TPortRouter::roundTripMs() const
{
    return m_active->roundTripMs();
}
