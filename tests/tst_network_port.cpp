// The network serial port against a small scripted Telnet server on loopback: the negotiation, the
// serial settings, IAC in data both ways, refusals, a server that never answers, a refused or lost
// connection, raw TCP; and the names such ports go by.

#include "link/NetworkPort.h"
#include "link/NetworkPortName.h"
#include "link/PortRouter.h"
#include "link/TelnetCodec.h"
#include "support/FakeSerialPort.h"
#include "support/Ser2netProcess.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Upper bound for every wait on the loopback link; the QTRY macros poll and return as soon as
// their check holds, so this only lengthens a run when a check fails.
constexpr int IoTimeoutMs = 30000;

// Wine's sockets keep no error for a refused background connect (SO_ERROR reads 0), so Qt never learns
// of the refusal there; Windows reports it.
bool runsUnderWine()
{
#ifdef Q_OS_WIN
    // GetProcAddress returns null on Windows itself, so a non-null result is taken to mean the
    // test runs under Wine.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

// Each int is cut to one char, so 255 becomes the byte 0xFF; this sidesteps escapes in string
// literals and lets the sequences hold NUL bytes.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// Builds a COM port subnegotiation as it appears on the wire, used to find settings and
// acknowledgements inside the peer's raw stream.
QByteArray comPort(std::initializer_list<int> payload)
{
    return Telnet::subnegotiation(Telnet::OptionComPort, bytes(payload));
}

// A Telnet server for one client. It answers the client's option requests by its script (or not at
// all), records every byte it gets, and sends what the test tells it to.
class ScriptedPeer : public QObject
{
public:
    // Options it agrees to take up on its side (DO from the client) and to let the client use (WILL).
    QList<int> agreesToDo = {Telnet::OptionBinary, Telnet::OptionSuppressGoAhead};
    // Dropping OptionComPort here makes the peer answer the client's WILL with DONT, the case
    // failuresToOpen calls "no com port".
    QList<int> agreesToWill = {Telnet::OptionBinary, Telnet::OptionSuppressGoAhead, Telnet::OptionComPort};
    // When false, the peer still records and decodes everything but sends no reply, so negotiation
    // never finishes.
    bool answers = true;
    // Sent as soon as the client connects.
    QByteArray greeting;

    // Listens on a free port of the given address; each new connection replaces m_client, so the
    // peer serves one client at a time.
    explicit ScriptedPeer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
    {
        m_server.listen(address);
        // The greeting goes out the moment the client connects, before the peer has read anything
        // from it.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            connect(m_client, &QTcpSocket::readyRead, this, [this] { take(); });
            if (!greeting.isEmpty())
                m_client->write(greeting);
        });
    }

    // Always names the IPv4 loopback, so ipv6Literal builds its own name from the port number
    // alone.
    QString name(const char* scheme = "rfc2217") const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(m_server.serverPort());
    }
    QString endpoint() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    bool connected() const { return m_client && m_client->state() == QAbstractSocket::ConnectedState; }
    // Each send is its own write followed by a flush, though TCP may still merge several sends
    // into one read on the client.
    void send(const QByteArray& data)
    {
        m_client->write(data);
        m_client->flush();
    }
    void hangUp() { m_client->disconnectFromHost(); }

    // Everything received, as it came; the data and the commands in it, decoded.
    QByteArray raw;
    QByteArray data;
    QList<TTelnetEvent> events;

private:
    // The decoder keeps state between chunks, so a command split over two reads is still decoded
    // whole. Only DO and WILL get answers: DO option gets WILL if the option is in agreesToDo,
    // otherwise WONT; WILL option gets DO or DONT from agreesToWill. WONT, DONT and SB events are
    // recorded but not answered.
    void take()
    {
        const QByteArray chunk = m_client->readAll();
        raw += chunk;
        const TTelnetOutput out = m_decoder.feed(chunk);
        data += out.Data;
        events += out.Events;
        for (const TTelnetEvent& event : out.Events) {
            if (!answers || event.Verb == Telnet::SB)
                continue;
            const bool asksUs = event.Verb == Telnet::DO;
            const bool asksLeave = event.Verb == Telnet::WILL;
            if (asksUs)
                m_client->write(Telnet::command(
                    agreesToDo.contains(event.Option) ? Telnet::WILL : Telnet::WONT, event.Option));
            else if (asksLeave)
                m_client->write(Telnet::command(
                    agreesToWill.contains(event.Option) ? Telnet::DO : Telnet::DONT, event.Option));
        }
    }

    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
    TTelnetDecoder m_decoder;
};

