// The device link on a fake serial port: line assembly, packet delivery, awaited sends, rates and
// port scans, and the port changing under a running packet handler.

#include "link/DeviceLink.h"
#include "support/FakePortLister.h"
#include "support/FakeSerialPort.h"
#include "support/PacketPrinting.h"
#include "support/PtyPair.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

using Packets = QList<TNetPacket>;

// Ping answers from 51 hex, told apart by their payload byte.
QByteArray pingLine(int payload)
{
    // Renders the payload as two upper-case hex digits, padded with zero, so 10 gives "0A" and the
    // line "[T87R0151H00M0A]". A payload above 255 would give three digits, which is why the
    // long-stream test passes i % 256.
    return "[T87R0151H00M" + QByteArray::number(payload, 16).rightJustified(2, '0').toUpper() + "]";
}
QByteArray pingFrame(int payload)
{
    // The carriage return ends a line. pingLine alone is an unfinished line, and the link holds it
    // back until a CR arrives.
    return pingLine(payload) + '\r';
}
TNetPacket pingPacket(int payload)
{
    // The packet that pingFrame(payload) is expected to decode into. char(payload) keeps the low
    // byte, so payloads 128 to 255 keep their bit pattern in the one-byte payload.
    return TNetPacket{0x87, 0x01, 0x51, 0x00, QByteArray(1, char(payload))};
}

// A TComm on a fake port and lister that records every packet it reports.
class LinkFixture
{
public:
    // Raw pointers to the fakes are taken before ownership moves into TComm. They stay valid for
    // as long as comm lives, and the tests use them to drive and inspect the port and lister.
    LinkFixture()
    {
        auto serial = std::make_unique<FakeSerialPort>();
        auto portLister = std::make_unique<FakePortLister>();
        port = serial.get();
        lister = portLister.get();
        // After the move, serial and portLister are empty. This is why port and lister had to be
        // read first.
        comm = std::make_unique<TComm>(std::move(serial), std::move(portLister));
        // Ticks are driven by the tests.
        comm->SetTimerEnabled(false);
        // Appends before it calls afterPacket. The count passed in includes the packet just
        // reported, so a handler testing count == 1 acts on the first packet only.
        QObject::connect(comm.get(), &TComm::packetReceived, [this](const TNetPacket& packet) {
            packets.append(packet);
            if (afterPacket)
                afterPacket(int(packets.size()));
        });
    }

    // Calls ReceiveData directly rather than through a port notification. Every packet decodable
    // from the fed bytes is therefore expected in packets once this returns.
    void receive(const QByteArray& bytes)
    {
        port->feed(bytes);
        comm->ReceiveData();
    }

    // port and lister do not own their objects; comm owns both fakes.
    FakeSerialPort* port = nullptr;
    FakePortLister* lister = nullptr;
    std::unique_ptr<TComm> comm;
    Packets packets;
    // Runs inside the packet handler with the number of packets seen so far.
    std::function<void(int)> afterPacket;
};

} // namespace

// Each slot with a _data partner runs once per row that the partner adds, reading the row through
// QFETCH.
class tst_link : public QObject
{
    Q_OBJECT
private slots:
    void receive_data();
    void receive();
    void readLargerThanRing_isBoundedAndLosesNothing();
    void firstScan_givesDisableAndRaisesFlag();
    void scan_everyTwentyFirstTick_anyChangeRaisesFlag();
    void scan_flagStaysSetUntilTaken();
    void linkTimer_wakesOnlyForWork();
    void defaultLink_listsExtraPortsAfterSystemPorts();
    void setBaudCode_data();
    void setBaudCode();
    void setBaudCode_closedPortOpensWithRate();
    void openAndClose();
    void sendPacket_notAwaited();
    void sendPacket_awaited_data();
    void sendPacket_awaited();
    void reopenLeftover_data();
    void reopenLeftover();
    void portChangedInsideHandler_data();
    void portChangedInsideHandler();
    void reopenInsideHandler_newPortBytesAreRechecked();
    void nestedReceive_decodesInOrderOnce();
    void throwingHandler_data();
    void throwingHandler();
    void deviceLost_closesPort();
    void lostNetworkPort_isTriedAgainAtGrowingIntervals();
    void lostNetworkPort_waitEnds_data();
    void lostNetworkPort_waitEnds();
    void lostTerminal_takenOnlyUnderANameOfItsOwn_data();
    void lostTerminal_takenOnlyUnderANameOfItsOwn();
};

