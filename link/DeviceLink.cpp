#include "link/DeviceLink.h"

#include "link/NetworkPort.h"
#include "link/NetworkPortName.h"
#include "link/PlatformPorts.h"
#include "link/PortIdentity.h"
#include "link/PortRouter.h"
#include "link/SystemPortLister.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <exception>

namespace {

constexpr char CarriageReturn = 13;
// The range of the decoder tool's own receive filter, ends included. 0x1F and 0x7F are no frame
// characters, yet they are kept as that filter keeps them: the line parser reads a stray one as any
// non-digit, so a garbled line is read as it always was, and no frame of the decoder holds them.
constexpr unsigned char FirstKeptByte = 31;
constexpr unsigned char LastKeptByte = 127;

// Link-rate codes 0 to 6.
constexpr std::array<qint32, 7> BaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600};

// A name listed again is told of only when its device is there: a port named on the command line
// stays listed after its device went away. A port the system lists with details is there.
bool isPresent(const TPortInfo& port)
{
    return !port.serialNumber.isEmpty() || !port.vendorId.isEmpty() || QFileInfo::exists(port.name);
}

} // namespace

TComm::TComm(std::unique_ptr<TSerialPort> serial, std::unique_ptr<TPortLister> lister, QObject* parent)
    : QObject(parent), Serial(std::move(serial)), m_lister(std::move(lister)),
      LinkTimer(
          TickMs, [this] { LinkTick(); }, [this] { return idleTicks(); })
{
    m_pumpEvents = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
    m_awaitHook = [this](std::uint8_t command) {
        if (command == AwaitCommand)
            AwaitCommand = 0;
    };

    Serial->setBaudRate(m_baudRate);
    connect(Serial.get(), &TSerialPort::dataArrived, this, &TComm::ReceiveData);
    // A vanished device reports errors in a tight loop until the port is closed; closing leaves the
    // tool idle and the owner's link-loss timeout notices.
    connect(Serial.get(), &TSerialPort::deviceLost, this, &TComm::portWentAway);
    connect(Serial.get(), &TSerialPort::openFailed, this, [this] {
        if (m_retrying) {
            retryFailed();
            return;
        }
        ClosePort();
        emit openFailed(m_portName, ExplainOpenFailure(m_portName, Serial->openFailure(),
                                                       Serial->errorString(), m_openWording));
    });
    connect(Serial.get(), &TSerialPort::ready, this, [this] {
        if (m_retrying)
            portCameBack(m_lost.name);
    });

    connect(m_lister.get(), &TPortLister::changed, this, &TComm::scanPorts);

    LinkTimer.setEnabled(true);
}

TComm::~TComm()
{
    LinkTimer.setEnabled(false);
    Serial->disconnect(this);
    Serial->close();
}

std::unique_ptr<TComm> TComm::createDefault(const QStringList& extraPorts, QObject* parent)
{
    auto port = std::make_unique<TPortRouter>(CreateLocalSerialPort(), std::make_unique<TNetworkPort>());
    return std::make_unique<TComm>(std::move(port), std::make_unique<TSystemPortLister>(extraPorts), parent);
}

bool TComm::OpenPort(const QString& name)
{
    m_lost = {};
    m_retrying = false;
    ++m_portGeneration;
    if (Serial->isOpen())
        Serial->close();
    m_portName = name;
    m_lineRate = 0;
    Serial->setPortName(name);
    Serial->setBaudRate(m_baudRate);
    m_openFailureText.clear();
    if (!Serial->open()) {
        // Taken before closing, which may reset the port's error.
        m_openFailureText =
            ExplainOpenFailure(name, Serial->openFailure(), Serial->errorString(), m_openWording);
        Serial->close();
        return false;
    }
    return true;
}

bool TComm::ClosePort()
{
    m_lost = {};
    m_retrying = false;
    ++m_portGeneration;
    return Serial->close();
}

void TComm::SetBaudCode(int code)
{
    if (code < 0 || code >= int(BaudRates.size()))
        return;
    m_baudRate = BaudRates[code];
    Serial->setBaudRate(m_baudRate);
}

void TComm::SetTimerEnabled(bool on)
{
    // Already running: the schedule goes on as it was.
    if (on != LinkTimer.isEnabled())
        LinkTimer.setEnabled(on);
}

int TComm::idleTicks() const
{
    // A reply wait counts every tick; otherwise only the next timed scan and the next try of a lost
    // network port have work, where there are such.
    if (ReplyTicks > 0)
        return 0;
    int idle = needsTimedScan() ? ScanTicks : TTickTimer::NoWork;
    if (awaitsNetworkRetry())
        idle = idle == TTickTimer::NoWork ? m_retryTicks : std::min(idle, m_retryTicks);
    return idle;
}

bool TComm::needsTimedScan() const
{
    // A lister that signals every change is asked then (scanPorts), and on the timer only for the
    // first list and while a lost local port is awaited (it may come back outside the watched folder).
    return !m_portsListed || !m_lister->watchesChanges() || awaitsLocalPort();
}