// Keeps only COM port subnegotiation payloads, in the order they arrived; subnegotiations of other
// options are dropped.
QList<QByteArray> subnegotiations(const QList<TTelnetEvent>& events)
{
    QList<QByteArray> payloads;
    for (const TTelnetEvent& event : events) {
        if (event.Verb == Telnet::SB && event.Option == Telnet::OptionComPort)
            payloads << event.Payload;
    }
    return payloads;
}

} // namespace

class tst_network_port : public QObject
{
    Q_OBJECT
private slots:
    void negotiatesSetsTheLineAndEscapes();
    void refusals_data();
    void refusals();
    void failuresToOpen_data();
    void failuresToOpen();
    void lostConnectionIsReportedOnce();
    void dataBeforeARateAcknowledgementIsOfTheRateBefore();
    void rawTcpCarriesBytesAsTheyAre();
    void ipv6Literal();
    void names_data();
    void names();
    void routerPicksThePortByName();
};

void tst_network_port::negotiatesSetsTheLineAndEscapes()
{
    ScriptedPeer peer;
    TNetworkPort port;
    QSignalSpy arrived(&port, &TSerialPort::dataArrived);
    QSignalSpy failed(&port, &TSerialPort::openFailed);
    port.setPortName(peer.name());
    port.setBaudRate(19200);
    QVERIFY(port.open());
    QVERIFY(port.isOpen());
    QVERIFY(port.setsRate());
    // Written before the link is up: it waits and goes out after the settings.
    QCOMPARE(port.write(bytes({'#', 255, 13})), 3);
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);

    QTRY_COMPARE_WITH_TIMEOUT(peer.data, bytes({'#', 255, 13}), IoTimeoutMs);
    // The client doubles the 255 on the wire, while peer.data holds it once after decoding.
    QVERIFY(peer.raw.endsWith(bytes({'#', 255, 255, 13})));
    // 19200 = 0x4B00; 8 data bits, no parity, one stop bit, no flow control, DTR on, RTS on.
    const QList<QByteArray> settings = {bytes({1, 0, 0, 0x4B, 0}),
                                        bytes({2, 8}),
                                        bytes({3, 1}),
                                        bytes({4, 1}),
                                        bytes({5, 1}),
                                        bytes({5, 8}),
                                        bytes({5, 11})};
    // An exact list compare, so the settings must come in this order with none repeated and no
    // others.
    QCOMPARE(subnegotiations(peer.events), settings);
    // Checks that the last setting precedes the queued data in the raw stream, so the early write
    // waited for the settings.
    const qsizetype settingsEnd = peer.raw.indexOf(comPort({5, 11}));
    QVERIFY(settingsEnd >= 0 && settingsEnd < peer.raw.indexOf(bytes({'#', 255, 255, 13})));

    // A rate set on the open port goes out at once: 38400 = 0x9600.
    port.setBaudRate(38400);
    // value() gives an empty array until an eighth payload arrives, so the poll keeps waiting for
    // the new rate.
    QTRY_COMPARE_WITH_TIMEOUT(subnegotiations(peer.events).value(settings.size()), bytes({1, 0, 0, 0x96, 0}),
                              IoTimeoutMs);

    // From the server: IAC IAC is a data byte, commands and the server's answers vanish.
    peer.send(bytes({'A', 255, 255}));
    // The lone 255 here and the 250 that starts the next send make one command split over two
    // writes.
    peer.send(bytes({255}));
    peer.send(bytes({250, 44, 101, 0, 0, 0x96, 0, 255, 240, 'B', 255, 241, 13}));
    // The server's acknowledgement of 38400 parts the data: what came before it is handed out first.
    QTRY_COMPARE_WITH_TIMEOUT(port.bytesAvailable(), 2, IoTimeoutMs);
    QCOMPARE(port.read(100), bytes({'A', 255}));
    QTRY_COMPARE_WITH_TIMEOUT(port.bytesAvailable(), 2, IoTimeoutMs);
    QCOMPARE(port.read(100), bytes({'B', 13}));
    QVERIFY(!arrived.isEmpty());
    QVERIFY(failed.isEmpty());
    QVERIFY(port.close());
    QVERIFY(!port.isOpen());
    // Closing an already closed port still reports success.
    QVERIFY(port.close());
}

