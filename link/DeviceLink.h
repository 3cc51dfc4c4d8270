#pragma once
// TComm: the one object through which the tool talks to the decoder. It owns the serial port,
// assembles the incoming byte stream into lines and packets, writes request frames and watches
// the list of serial ports.

#include "link/FrameCodec.h"
#include "link/PortLister.h"
#include "link/SerialPort.h"

#include "link/TickTimer.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TComm : public QObject
{
    Q_OBJECT
public:
    static constexpr int RingSize = 4096;
    static constexpr std::uint16_t RingMask = 0x0FFF;
    static constexpr int TickMs = 50;
    static constexpr int ReplyWaitTicks = 8;
    static constexpr int ScanPeriodTicks = 20;
    // Far above any frame: a longer line is noise (a wrong rate) and is dropped.
    static constexpr int MaxLineLength = 4096;
    static constexpr const char* DisableEntry = QT_TRANSLATE_NOOP("TComm", "Disable");
    // A lost network port is tried again after a second, then at doubling intervals up to 10 s.
    static constexpr int FirstRetryTicks = 20;
    static constexpr int LongestRetryTicks = 200;

    TComm(std::unique_ptr<TSerialPort> serial, std::unique_ptr<TPortLister> lister,
          QObject* parent = nullptr);
    ~TComm() override;

    // The tool's own port (local or network, by the name) and lister; extraPorts are listed after the
    // system's ports on every scan.
    static std::unique_ptr<TComm> createDefault(const QStringList& extraPorts = {},
                                                QObject* parent = nullptr);

    // True when the port is open, or still opening (a network port): a later failure comes as
    // openFailed, with the port closed again.
    bool OpenPort(const QString& name);
    // After OpenPort failed: why, and what the operator can do, in plain words.
    QString openFailureText() const { return m_openFailureText; }
    // Whom the open failures' remedies speak to; the window's words unless set.
    void setOpenWording(TOpenWording wording) { m_openWording = wording; }
    bool ClosePort();
    void SetBaudCode(int code);
    void SetTimerEnabled(bool on);
    bool SendPacket(std::uint8_t destination, std::uint8_t command, const QByteArray& payload,
                    std::uint8_t awaitedCommand = 0);
    bool PortListChanged() const { return PortsChanged; }
    const QStringList& TakePortList();
    // The entries of the port list with what the system knows of each; "Disable" first, as in
    // the list.
    const QList<TPortInfo>& portInfos() const { return m_portInfos; }
    // Lists name after the system's and the start-up ports from the next scan on, for the rest of
    // the run; a name listed already is not listed twice.
    void addPort(const QString& name);

    int MaxTries = 5;

    // Housekeeping tick, on a 50 ms schedule; LinkTimer wakes only for a reply wait or a scan.
    // Tests call it directly.
    void LinkTick();
    // Moves waiting bytes from the port through the ring and the line buffer.
    void ReceiveData();

    // Runs one round of pending events while the awaited SendPacket waits. The tool waits for the
    // next event; tests replace it to drive ticks deterministically.
    void setEventPump(std::function<void()> pump) { m_pumpEvents = std::move(pump); }

    bool isPortOpen() const;
    // Open and carrying data: a network port has connected.
    bool isPortReady() const { return Serial->isReady(); }
    const TTickTimer& linkTimer() const { return LinkTimer; }
    // False when the rate is fixed at the far end of the port (a raw network link).
    bool portSetsRate() const { return Serial->setsRate(); }
    qint32 baudRate() const { return m_baudRate; }
    // The rate the line being delivered was received at, where the port can tell (a network port
    // whose far end acknowledges rate changes); 0 where the rate set applies.
    qint32 lineRate() const { return m_lineRate; }
    // True where the port tells the rate of what it receives: a network port whose far end has
    // acknowledged a rate on this connection.
    bool farEndTellsRates() const { return m_lineRate != 0 || Serial->receivedRate() != 0; }
    // False while a rate change has not reached the far end of a network port yet.
    bool rateSettled() const { return Serial->rateSettled(); }
    // A message's way to the port's far end and back, as measured on the connection; 0 for a local port.
    int roundTripMs() const { return Serial->roundTripMs(); }
    TSerialPort& serialPort() { return *Serial; }

signals:
    // Every line that decodes, in the order the lines came.
    void packetReceived(const TNetPacket& packet);
    // The port named in OpenPort could not be opened after all; it is closed.
    void openFailed(const QString& name, const QString& reason);
    // The open port's device went away; the link awaits it until the next OpenPort or ClosePort:
    // a local port is reopened when the same device is listed again (see PortIdentity.h), a network
    // port is tried again at growing intervals.
    void portLost(const QString& name);
    // The lost port is back (under its name, or the same USB adapter under a new one) and open
    // again at the rate it had.
    void portReturned(const QString& name);
    // What the wait for a lost port finds, for the log: a name listed again that is another device,
    // a network port that did not answer and when it is tried next.
    void lostPortNews(const QString& text);
    // A scan changed the port list; PortListChanged() holds until the owner takes it.
    void portListUpdated();

private:
    void scanPorts();
    void writeFrame(const QByteArray& frame);
    void portWentAway();
    void reopenLostPort();
    // By value: the name is often the lost port's, which this clears.
    void portCameBack(QString name);
    bool awaitsLocalPort() const;
    bool awaitsNetworkRetry() const;
    void retryLostPort();
    void retryFailed();
    void tellRetry(const QString& reason);
    void storeInRing(const QByteArray& bytes);
    // False when a packet handler opened or closed the port meanwhile.
    bool drainRing(quint64 generation);
    void finishLine();
    void deliverPacket();
    void dropRing();
    void scheduleRecheck();
    void pumpEvents();
    int idleTicks() const;
    bool needsTimedScan() const;

    std::unique_ptr<TSerialPort> Serial;
    std::unique_ptr<TPortLister> m_lister;
    TTickTimer LinkTimer;
    std::uint16_t RxHead = 0;
    std::uint16_t RxTail = 0;
    std::uint16_t RxCount = 0;
    std::array<char, RingSize> RxRing{};
    QByteArray LineBuf;
    bool m_lineOverflow = false;
    TNetPacket Packet;
    TCommandHook m_awaitHook;
    int AwaitCommand = 0;
    QStringList PortList;
    QList<TPortInfo> m_portInfos;
    QStringList m_addedPorts;
    QString m_portName;
    bool PortsChanged = false;
    int Tries = 0;
    int ReplyTicks = 0;
    int ScanTicks = 0;

    qint32 m_baudRate = 57600;
    QString m_openFailureText;
    TOpenWording m_openWording = TOpenWording::Window;
    // The port whose device went away, as it was listed; its name is empty when none is awaited.
    TPortInfo m_lost;
    // Names listed again since the loss that belong to other devices: each is told once.
    QList<TPortInfo> m_refused;
    // A lost network port: ticks until it is tried again, the interval now, whether a try is under
    // way, and the last news told of it.
    int m_retryTicks = 0;
    int m_retryInterval = 0;
    bool m_retrying = false;
    QString m_retryNews;
    // The rate of the bytes being decoded, as the port told it when they were read.
    qint32 m_chunkRate = 0;
    qint32 m_lineRate = 0;
    // Bumped on every open and close: a receive loop interrupted by a handler that changed the
    // port stops instead of decoding the old port's bytes as the new one's.
    quint64 m_portGeneration = 0;
    bool m_receiving = false;
    bool m_recheckQueued = false;
    bool m_portsListed = false;
    std::function<void()> m_pumpEvents;
};