void tst_link::receive_data()
{
    // One entry per read. The reads are fed to the link in order, each through
    // LinkFixture::receive.
    QTest::addColumn<QByteArrayList>("reads");
    // Packets reported after each read, counted from the start.
    QTest::addColumn<QList<int>>("countAfterRead");
    QTest::addColumn<Packets>("expected");

    const QByteArray a = pingFrame(1);
    const QByteArray b = pingFrame(2);
    // The largest line length the link still decodes, taken from TComm so that the boundary rows
    // follow it.
    const int max = TComm::MaxLineLength;

    QTest::newRow("two frames in one read")
        << QByteArrayList{a + b} << QList<int>{2} << Packets{pingPacket(1), pingPacket(2)};
    // a.left(7) is "[T87R01", which breaks off mid-line. Nothing is reported until the rest
    // arrives together with b, and then both packets come at once.
    QTest::newRow("frame split over two reads") << QByteArrayList{a.left(7), a.mid(7) + b} << QList<int>{0, 2}
                                                << Packets{pingPacket(1), pingPacket(2)};
    QTest::newRow("carriage return in a read of its own")
        << QByteArrayList{pingLine(1), "\r"} << QList<int>{0, 1} << Packets{pingPacket(1)};
    QByteArrayList bytes;
    QList<int> counts;
    // The expected count after n one-byte reads is 0 while n < a.size(), 1 until b is complete,
    // then 2. A ping frame is 17 bytes, so the count turns 1 at the 17th read and 2 at the 34th.
    for (char byte : a + b) {
        bytes.append(QByteArray(1, byte));
        counts.append(int(bytes.size()) < a.size() ? 0 : (int(bytes.size()) < a.size() + b.size() ? 1 : 2));
    }
    QTest::newRow("byte by byte") << bytes << counts << Packets{pingPacket(1), pingPacket(2)};
    QTest::newRow("CR LF: line feed dropped") << QByteArrayList{pingLine(1) + "\r\n" + pingLine(2) + "\r\n"}
                                              << QList<int>{2} << Packets{pingPacket(1), pingPacket(2)};
    // The explicit length 21 keeps the embedded zero byte. The literal is split so that each hex
    // escape cannot swallow the hex digits after it. Once 0x07, 0x00, 0x80 and 0xFF are removed,
    // the bytes read "[T87R0151H00M03]\r".
    QTest::newRow("control bytes and bytes above 127 dropped") << QByteArrayList{QByteArray("[T87R01\x07"
                                                                                            "51H\0"
                                                                                            "00M0\x80"
                                                                                            "3]\xFF\r",
                                                                                            21)}
                                                               << QList<int>{1} << Packets{pingPacket(3)};
    // Byte 31 is not removed like lower control bytes. The expected packet carries only the
    // payload 03, so the "04" after it does not enter the payload.
    QTest::newRow("byte 31 stays and ends the payload") << QByteArrayList{"[T87R0151H00M03\x1F"
                                                                          "04]\r"}
                                                        << QList<int>{1} << Packets{pingPacket(3)};
    // Byte 30 is removed like other control bytes, and the payload digits "0" and "3" join up
    // again.
    QTest::newRow("byte 30 dropped") << QByteArrayList{"[T87R0151H00M0\x1E"
                                                       "3]\r"}
                                     << QList<int>{1} << Packets{pingPacket(3)};
    // Byte 127 is kept and stops the payload, the same as byte 31.
    QTest::newRow("byte 127 stays and ends the payload") << QByteArrayList{"[T87R0151H00M03\x7F"
                                                                           "04]\r"}
                                                         << QList<int>{1} << Packets{pingPacket(3)};
    // X in place of R makes the first line fail to decode. The ping after it in the same read is
    // still reported.
    QTest::newRow("failed line not reported, next decodes")
        << QByteArrayList{"[T87X0151H00M05]\r" + a} << QList<int>{1} << Packets{pingPacket(1)};
    // A CR arriving early ends the truncated line; it is discarded, not joined to the next one.
    QTest::newRow("short line not reported, next decodes")
        << QByteArrayList{"[T87R01\r" + a} << QList<int>{1} << Packets{pingPacket(1)};
    // Bare CR and LF bytes make empty lines, which produce no packet.
    QTest::newRow("empty lines") << QByteArrayList{"\r\r\n\r" + a} << QList<int>{1} << Packets{pingPacket(1)};

    // Padding with ']' makes the line exactly MaxLineLength characters long. The row expects it to
    // decode as ping 1, so the extra ']' bytes after the real end do not spoil it.
    const QByteArray longest = pingLine(1).leftJustified(max, ']');
    QTest::newRow("line of the longest length decodes")
        << QByteArrayList{longest + '\r' + b} << QList<int>{2} << Packets{pingPacket(1), pingPacket(2)};
    // One more ']' makes the line MaxLineLength + 1 characters long. The whole line is dropped,
    // and the frame after the CR decodes untouched.
    QTest::newRow("over-long line dropped whole, next decodes")
        << QByteArrayList{longest + "]\r" + b} << QList<int>{1} << Packets{pingPacket(2)};
    // The over-long line spans reads: 16 characters, then 2 * MaxLineLength X's, and its CR comes
    // only in the fourth read. No read reports anything until then, and the long line itself is
    // never reported.
    QTest::newRow("over-long line over many reads")
        << QByteArrayList{pingLine(1), QByteArray(max, 'X'), QByteArray(max, 'X'), "]\r" + b}
        << QList<int>{0, 0, 0, 1} << Packets{pingPacket(2)};
    // 100 line feeds go into the middle of a line of the longest length. If they counted, the line
    // would be over the limit and lost; the row expects ping 1.
    QTest::newRow("dropped bytes do not count towards the length")
        << QByteArrayList{longest.left(20) + QByteArray(100, '\n') + longest.mid(20) + '\r'} << QList<int>{1}
        << Packets{pingPacket(1)};
}