void tst_network_port::refusals_data()
{
    QTest::addColumn<bool>("binary");
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("sentForCarriageReturn");

    // Both agree lists lose the binary option for this row, so the port stays outside binary mode.
    QTest::newRow("binary mode refused: CR goes as CR NUL")
        << false << QByteArray() << QByteArray() << bytes({'x', 13, 0});
    // Terminal type and echo are of no use to a serial link: refused, and the open goes on.
    QTest::newRow("server asks for options the port does not use")
        << true << bytes({255, 253, 24, 255, 251, 1}) << (bytes({255, 252, 24}) + bytes({255, 254, 1}))
        << bytes({'x', 13});
}

void tst_network_port::refusals()
{
    QFETCH(bool, binary);
    QFETCH(QByteArray, greeting);
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, sentForCarriageReturn);

    ScriptedPeer peer;
    peer.greeting = greeting;
    if (!binary) {
        peer.agreesToDo.removeAll(Telnet::OptionBinary);
        peer.agreesToWill.removeAll(Telnet::OptionBinary);
    }
    TNetworkPort port;
    QSignalSpy failed(&port, &TSerialPort::openFailed);
    port.setPortName(peer.name());
    QVERIFY(port.open());
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);
    // Checked once the port is ready, so both refusals must have gone out before readiness was
    // reported.
    QVERIFY(peer.raw.contains(answers));
    port.write(QByteArray("x\r"));
    // endsWith makes sure nothing follows the data, and the NUL appears only in the row without
    // binary mode.
    QTRY_VERIFY_WITH_TIMEOUT(peer.raw.endsWith(sentForCarriageReturn), IoTimeoutMs);
    QVERIFY(failed.isEmpty());
}

void tst_network_port::failuresToOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Where an answer comes, the timeout leaves a loaded machine all the time it needs to give it.
    QTest::addColumn<int>("connectTimeoutMs");

    QTest::newRow("connection refused") << "refused"
                                        << "connection refused by {endpoint}" << IoTimeoutMs;
    // 300 ms keeps the silent case short; the expected reason shows the same timeout written in
    // seconds.
    QTest::newRow("server never answers the negotiation")
        << "silent"
        << "no RFC 2217 answer from {endpoint} within 0.3 s" << 300;
    QTest::newRow("server refuses the COM port option")
        << "no com port"
        << "{endpoint} refused RFC 2217 port control" << IoTimeoutMs;
}