bool TComm::awaitsLocalPort() const
{
    return !m_lost.name.isEmpty() && !IsNetworkPortName(m_lost.name);
}

bool TComm::awaitsNetworkRetry() const
{
    return !m_lost.name.isEmpty() && IsNetworkPortName(m_lost.name) && !m_retrying;
}

bool TComm::SendPacket(std::uint8_t destination, std::uint8_t command, const QByteArray& payload,
                       std::uint8_t awaitedCommand)
{
    const QByteArray frame = BuildFrame(destination, command, payload);
    if (awaitedCommand == 0) {
        writeFrame(frame);
        return true;
    }

    AwaitCommand = awaitedCommand;
    Tries = 0;
    do {
        ++Tries;
        writeFrame(frame);
        LinkTimer.wake();
        ReplyTicks = ReplyWaitTicks;
        LinkTimer.wake();
        while (ReplyTicks > 0 && AwaitCommand != 0)
            pumpEvents();
    } while (Tries <= MaxTries && AwaitCommand != 0);

    // A reply during the last wait still counts as no reply: the tries are used up.
    const bool answered = Tries <= MaxTries;
    AwaitCommand = 0;
    return answered;
}

const QStringList& TComm::TakePortList()
{
    PortsChanged = false;
    return PortList;
}

void TComm::addPort(const QString& name)
{
    if (m_addedPorts.contains(name))
        return;
    m_addedPorts.append(name);
    LinkTimer.wake();
    ScanTicks = 0;
    m_portsListed = false;
    LinkTimer.wake();
}

void TComm::LinkTick()
{
    if (ReplyTicks > 0)
        --ReplyTicks;
    if (awaitsNetworkRetry()) {
        if (m_retryTicks > 0)
            --m_retryTicks;
        else
            retryLostPort();
    }
    if (ScanTicks > 0) {
        --ScanTicks;
        return;
    }

    ScanTicks = ScanPeriodTicks;
    if (needsTimedScan())
        scanPorts();
}

void TComm::scanPorts()
{
    m_portsListed = true;
    QList<TPortInfo> found = m_lister->ports();
    for (const QString& name : std::as_const(m_addedPorts)) {
        const bool listed = std::any_of(found.cbegin(), found.cend(),
                                        [&name](const TPortInfo& port) { return port.name == name; });
        if (!listed)
            found.append(TPortInfo{name, {}, {}, {}});
    }
    found.prepend(TPortInfo{QString::fromLatin1(DisableEntry), {}, {}, {}});
    // Any change counts, not only the number of ports: an entry naming a device that went away
    // (one adapter pulled and another plugged within a scan) must not stay on screen.
    if (found != m_portInfos) {
        m_portInfos = std::move(found);
        PortList.clear();
        for (const TPortInfo& port : m_portInfos)
            PortList.append(port.name);
        PortsChanged = true;
        emit portListUpdated();
    }
    if (awaitsLocalPort())
        reopenLostPort();
}

void TComm::portWentAway()
{
    const QString name = m_portName;
    const QString reason = Serial->errorString();
    ClosePort();
    LinkTimer.wake();
    const auto listed = std::find_if(m_portInfos.cbegin(), m_portInfos.cend(),
                                     [&name](const TPortInfo& port) { return port.name == name; });
    m_lost = listed != m_portInfos.cend() ? *listed : TPortInfo{name, {}, {}, {}};
    m_refused.clear();
    m_retryNews.clear();
    m_retryInterval = FirstRetryTicks;
    m_retryTicks = m_retryInterval - 1;
    LinkTimer.wake();
    emit portLost(name);
    if (IsNetworkPortName(name))
        tellRetry(reason);
}

void TComm::reopenLostPort()
{
    // A name that is not the lost device is told of once while it stays: a scan runs every second.
    m_refused.removeIf(
        [this](const TPortInfo& port) { return !m_portInfos.contains(port) || !isPresent(port); });
    for (const TPortInfo& port : std::as_const(m_portInfos)) {
        const TReturnCheck check = CheckReturningPort(m_lost, port);
        if (!check.same) {
            if (!check.refusal.isEmpty() && isPresent(port) && !m_refused.contains(port)) {
                m_refused.append(port);
                emit lostPortNews(check.refusal);
            }
            continue;
        }
        // A missing device path fails to open and is tried again.
        Serial->setPortName(port.name);
        Serial->setBaudRate(m_baudRate);
        if (!Serial->open()) {
            // Not yet usable (the system may still be setting its permissions): the next scan tries again.
            Serial->close();
            return;
        }
        portCameBack(port.name);
        return;
    }
}

void TComm::portCameBack(QString name)
{
    ++m_portGeneration;
    m_portName = name;
    m_lost = {};
    m_retrying = false;
    m_refused.clear();
    emit portReturned(name);
}