void tst_link::receive()
{
    QFETCH(QByteArrayList, reads);
    QFETCH(QList<int>, countAfterRead);
    QFETCH(Packets, expected);

    LinkFixture link;
    // The port must be open for the link to read from it.
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    for (int i = 0; i < reads.size(); ++i) {
        link.receive(reads[i]);
        // Checked after every read, not only at the end, so that the moment each packet is
        // reported is pinned down.
        QCOMPARE(link.packets.size(), countAfterRead[i]);
    }
    QCOMPARE(link.packets, expected);
}

void tst_link::readLargerThanRing_isBoundedAndLosesNothing()
{
    LinkFixture link;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    QByteArray stream;
    Packets expected;
    // Every frame is followed by a stray LF that the link must drop. The loop stops once the
    // stream is more than three ring sizes plus 100 bytes long.
    for (int i = 0; stream.size() < 3 * TComm::RingSize + 100; ++i) {
        stream += pingFrame(i % 256) + '\n';
        expected.append(pingPacket(i % 256));
    }

    // One call on a stream larger than the ring: the link is expected to read in pieces no larger
    // than RingSize and to keep going until the port is drained.
    link.receive(stream);

    QCOMPARE(link.packets, expected);
    // largestReadRequest is the largest byte count the link asked the fake port for in a single
    // read.
    QVERIFY(link.port->largestReadRequest <= TComm::RingSize);
    QCOMPARE(link.port->bytesAvailable(), 0);
}

void tst_link::firstScan_givesDisableAndRaisesFlag()
{
    LinkFixture link;
    // No scan has run yet, so there is nothing to take.
    QVERIFY(!link.comm->PortListChanged());

    // With the timer disabled, this first manual tick is the first scan. The empty fake lister
    // gives a list with only the "Disable" entry.
    link.comm->LinkTick();

    QCOMPARE(link.lister->calls, 1);
    QVERIFY(link.comm->PortListChanged());
    QCOMPARE(link.comm->TakePortList(), QStringList{QStringLiteral("Disable")});
    // TakePortList clears the flag it reports.
    QVERIFY(!link.comm->PortListChanged());
}

void tst_link::scan_everyTwentyFirstTick_anyChangeRaisesFlag()
{
    LinkFixture link;
    const QString disable = QStringLiteral("Disable");
    const QString usb1 = QStringLiteral("/dev/ttyUSB1");
    const QString usb2 = QStringLiteral("/dev/ttyUSB2");
    const QString acm0 = QStringLiteral("/dev/ttyACM0");
    link.lister->names = {usb1, acm0};
    link.comm->LinkTick();
    // Listed names follow "Disable" in the lister's order.
    QCOMPARE(link.comm->TakePortList(), (QStringList{disable, usb1, acm0}));

    // Returns whether the scan at the end of the next period raised the flag; that scan is the
    // only one of the period.
    const auto nextScanRaises = [&] {
        // A scan period is ScanPeriodTicks + 1 ticks. The lambda expects no scan and no flag
        // during the first ScanPeriodTicks ticks, then exactly one scan on the last tick.
        const int callsBefore = link.lister->calls;
        for (int tick = 0; tick < TComm::ScanPeriodTicks; ++tick)
            link.comm->LinkTick();
        if (link.lister->calls != callsBefore || link.comm->PortListChanged())
            return false;
        link.comm->LinkTick();
        return link.lister->calls == callsBefore + 1 && link.comm->PortListChanged();
    };

    // The same names and details as the last scan do not raise the flag.
    QVERIFY(!nextScanRaises());

    // Another port in place of one, the count unchanged.
    link.lister->names = {usb2, acm0};
    QVERIFY(nextScanRaises());
    QCOMPARE(link.comm->TakePortList(), (QStringList{disable, usb2, acm0}));

    // Same names, another adapter behind one of them.
    link.lister->details[usb2] =
        TPortInfo{{}, QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), QStringLiteral("A10K3X9B")};
    QVERIFY(nextScanRaises());
    QCOMPARE(link.comm->TakePortList(), (QStringList{disable, usb2, acm0}));
    QCOMPARE(link.comm->portInfos().size(), 3);
    QCOMPARE(link.comm->portInfos()[1].serialNumber, QStringLiteral("A10K3X9B"));
    QVERIFY(link.comm->portInfos()[2].serialNumber.isEmpty());

    // Drops usb2, leaving only acm0 listed.
    link.lister->names.removeFirst();
    QVERIFY(nextScanRaises());
    QCOMPARE(link.comm->TakePortList(), (QStringList{disable, acm0}));
    QVERIFY(!nextScanRaises());
}