void tst_network_port::failuresToOpen()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(int, connectTimeoutMs);

    ScriptedPeer peer;
    // A silent peer still accepts the TCP connection, so only the negotiation is left without an
    // answer.
    peer.answers = kind != "silent";
    if (kind == "no com port")
        peer.agreesToWill.removeAll(Telnet::OptionComPort);
    QString name = peer.name();
    QString endpoint = peer.endpoint();
    // Checked before the name is replaced, so under Wine the test is skipped without connecting.
    if (kind == "refused" && runsUnderWine())
        QSKIP("Wine does not report a refused connection");
    if (kind == "refused") {
        // The refused case aims at a port from Ser2netProcess::freePort, where the test counts on
        // nothing listening.
        const quint16 closed = Ser2netProcess::freePort();
        name = QStringLiteral("rfc2217://127.0.0.1:%1").arg(closed);
        endpoint = QStringLiteral("127.0.0.1:%1").arg(closed);
    }

    TNetworkPort port;
    port.setConnectTimeout(connectTimeoutMs);
    QSignalSpy failed(&port, &TSerialPort::openFailed);
    QSignalSpy lost(&port, &TSerialPort::deviceLost);
    port.setPortName(name);
    // Open succeeds at once; a failure to connect or negotiate only shows later, through
    // openFailed.
    QVERIFY(port.open()); // connecting goes on in the background
    // This early write is queued; the check at the end confirms it never reaches the peer when the
    // open fails.
    port.write("#51\r");
    QVERIFY(failed.wait(IoTimeoutMs));
    QCOMPARE(port.errorString(), QString(reason).replace("{endpoint}", endpoint));
    QVERIFY(!port.isOpen());
    QCOMPARE(port.write("#51\r"), qint64(-1));
    // Nothing is left that could report more: no timer running, the socket gone.
    const QList<QTimer*> timers = port.findChildren<QTimer*>();
    // Requiring at least one timer keeps the loop below from passing on a port that has none.
    QVERIFY(!timers.isEmpty());
    for (const QTimer* timer : timers)
        QVERIFY(!timer->isActive());
    // Polled, so the socket may go away after openFailed has been emitted rather than at the same
    // moment.
    QTRY_VERIFY_WITH_TIMEOUT(port.findChildren<QTcpSocket*>().isEmpty(), IoTimeoutMs);
    // Exactly one openFailed and no deviceLost: a failed open is not also reported as a lost
    // device.
    QCOMPARE(failed.count(), 1);
    QVERIFY(lost.isEmpty());
    QVERIFY(!peer.data.contains("#51"));
}

void tst_network_port::lostConnectionIsReportedOnce()
{
    ScriptedPeer peer;
    TNetworkPort port;
    QSignalSpy lost(&port, &TSerialPort::deviceLost);
    QSignalSpy failed(&port, &TSerialPort::openFailed);
    QSignalSpy arrived(&port, &TSerialPort::dataArrived);
    port.setPortName(peer.name());
    QVERIFY(port.open());
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);

    peer.hangUp();
    // The peer's disconnect is what the port must turn into deviceLost.
    QVERIFY(lost.wait(IoTimeoutMs));
    QVERIFY(!port.isOpen());
    QCOMPARE(port.errorString(), peer.endpoint() + " closed the connection");
    // Runs the event loop for a while so that a late second deviceLost would be counted below.
    for (int round = 0; round < 100; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(lost.count(), 1);
    QVERIFY(failed.isEmpty());
    QVERIFY(arrived.isEmpty());
    // Close on a port that already lost its link still reports success.
    QVERIFY(port.close());

    // The same port opens again.
    ScriptedPeer second;
    port.setPortName(second.name());
    QVERIFY(port.open());
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);
}

void tst_network_port::dataBeforeARateAcknowledgementIsOfTheRateBefore()
{
    ScriptedPeer peer;
    TNetworkPort port;
    port.setPortName(peer.name());
    port.setBaudRate(57600);
    QVERIFY(port.open());
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);
    // The rate set on connecting waits for its acknowledgement; until one came no rate is told.
    QVERIFY(!port.rateSettled());
    QCOMPARE(port.receivedRate(), 0);

    // 57600 = 0xE100, 38400 = 0x9600.
    peer.send("a" + comPort({101, 0, 0, 0xE1, 0}) + "b");
    QTRY_VERIFY_WITH_TIMEOUT(port.rateSettled(), IoTimeoutMs);
    QCOMPARE(port.receivedRate(), 0);
    QCOMPARE(port.read(10), QByteArray("a"));
    QTRY_COMPARE_WITH_TIMEOUT(port.bytesAvailable(), 1, IoTimeoutMs);
    QCOMPARE(port.receivedRate(), 57600);
    QCOMPARE(port.read(10), QByteArray("b"));

    // What the server read before it set the new rate comes before the acknowledgement: one rate's
    // bytes per read.
    port.setBaudRate(38400);
    // Setting a rate on the open port unsettles it at once, before any acknowledgement.
    QVERIFY(!port.rateSettled());
    peer.send("cd" + comPort({101, 0, 0, 0x96, 0}) + "e");
    QTRY_VERIFY_WITH_TIMEOUT(port.rateSettled(), IoTimeoutMs);
    // Two, not three: "e" stays held back until "cd", the bytes of the old rate, are read.
    QCOMPARE(port.bytesAvailable(), 2);
    QCOMPARE(port.receivedRate(), 57600);
    QCOMPARE(port.read(10), QByteArray("cd"));
    QTRY_COMPARE_WITH_TIMEOUT(port.bytesAvailable(), 1, IoTimeoutMs);
    QCOMPARE(port.receivedRate(), 38400);
    QCOMPARE(port.read(10), QByteArray("e"));
    // Once everything is read, receivedRate keeps the last rate rather than going back to 0.
    QCOMPARE(port.bytesAvailable(), 0);
    QCOMPARE(port.receivedRate(), 38400);
}