void TComm::retryLostPort()
{
    // Opening again redoes everything a first open does: connecting, negotiating, verifying.
    Serial->setPortName(m_lost.name);
    Serial->setBaudRate(m_baudRate);
    m_retrying = true;
    if (!Serial->open()) {
        retryFailed();
        return;
    }
    if (Serial->isReady())
        portCameBack(m_lost.name);
}

void TComm::retryFailed()
{
    const QString reason = Serial->errorString();
    Serial->close();
    LinkTimer.wake();
    m_retrying = false;
    m_retryInterval = std::min(2 * m_retryInterval, int(LongestRetryTicks));
    m_retryTicks = m_retryInterval - 1;
    LinkTimer.wake();
    tellRetry(reason);
}

void TComm::tellRetry(const QString& reason)
{
    // Each growing step is told; at the longest interval only a new reason is, not every try.
    const bool steady = m_retryInterval == LongestRetryTicks;
    const int seconds = m_retryInterval * TickMs / 1000;
    const QString news =
        steady ? tr("Port %1: %2; trying again every %3 s") : tr("Port %1: %2; trying again in %3 s");
    const QString text = news.arg(m_lost.name, reason.isEmpty() ? tr("no answer") : reason).arg(seconds);
    if (steady && text == m_retryNews)
        return;
    m_retryNews = text;
    emit lostPortNews(text);
}

void TComm::ReceiveData()
{
    // A nested event loop in a packet handler can deliver another data-arrived event; decoding it
    // here would hand the handler a packet out of order. The outer call picks those bytes up.
    if (m_receiving)
        return;
    m_receiving = true;

    const quint64 generation = m_portGeneration;
    bool portChanged = false;
    for (;;) {
        const qint64 waiting = Serial->bytesAvailable();
        if (waiting <= 0)
            break;
        // The ring is drained after every chunk, so a read never overwrites undrained bytes. A port
        // hands out bytes of one rate per read; the lines they end are counted for that rate.
        m_chunkRate = Serial->receivedRate();
        const QByteArray chunk = Serial->read(std::min<qint64>(waiting, RingSize - RxCount));
        if (chunk.isEmpty())
            break;
        storeInRing(chunk);
        if (!drainRing(generation)) {
            portChanged = true;
            break;
        }
    }
    m_receiving = false;

    if (portChanged)
        dropRing();
    // Bytes that arrived on a port opened from inside a handler get no data-arrived event of their
    // own while that event is being handled.
    if (Serial->isOpen() && Serial->bytesAvailable() > 0)
        scheduleRecheck();
}

bool TComm::isPortOpen() const
{
    return Serial->isOpen();
}

void TComm::writeFrame(const QByteArray& frame)
{
    if (Serial->isOpen())
        Serial->write(frame);
}

void TComm::storeInRing(const QByteArray& bytes)
{
    for (char byte : bytes) {
        RxRing[RxHead] = byte;
        ++RxCount;
        RxHead = (RxHead + 1) & RingMask;
    }
}

bool TComm::drainRing(quint64 generation)
{
    while (RxCount > 0) {
        const char byte = RxRing[RxTail];
        RxTail = (RxTail + 1) & RingMask;
        --RxCount;

        const auto value = static_cast<unsigned char>(byte);
        if (byte == CarriageReturn) {
            finishLine();
            if (m_portGeneration != generation)
                return false;
        } else if (value >= FirstKeptByte && value <= LastKeptByte) {
            if (m_lineOverflow)
                continue;
            if (LineBuf.size() >= MaxLineLength) {
                // Noise or a wrong rate: drop the whole line up to its carriage return.
                m_lineOverflow = true;
                LineBuf.resize(0);
                continue;
            }
            LineBuf.append(byte);
        }
    }
    return true;
}

void TComm::finishLine()
{
    if (m_lineOverflow) {
        m_lineOverflow = false;
        return;
    }
    const bool decoded = ParseLine(LineBuf, Packet, m_awaitHook);
    // Emptied before the handler runs: it may reopen the port, and the next line starts clean.
    LineBuf.resize(0);
    if (decoded) {
        m_lineRate = m_chunkRate;
        deliverPacket();
    }
}

void TComm::deliverPacket()
{
    // A failing handler must not stop the delivery of later data.
    try {
        // A copy: a handler that runs events may see the next line decoded into Packet.
        const TNetPacket packet = Packet;
        emit packetReceived(packet);
    } catch (const std::exception& error) {
        qWarning("TComm: packet handler failed: %s", error.what());
    } catch (...) {
        qWarning("TComm: packet handler failed with an unknown exception");
    }
}

void TComm::dropRing()
{
    RxHead = 0;
    RxTail = 0;
    RxCount = 0;
}

void TComm::scheduleRecheck()
{
    if (m_recheckQueued)
        return;
    m_recheckQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_recheckQueued = false;
            ReceiveData();
        },
        Qt::QueuedConnection);
}

void TComm::pumpEvents()
{
    if (m_pumpEvents)
        m_pumpEvents();
    else
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