void tst_link::scan_flagStaysSetUntilTaken()
{
    LinkFixture link;
    link.comm->LinkTick();
    QVERIFY(link.comm->PortListChanged());
    // Later scans that find the same count leave the flag as it is until the owner takes the list.
    for (int scan = 0; scan < 3; ++scan) {
        // The <= gives ScanPeriodTicks + 1 ticks, exactly one scan per pass. The first tick's scan
        // plus three passes gives the 4 lister calls checked below.
        for (int tick = 0; tick <= TComm::ScanPeriodTicks; ++tick)
            link.comm->LinkTick();
        QVERIFY(link.comm->PortListChanged());
    }
    QCOMPARE(link.lister->calls, 4);
    link.comm->TakePortList();
    QVERIFY(!link.comm->PortListChanged());
}

void tst_link::linkTimer_wakesOnlyForWork()
{
    auto portLister = std::make_unique<FakePortLister>();
    FakePortLister* lister = portLister.get();
    // The timer is left enabled here, so it runs on real time. QTRY_COMPARE_WITH_TIMEOUT spins the
    // event loop for up to 30 s until the first timed tick has scanned.
    TComm comm(std::make_unique<FakeSerialPort>(), std::move(portLister));
    // Running from creation; its first tick scans.
    QVERIFY(comm.linkTimer().isEnabled());
    QCOMPARE(comm.linkTimer().scheduledTicks(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(lister->calls, 1, 30000);
    // Then it sleeps until the next scan, 21 ticks (1.05 s) on.
    QCOMPARE(comm.linkTimer().scheduledTicks(), TComm::ScanPeriodTicks + 1);
    // Enabling a timer that is already running must not reset its schedule.
    comm.SetTimerEnabled(true);
    QCOMPARE(comm.linkTimer().scheduledTicks(), TComm::ScanPeriodTicks + 1);

    // An awaited reply is counted down tick by tick.
    QList<int> scheduled;
    // SendPacket runs the event pump while it waits for a reply. Each call records how many ticks
    // the timer has scheduled, then advances the link by one tick by hand.
    comm.setEventPump([&] {
        scheduled << comm.linkTimer().scheduledTicks();
        comm.LinkTick();
    });
    // The row expects a single wait of ReplyWaitTicks pumps, each seeing a one-tick schedule. The
    // port is never opened, so no reply can come and the call returns false.
    comm.MaxTries = 0;
    QVERIFY(!comm.SendPacket(0x51, 0x03, QByteArray(1, '\x03'), 0x87));
    QCOMPARE(scheduled, QList<int>(TComm::ReplyWaitTicks, 1));
}

void tst_link::defaultLink_listsExtraPortsAfterSystemPorts()
{
    const QStringList extras = {QStringLiteral("/tmp/ttyV1"), QStringLiteral("/tmp/ttyV0")};
    // createDefault lists the system's real ports, so only the first entry and the tail are
    // checked. The extras must come last and in the order given, /tmp/ttyV1 before /tmp/ttyV0, not
    // sorted.
    const auto comm = TComm::createDefault(extras);
    comm->SetTimerEnabled(false);

    // The second scan shows the extras keep their place when the list is built again.
    for (int scan = 0; scan < 2; ++scan) {
        for (int tick = 0; tick <= TComm::ScanPeriodTicks; ++tick)
            comm->LinkTick();
        const QStringList ports = comm->TakePortList();
        QVERIFY(ports.size() >= 1 + extras.size());
        QCOMPARE(ports.first(), QStringLiteral("Disable"));
        QCOMPARE(ports.mid(ports.size() - extras.size()), extras);
    }
    // Scanning alone never opens a port.
    QVERIFY(!comm->isPortOpen());
}

void tst_link::setBaudCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rate");

    // The port starts at 9600; codes outside the table keep it.
    QTest::newRow("0") << 0 << 1200;
    QTest::newRow("1") << 1 << 2400;
    QTest::newRow("2") << 2 << 4800;
    QTest::newRow("3") << 3 << 9600;
    QTest::newRow("4") << 4 << 19200;
    QTest::newRow("5") << 5 << 38400;
    QTest::newRow("6") << 6 << 57600;
    QTest::newRow("7 changes nothing") << 7 << 9600;
    QTest::newRow("-1 changes nothing") << -1 << 9600;
}

void tst_link::setBaudCode()
{
    QFETCH(int, code);
    QFETCH(int, rate);

    LinkFixture link;
    // Code 3 selects 9600 before the open, so codes outside the table leave the rate at 9600.
    link.comm->SetBaudCode(3);
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));

    link.comm->SetBaudCode(code);

    // At once on the open port, without reopening it.
    QCOMPARE(link.port->baudRate, rate);
    QCOMPARE(link.comm->baudRate(), rate);
    // A single open shows the new rate was set on the open port, not by reopening it.
    QCOMPARE(link.port->openCalls, 1);
    QVERIFY(link.comm->isPortOpen());
}