void tst_network_port::rawTcpCarriesBytesAsTheyAre()
{
    ScriptedPeer peer;
    TNetworkPort port;
    port.setPortName(peer.name("tcp"));
    // Whether the port sets rates follows from the scheme alone, before open.
    QVERIFY(!port.setsRate());
    QVERIFY(port.open());
    port.write(bytes({'#', 255, 13}));
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);
    // On raw TCP a rate change sends nothing; the final compare shows raw still holds only the
    // three data bytes.
    port.setBaudRate(1200);
    // The 255 goes out once, without doubling.
    QTRY_COMPARE_WITH_TIMEOUT(peer.raw, bytes({'#', 255, 13}), IoTimeoutMs);
    // Bytes shaped like a Telnet command arrive as plain data and draw no reply from the port.
    peer.send(bytes({255, 253, 44, 13}));
    QTRY_COMPARE_WITH_TIMEOUT(port.bytesAvailable(), 4, IoTimeoutMs);
    QCOMPARE(port.read(10), bytes({255, 253, 44, 13}));
    QCOMPARE(peer.raw, bytes({'#', 255, 13}));
}

void tst_network_port::ipv6Literal()
{
    ScriptedPeer peer{QHostAddress(QHostAddress::LocalHostIPv6)};
    TNetworkPort port;
    port.setPortName(QStringLiteral("rfc2217://[::1]:%1").arg(peer.endpoint().section(':', -1)));
    QVERIFY(port.open());
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);
    QVERIFY(peer.connected());
}

void tst_network_port::names_data()
{
    // "written" is the expected canonical form, empty where parsing must fail; "error" is a
    // fragment of the refusal.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("error");

    QTest::newRow("IPv4") << "rfc2217://127.0.0.1:7001"
                          << "rfc2217://127.0.0.1:7001"
                          << "";
    // The scheme is lowercased while the host keeps its capitals.
    QTest::newRow("host name, scheme in capitals") << "RFC2217://Station-1.example.org:65535"
                                                   << "rfc2217://Station-1.example.org:65535"
                                                   << "";
    QTest::newRow("IPv6 in brackets") << "tcp://[::1]:1"
                                      << "tcp://[::1]:1"
                                      << "";
    // Canonical form traced: scheme lowercased, keys reordered to ca, cert, key, and %2F decoded
    // to "/" while the space stays %20.
    QTest::newRow("TLS, files in the query, spaces encoded")
        << "RFC2217S://station.example:7001?ca=/etc/ca.pem&key=%2Fhome%2Fop%2Fmy%20key.pem&cert=c.pem"
        << "rfc2217s://station.example:7001?ca=/etc/ca.pem&cert=c.pem&key=/home/op/my%20key.pem"
        << "";
    QTest::newRow("raw TCP over TLS, default files") << "tcps://[::1]:7001"
                                                     << "tcps://[::1]:7001"
                                                     << "";
    QTest::newRow("files for a plain port") << "rfc2217://host:7001?ca=ca.pem"
                                            << ""
                                            << "only rfc2217s:// and tcps:// take files after a \"?\"";
    QTest::newRow("unknown setting in the query")
        << "rfc2217s://host:7001?cafile=ca.pem"
        << ""
        << "\"cafile\" is not a setting of the query, which takes ca, cert and key";
    QTest::newRow("setting without a file") << "tcps://host:7001?key="
                                            << ""
                                            << "key= names no file";
    QTest::newRow("setting given twice") << "rfc2217s://host:7001?ca=a.pem&ca=b.pem"
                                         << ""
                                         << "ca= is given twice";
    QTest::newRow("no port") << "rfc2217://host"
                             << ""
                             << "the port number is missing";
    QTest::newRow("port 0") << "tcp://host:0"
                            << ""
                            << "the port must be a number from 1 to 65535";
    QTest::newRow("port too big") << "tcp://host:65536"
                                  << ""
                                  << "the port must be a number from 1 to 65535";
    // The trailing "/" turns the port text into something that is not a number, which gets its own
    // wording.
    QTest::newRow("port not a number") << "tcp://host:7001/"
                                       << ""
                                       << "the port must be a number";
    QTest::newRow("no host") << "rfc2217://:7001"
                             << ""
                             << "the host is missing";
    // Without brackets the colons of the address cannot be told from the port separator.
    QTest::newRow("IPv6 without brackets") << "rfc2217://::1:7001"
                                           << ""
                                           << "an IPv6 address goes in brackets";
    QTest::newRow("bracket not closed") << "rfc2217://[::1:7001"
                                        << ""
                                        << "is not closed";
    QTest::newRow("IPv4 in brackets") << "tcp://[10.0.0.1]:7"
                                      << ""
                                      << "is not an IPv6 address";
    QTest::newRow("space in the host") << "tcp://my host:7"
                                       << ""
                                       << "is not a host name or address";
    QTest::newRow("other scheme") << "telnet://host:23"
                                  << ""
                                  << "it starts with none of rfc2217s://, tcps://, rfc2217://, tcp://";
}