void tst_link::setBaudCode_closedPortOpensWithRate()
{
    LinkFixture link;
    link.comm->SetBaudCode(2);
    // Code 7 is outside the table and is ignored, so code 2's 4800 is still the rate. openRates
    // records the rate given at each open.
    link.comm->SetBaudCode(7);
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    QCOMPARE(link.port->openRates, QList<qint32>{4800});
}

void tst_link::openAndClose()
{
    LinkFixture link;
    // Closing a port that was never opened reports success.
    QVERIFY(link.comm->ClosePort());
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    QCOMPARE(link.port->portName, QStringLiteral("COM3"));
    QVERIFY(link.comm->isPortOpen());

    // Another port: the open one is closed first.
    const int closesBefore = link.port->closeCalls;
    QVERIFY(link.comm->OpenPort(QStringLiteral("/dev/ttyUSB0")));
    // closeCalls only has to grow, since how many closes a reopen takes is left open.
    QVERIFY(link.port->closeCalls > closesBefore);
    QCOMPARE(link.port->portName, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(link.port->openCalls, 2);

    // A port that fails half-way through opening is closed again.
    link.port->openSucceeds = false;
    link.port->failedOpenStaysOpen = true;
    QVERIFY(!link.comm->OpenPort(QStringLiteral("COM9")));
    QVERIFY(!link.comm->isPortOpen());
    link.port->failedOpenStaysOpen = false;

    link.port->openSucceeds = true;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    // A failing close is reported as false. The next line restores closeSucceeds so that the close
    // after it can succeed.
    link.port->closeSucceeds = false;
    QVERIFY(!link.comm->ClosePort());
    link.port->closeSucceeds = true;
    QVERIFY(link.comm->ClosePort());
    QVERIFY(!link.comm->isPortOpen());
}

void tst_link::sendPacket_notAwaited()
{
    LinkFixture link;
    // Without an awaited command, sending on a closed port still returns true, but the fake port
    // sees no write at all: closedWrites counts writes attempted while it was closed.
    QVERIFY(link.comm->SendPacket(0x51, 0x03, QByteArray(1, 3)));
    // The link itself holds the frame back; the port is not even asked.
    QCOMPARE(link.port->closedWrites, 0);
    QVERIFY(link.port->written.isEmpty());

    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    QVERIFY(link.comm->SendPacket(0x51, 0x03, QByteArray(1, 3)));
    QVERIFY(link.comm->SendPacket(0x51, 0x07, {}));
    // The frame is built from the command byte, the second byte and the payload in hex. 0x51, 0x03
    // with payload 3 gives "[R51T03H03]\r", and an empty payload leaves "H]".
    QCOMPARE(link.port->written, (QByteArrayList{"[R51T03H03]\r", "[R51T07H]\r"}));
}

void tst_link::sendPacket_awaited_data()
{
    QTest::addColumn<bool>("open");
    // The transmission after which the device answers; 0 for never.
    QTest::addColumn<int>("answerAfter");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("transmissions");
    QTest::addColumn<int>("waitTicks");

    // The reply's command byte A8 matches the awaited 0xA8 passed to SendPacket.
    const QByteArray reply = "[TA8R0151H00M03]\r";
    const int wait = TComm::ReplyWaitTicks;
    // waitTicks counts event-pump calls. A silent device costs six full waits of ReplyWaitTicks
    // each, even when nothing can be written because the port is closed.
    QTest::newRow("closed port: six waits in vain") << false << 0 << QByteArray() << false << 0 << 6 * wait;
    QTest::newRow("silent device: six frames") << true << 0 << QByteArray() << false << 6 << 6 * wait;
    QTest::newRow("answer to the first frame") << true << 1 << reply << true << 1 << 1;
    // Answer after the third frame: two full waits of ReplyWaitTicks, then one pump in the third
    // wait, where the answer is fed and the wait ends, giving 2 * wait + 1.
    QTest::newRow("answer to the third frame") << true << 3 << reply << true << 3 << 2 * wait + 1;
    // The answer comes in the sixth wait, after 5 * wait + 1 pumps, and ends the wait, but
    // SendPacket is still expected to return false.
    QTest::newRow("answer in the sixth wait is too late") << true << 6 << reply << false << 6 << 5 * wait + 1;
    // X makes the line fail to decode. Because it still carries the awaited A8, the row expects it
    // to end the wait with success.
    QTest::newRow("malformed line with the awaited command releases")
        << true << 2 << QByteArray("[TA8X0151H00M03]\r") << true << 2 << wait + 1;
    // A reply from 87 instead of A8 does not end any wait.
    QTest::newRow("another command does not release")
        << true << 1 << QByteArray("[T87R0151H00M03]\r") << false << 6 << 6 * wait;
}

void tst_link::sendPacket_awaited()
{
    QFETCH(bool, open);
    QFETCH(int, answerAfter);
    QFETCH(QByteArray, answer);
    QFETCH(bool, result);
    QFETCH(int, transmissions);
    QFETCH(int, waitTicks);

    LinkFixture link;
    if (open)
        QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    int ticks = 0;
    bool answered = false;
    link.comm->setEventPump([&] {
        // Feeds the answer once, at the first pump after the answerAfter-th frame has been
        // written. It then counts the pump and advances the link one tick.
        if (!answered && answerAfter > 0 && link.port->written.size() == answerAfter) {
            answered = true;
            link.receive(answer);
        }
        ++ticks;
        link.comm->LinkTick();
    });

    QCOMPARE(link.comm->SendPacket(0x51, 0x07, {}, 0xA8), result);

    // QByteArrayList(n, frame) builds n copies, one for each transmission.
    QCOMPARE(link.port->written, QByteArrayList(transmissions, "[R51T07H]\r"));
    QCOMPARE(ticks, waitTicks);
}

void tst_link::reopenLeftover_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("reopen on another port") << 0;
    QTest::newRow("close, then open") << 1;
    QTest::newRow("rate change") << 2;
}

void tst_link::reopenLeftover()
{
    QFETCH(int, action);

    LinkFixture link;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    // Leaves an unfinished "[T87R01" in the link before the port or rate changes.
    link.receive("[T87R01");
    if (action == 0) {
        QVERIFY(link.comm->OpenPort(QStringLiteral("COM4")));
    } else if (action == 1) {
        QVERIFY(link.comm->ClosePort());
        QVERIFY(link.comm->OpenPort(QStringLiteral("COM4")));
    } else {
        link.comm->SetBaudCode(4);
    }

    // The leftover stays in front of the next line, which then fails; the one after decodes.
    link.receive(pingFrame(1) + pingFrame(2));
    QCOMPARE(link.packets, Packets{pingPacket(2)});
}

void tst_link::portChangedInsideHandler_data()
{
    QTest::addColumn<bool>("reopen");
    QTest::newRow("close") << false;
    QTest::newRow("open another port") << true;
}

void tst_link::portChangedInsideHandler()
{
    QFETCH(bool, reopen);

    LinkFixture link;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    // Changes the port from inside the packet handler while the link is still working through the
    // same read.
    link.afterPacket = [&](int count) {
        if (count == 1)
            QVERIFY(reopen ? link.comm->OpenPort(QStringLiteral("COM4")) : link.comm->ClosePort());
    };

    // One read: the second frame and half a third are in the ring when the handler changes the port.
    link.receive(pingFrame(1) + pingFrame(2) + "[T87R01");
    QCOMPARE(link.packets, Packets{pingPacket(1)});
    QCOMPARE(link.comm->isPortOpen(), reopen);

    if (!reopen)
        QVERIFY(link.comm->OpenPort(QStringLiteral("COM4")));
    // Nothing of the old port's bytes is left in front of the new port's first line.
    link.receive(pingFrame(3));
    // Delivers events the link posted to itself, so that work it deferred during the handler has
    // run before the final check.
    QCoreApplication::sendPostedEvents(link.comm.get());
    QCOMPARE(link.packets, (Packets{pingPacket(1), pingPacket(3)}));
}

void tst_link::reopenInsideHandler_newPortBytesAreRechecked()
{
    LinkFixture link;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    link.afterPacket = [&](int count) {
        if (count != 1)
            return;
        // A new port is opened from inside the handler, as in portChangedInsideHandler, while
        // frame 2 from COM3 is still unread.
        QVERIFY(link.comm->OpenPort(QStringLiteral("COM4")));
        // Arrives during the handler's event loop; the port raises no notification of its own for it.
        link.port->feed(pingFrame(3));
    };

    link.receive(pingFrame(1) + pingFrame(2));
    // Frame 2 from the old port is not reported, and ping 3 has not been read yet.
    QCOMPARE(link.packets, Packets{pingPacket(1)});

    // Ping 3 is expected only after posted events are delivered. This shows the link queues a
    // recheck of the new port, since the fake port never announces the fed bytes.
    QCoreApplication::sendPostedEvents(link.comm.get());
    QCOMPARE(link.packets, (Packets{pingPacket(1), pingPacket(3)}));
}