void tst_network_port::names()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QString, error);

    QString reason;
    const std::optional<TNetworkPortName> parsed = ParseNetworkPortName(name, &reason);
    QCOMPARE(parsed.has_value(), error.isEmpty());
    if (parsed) {
        QCOMPARE(parsed->toString(), written);
        // Round trip: parsing the written form must give the same text back.
        QCOMPARE(ParseNetworkPortName(written)->toString(), written);
    } else {
        // The reason is printed when the check fails, so a mismatch shows the full text.
        QVERIFY2(reason.contains(error), qPrintable(reason));
        // Every refusal shows the forms that are taken.
        QVERIFY2(reason.contains("rfc2217://HOST:PORT or tcp://HOST:PORT (over TLS rfc2217s://HOST:PORT or "
                                 "tcps://HOST:PORT)"),
                 qPrintable(reason));
    }
}

void tst_network_port::routerPicksThePortByName()
{
    auto* local = new FakeSerialPort;
    auto* network = new FakeSerialPort;
    // The router takes both fakes through unique_ptr; the raw pointers stay usable for inspection
    // while the router lives.
    TPortRouter router{std::unique_ptr<TSerialPort>(local), std::unique_ptr<TSerialPort>(network)};
    QSignalSpy arrived(&router, &TSerialPort::dataArrived);
    // Rate set before any name is chosen; it must still reach whichever port opens, as openRates
    // shows.
    router.setBaudRate(19200);

    router.setPortName("/dev/ttyUSB0");
    QVERIFY(router.open());
    QCOMPARE(local->portName, QString("/dev/ttyUSB0"));
    QVERIFY(local->isOpen());
    router.write("a");
    QCOMPARE(local->written, QByteArrayList{"a"});

    // Another kind of name closes the port in use and hands the rest to the other one.
    router.setPortName("rfc2217://127.0.0.1:7001");
    // Changing to a name of the other kind closes the local port at once, before open is called.
    QVERIFY(!local->isOpen());
    QVERIFY(router.open());
    QCOMPARE(network->portName, QString("rfc2217://127.0.0.1:7001"));
    // A list with one entry: the network port was opened once, at the rate the router held.
    QCOMPARE(network->openRates, QList<qint32>{19200});
    router.write("b");
    QCOMPARE(network->written, QByteArrayList{"b"});
    // Data arriving at the inner port is passed on by the router as its own dataArrived and read
    // through it.
    network->arrive("x");
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(router.read(10), QByteArray("x"));
}

// No GUI is needed, but the event loop is, because sockets and timers run on it.
QTEST_GUILESS_MAIN(tst_network_port)
#include "tst_network_port.moc"