void tst_link::nestedReceive_decodesInOrderOnce()
{
    LinkFixture link;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    int depth = 0;
    int deepest = 0;
    link.afterPacket = [&](int count) {
        // depth counts how deeply the handler is nested inside itself. A deepest value of 1 shows
        // it was never re-entered.
        ++depth;
        deepest = std::max(deepest, depth);
        if (count == 1) {
            // A handler that runs an event loop (a dialog, a delay) gets the next data event inside.
            link.port->feed(pingFrame(3) + pingFrame(4));
            emit link.port->dataArrived();
            // The nested data event must not report packets while the first handler is still
            // running.
            QCOMPARE(link.packets.size(), 1);
        }
        --depth;
    };

    // arrive is used here instead of LinkFixture::receive, and sendPostedEvents then drives the
    // reading. The checks require all four pings in order, each reported once.
    link.port->arrive(pingFrame(1) + pingFrame(2));
    QCoreApplication::sendPostedEvents(link.comm.get());

    QCOMPARE(link.packets, (Packets{pingPacket(1), pingPacket(2), pingPacket(3), pingPacket(4)}));
    QCOMPARE(deepest, 1);
}

void tst_link::throwingHandler_data()
{
    QTest::addColumn<bool>("standard");
    QTest::newRow("std::exception") << true;
    QTest::newRow("anything else") << false;
}

void tst_link::throwingHandler()
{
    QFETCH(bool, standard);

    LinkFixture link;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    // Throws from the handler on the first packet only, either a std::exception or a plain int.
    link.afterPacket = [&](int count) {
        if (count != 1)
            return;
        if (standard)
            throw std::runtime_error("bad record");
        throw 42;
    };

    // The test fails unless the link logs a warning matching this text. It also keeps the expected
    // warning out of the test output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("packet handler failed")));
    link.receive(pingFrame(1) + pingFrame(2));
    link.receive(pingFrame(3));

    // The throwing handler must not stop decoding. Ping 2 from the same read and ping 3 from the
    // next read are still reported.
    QCOMPARE(link.packets, (Packets{pingPacket(1), pingPacket(2), pingPacket(3)}));
}

void tst_link::deviceLost_closesPort()
{
    LinkFixture link;
    QVERIFY(link.comm->OpenPort(QStringLiteral("COM3")));
    // Signals a lost device as the fake port would, without any close from the link.
    emit link.port->deviceLost();
    QVERIFY(!link.comm->isPortOpen());
    // Pings go nowhere now, without complaint.
    QVERIFY(link.comm->SendPacket(0x51, 0x03, QByteArray(1, 3)));
    QCOMPARE(link.port->written.size(), 0);
}

namespace {

// The network-style port name that the lost-port tests open and expect to be tried again.
const QString StationPort = QStringLiteral("rfc2217://127.0.0.1:7001");
const QString Refused = QStringLiteral("connection refused by 127.0.0.1:7001");

// What the link tells of a lost port.
struct TLostPortLog
{
    explicit TLostPortLog(TComm& comm)
    {
        // Collects every lostPortNews text and every portReturned name in the order the signals
        // were emitted.
        QObject::connect(&comm, &TComm::lostPortNews, [this](const QString& text) { news << text; });
        QObject::connect(&comm, &TComm::portReturned, [this](const QString& name) { returned << name; });
    }
    QStringList news;
    QStringList returned;
};

// Advances the link by hand; a tick of the link timer is 50 ms, going by the seconds in the
// expected messages.
void ticks(TComm& comm, int count)
{
    for (int tick = 0; tick < count; ++tick)
        comm.LinkTick();
}

} // namespace

void tst_link::lostNetworkPort_isTriedAgainAtGrowingIntervals()
{
    LinkFixture link;
    TLostPortLog log(*link.comm);
    QVERIFY(link.comm->OpenPort(StationPort));
    // opensLater makes each open stay pending until the test calls failOpen or finishOpen.
    link.port->opensLater = true;
    link.port->loseDevice(QStringLiteral("127.0.0.1:7001 closed the connection"));
    QVERIFY(!link.comm->isPortOpen());

    // Each try that fails waits twice as long for the next, up to 10 s; at 10 s only a new reason is
    // told, not every try.
    const QList<int> waits = {20, 40, 80, 160, 200, 200, 200};
    const QStringList reasons = {Refused, Refused,
                                 Refused, Refused,
                                 Refused, QStringLiteral("no answer from 127.0.0.1:7001 within 5 s")};
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        const int opens = link.port->openCalls;
        // No try comes one tick early, and exactly one comes on the tick the wait ends.
        ticks(*link.comm, waits[i] - 1);
        QCOMPARE(link.port->openCalls, opens);
        link.comm->LinkTick();
        QCOMPARE(link.port->openCalls, opens + 1);
        QCOMPARE(link.port->portName, StationPort);
        link.port->failOpen(reasons[i]);
    }
    const QString port = QStringLiteral("Port ") + StationPort + QStringLiteral(": ");
    QCOMPARE(
        log.news,
        (QStringList{port + "127.0.0.1:7001 closed the connection; trying again in 1 s",
                     port + Refused + "; trying again in 2 s", port + Refused + "; trying again in 4 s",
                     port + Refused + "; trying again in 8 s", port + Refused + "; trying again every 10 s",
                     port + reasons.last() + "; trying again every 10 s"}));

    // The station answers: back, at the rate the port had, and tried no more.
    ticks(*link.comm, waits.last());
    QVERIFY(link.comm->isPortOpen());
    QVERIFY(log.returned.isEmpty()); // connecting is not yet back
    link.port->finishOpen();
    QCOMPARE(log.returned, QStringList{StationPort});
    const int opens = link.port->openCalls;
    // 1000 ticks with no open show that retrying stopped once the port was back.
    ticks(*link.comm, 1000);
    QCOMPARE(link.port->openCalls, opens);
    // The send now reaches the port: exactly one frame is written.
    QVERIFY(link.comm->SendPacket(0x51, 0x03, QByteArray(1, 3)));
    QCOMPARE(link.port->written.size(), 1);
}

void tst_link::lostNetworkPort_waitEnds_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("port closed") << "";
    QTest::newRow("another port chosen") << "/dev/ttyUSB0";
}

void tst_link::lostNetworkPort_waitEnds()
{
    QFETCH(QString, choice);
    LinkFixture link;
    TLostPortLog log(*link.comm);
    QVERIFY(link.comm->OpenPort(StationPort));
    link.port->opensLater = true;
    link.port->loseDevice(Refused);
    // The first try is pending after 20 ticks because opensLater holds it open.
    ticks(*link.comm, 20);
    QCOMPARE(link.port->portName, StationPort);
    // A try under way when the operator moves on ends with it.
    if (choice.isEmpty())
        QVERIFY(link.comm->ClosePort());
    else
        QVERIFY(link.comm->OpenPort(choice));
    // The pending try completes only after the operator's choice. It must not bring the station
    // port back, report it as returned or start more tries.
    link.port->finishOpen();
    const int opens = link.port->openCalls;
    ticks(*link.comm, 1000);
    QCOMPARE(link.port->openCalls, opens);
    QVERIFY(log.returned.isEmpty());
    // Closing leaves the fake port's name at the station port. Choosing another port replaces it.
    QCOMPARE(link.port->portName, choice.isEmpty() ? StationPort : choice);
}

void tst_link::lostTerminal_takenOnlyUnderANameOfItsOwn_data()
{
    QTest::addColumn<bool>("ownName");
    // The system's number goes to whichever program opens a terminal next.
    QTest::newRow("the system's number") << false;
    // A link made for the decoder (as a terminal program or the emulator makes one).
    QTest::newRow("a link of its own") << true;
}

void tst_link::lostTerminal_takenOnlyUnderANameOfItsOwn()
{
    QFETCH(bool, ownName);
    PtyPair pty;
    QVERIFY2(pty.isValid(), qPrintable(pty.errorString()));
    QTemporaryDir dir;
    // For the own-name row, a symbolic link in a temporary directory points at the terminal. Only
    // that link's name is ever listed or opened.
    const QString name = ownName ? dir.filePath(QStringLiteral("decoder")) : pty.slavePath();
    if (ownName)
        QVERIFY(QFile::link(pty.slavePath(), name));

    LinkFixture link;
    TLostPortLog log(*link.comm);
    link.lister->names = {name};
    // The first tick scans, so the lister's name is known to the link before the port is opened
    // and lost.
    link.comm->LinkTick();
    QVERIFY(link.comm->OpenPort(name));
    link.port->loseDevice(QStringLiteral("hang-up"));
    const int opens = link.port->openCalls;
    // A terminal is listed again at once: the name is there on every scan.
    ticks(*link.comm, 3 * (TComm::ScanPeriodTicks + 1));

    if (ownName) {
        // Under its own name the terminal is reopened and reported as returned. Its loss raised no
        // message.
        QCOMPARE(log.returned, QStringList{name});
        QVERIFY(link.comm->isPortOpen());
        QVERIFY(log.news.isEmpty());
        return;
    }
    // The system's terminal number is never reopened, however many scans list it.
    QCOMPARE(link.port->openCalls, opens);
    QVERIFY(!link.comm->isPortOpen());
    QVERIFY(log.returned.isEmpty());
    // Told once, not on every scan.
    QCOMPARE(log.news, QStringList{"Port " + name +
                                   " is back, but as a new pseudo-terminal, which may be any program's: "
                                   "not opened"});
}

// Runs the tests with a QCoreApplication, which the event-loop waits and posted-event deliveries
// above need.
QTEST_GUILESS_MAIN(tst_link)
#include "tst_link.moc"
