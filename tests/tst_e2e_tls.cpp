// Network ports over TLS against a real ser2net serving RFC 2217 with ssl(...,clientauth) and an
// authdir, with certificates this suite makes with openssl: tolvane-cli's rate search crosses TLS, every
// refusal says what to do and nothing reaches the serial line, and every open verifies the server
// anew. Also the decoder emulator serving TLS itself.

#include "link/NetworkPort.h"
#include "support/EmulatorProcess.h"
#include "support/PtyPair.h"
#include "support/Ser2netProcess.h"
#include "support/StationCertificates.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bounds a whole tolvane-cli run.
constexpr int RunTimeoutMs = 60000;
// Bounds waiting for the network port to become ready or to report a failed open.
constexpr int IoTimeoutMs = 60000;
// How long the serial line is watched for stray bytes after a refusal.
constexpr int QuietLineMs = 500;

// Outcome of one tolvane-cli run. Exit stays -1 when the process crashed or did not end, and Ms is
// the wall-clock time from start to end.
struct TRun
{
    int Exit = -1;
    QString Out;
    QString Err;
    qint64 Ms = 0;
};

// tolvane-cli to its end, with its configuration folder (XDG_CONFIG_HOME) where the test says.
TRun runCli(const QStringList& arguments, const QString& configHome)
{
    // qWaitFor keeps processing events while it polls the process state. Output is read only after
    // the process ends.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome);
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(TOLVANE_CLI_PATH, arguments);
    TRun run;
    // On timeout the process is killed and reaped, and the run reports "(did not end)" with Exit
    // -1.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, RunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Err = QStringLiteral("(did not end)");
        return run;
    }
    run.Ms = clock.elapsed();
    // A crash maps to -1, so it can never match an expected exit code of 0 or 3.
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Drops each line equal to the one just before it: {"a","a","b","a"} gives {"a","b","a"}. Repeats
// that are not adjacent stay.
QStringList withoutRepeats(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines) {
        if (kept.isEmpty() || kept.last() != line)
            kept << line;
    }
    return kept;
}

} // namespace

class TestE2eTls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void probeCrossesTls_data();
    void probeCrossesTls();
    void refusals_data();
    void refusals();
    void everyOpenVerifiesAnew();
    void emulatorServesTls();

private:
    // Replaces {dir}, {port} and {config} in text.
    QString filled(QString text, quint16 port) const;
    // Every server is given ca.pem and the same authdir, so server, named and rogue differ only in
    // their key and certificate.
    Ser2netTls station(const QString& server) const
    {
        return {m_pki.path(server + ".key"), m_pki.path(server + ".pem"), m_pki.path("ca.pem"),
                m_pki.authDir()};
    }

    // Built once in initTestCase and shared by all tests.
    StationCertificates m_pki;
    // Stands in for XDG_CONFIG_HOME in the runs that use the default TLS files.
    QTemporaryDir m_config;
};

// Makes two CAs. "ca" signs server, named, op1 and op2, while "other" signs rogue. Only op1 is
// allowed under ca, so op2 is signed but refused by the station.
void TestE2eTls::initTestCase()
{
    if (Ser2netProcess::program().isEmpty())
        QSKIP("ser2net is not installed (scripts/test installs it)");
    // Each QVERIFY2 reports m_pki's error text, so a failed openssl step names its cause.
    QVERIFY2(m_pki.makeCa("ca") && m_pki.makeCa("other"), qPrintable(m_pki.errorString()));
    QVERIFY2(m_pki.makeServer("server", "ca", {"DNS:localhost", "IP:127.0.0.1"}),
             qPrintable(m_pki.errorString()));
    QVERIFY2(m_pki.makeServer("named", "ca", {"DNS:station.example"}), qPrintable(m_pki.errorString()));
    QVERIFY2(m_pki.makeServer("rogue", "other", {"DNS:localhost", "IP:127.0.0.1"}),
             qPrintable(m_pki.errorString()));
    QVERIFY2(m_pki.makeClient("op1", "ca", "op1") && m_pki.makeClient("op2", "ca", "op2"),
             qPrintable(m_pki.errorString()));
    QVERIFY2(m_pki.allow("op1", "ca"), qPrintable(m_pki.errorString()));

    // The faulty files: a key others may read, an encrypted key, a certificate that is no PEM.
    QVERIFY(QFile::copy(m_pki.path("op1.key"), m_pki.path("open.key")));
    // Group and others get read access, which is the fault under test.
    QVERIFY(QFile::setPermissions(m_pki.path("open.key"), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ReadGroup | QFile::ReadOther));
    QProcess encrypt;
    // openssl pkey with -aes256 writes a passphrase-protected copy of op1's key. Its mode is then
    // set to owner-only, so encryption is the only fault left.
    encrypt.start("openssl", {"pkey", "-in", m_pki.path("op1.key"), "-aes256", "-passout", "pass:secret",
                              "-out", m_pki.path("locked.key")});
    QVERIFY(encrypt.waitForFinished(RunTimeoutMs) && encrypt.exitCode() == 0);
    QVERIFY(QFile::setPermissions(m_pki.path("locked.key"), QFile::ReadOwner | QFile::WriteOwner));
    QFile text(m_pki.path("notes.pem"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a certificate\n") > 0);
    text.close();

    // The configuration folder's defaults: op1's files.
    const QString folder = m_config.filePath("tolvane-setup/tls");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(m_pki.path("ca.pem"), folder + "/ca.pem"));
    QVERIFY(QFile::copy(m_pki.path("op1.pem"), folder + "/client.pem"));
    QVERIFY(QFile::copy(m_pki.path("op1.key"), folder + "/client.key"));
}

// A port of 0 is passed where the text holds no {port}, as with configuration folders.
QString TestE2eTls::filled(QString text, quint16 port) const
{
    return text.replace("{dir}", m_pki.dir())
        .replace("{port}", QString::number(port))
        .replace("{config}", m_config.path());
}

// The first row points the configuration folder at a missing path, so only the query's files can
// make the TLS connection work.
void TestE2eTls::probeCrossesTls_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("configHome");
    QTest::newRow("files in the query, the server by its IP address")
        << "rfc2217s://127.0.0.1:{port}?ca={dir}/ca.pem&cert={dir}/op1.pem&key={dir}/op1.key"
        << "{dir}/no-config";
    QTest::newRow("files in the configuration folder, the server by its name")
        << "rfc2217s://localhost:{port}"
        << "{config}";
}

void TestE2eTls::probeCrossesTls()
{
    QFETCH(QString, port);
    QFETCH(QString, configHome);
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", "19200", "--quiet-live"}), qPrintable(emulator.errorString()));
    Ser2netProcess server;
    // ser2net runs with TLS in front of the emulator, using the "server" key pair valid for
    // localhost and 127.0.0.1.
    QVERIFY2(server.start(emulator.path(), 0, true, station("server")), qPrintable(server.errorString()));

    const TRun probe = runCli({"probe", "--port", filled(port, server.port())}, filled(configHome, 0));
    QCOMPARE(probe.Exit, 0);
    QCOMPARE(probe.Out, QString("rate 19200\nfirmware 1.07\n"));
    // The rate search tries 57600, then 38400, then 19200, and stderr must begin with those lines
    // in that order.
    QVERIFY2(probe.Err.startsWith(
                 "Trying 57600 bit/s\nTrying 38400 bit/s\nTrying 19200 bit/s\nConnected at 19200 baud"),
             qPrintable(probe.Err));
    // The decoder heard the pings at each rate in turn, across TLS and ser2net's rate changes.
    QCOMPARE(withoutRepeats(emulator.traceLines("skip rate")),
             QStringList({"skip rate 57600", "skip rate 38400"}));
    qInfo("probe over TLS: %lld ms", probe.Ms);
}

// "server" picks which certificate ser2net presents, and "plain" runs it without TLS. "reason" is
// the second stderr line, after the "cannot open" line.
void TestE2eTls::refusals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("reason");

    const QString query = "?ca={dir}/ca.pem&cert={dir}/op1.pem&key={dir}/op1.key";
    QTest::newRow("CA file missing")
        << "server"
        << "rfc2217s://127.0.0.1:{port}?ca={dir}/missing.pem&cert={dir}/op1.pem&key={dir}/op1.key"
        << "the station's CA certificate {dir}/missing.pem cannot be read: No such file or directory";
    // The configuration folder does not exist here, so the message names the default path under
    // it.
    QTest::newRow("default files missing")
        << "server"
        << "rfc2217s://127.0.0.1:{port}"
        << "the station's CA certificate {dir}/no-config/tolvane-setup/tls/ca.pem cannot be read: No such "
           "file or "
           "directory (the default; name another with ?ca=FILE)";
    QTest::newRow("certificate file holds no certificate")
        << "server"
        << "rfc2217s://127.0.0.1:{port}?ca={dir}/ca.pem&cert={dir}/notes.pem&key={dir}/op1.key"
        << "your certificate {dir}/notes.pem holds no certificate in PEM form";
    QTest::newRow("key encrypted")
        << "server"
        << "rfc2217s://127.0.0.1:{port}?ca={dir}/ca.pem&cert={dir}/op1.pem&key={dir}/locked.key"
        << "your key {dir}/locked.key holds no unencrypted private key in PEM form";
    QTest::newRow("key that others may read")
        << "server"
        << "rfc2217s://127.0.0.1:{port}?ca={dir}/ca.pem&cert={dir}/op1.pem&key={dir}/open.key"
        << "your key {dir}/open.key may be read by others, so it is refused. Make it yours alone: chmod 600 "
           "{dir}/open.key";
    QTest::newRow("server not signed by the station's CA")
        << "rogue"
        << "rfc2217s://127.0.0.1:{port}" + query
        << "the server's certificate (CN \"rogue\") is not signed by the station's CA {dir}/ca.pem";
    QTest::newRow("server's name is not the host")
        << "named"
        << "rfc2217s://127.0.0.1:{port}" + query
        << "the server's certificate is for station.example, named, not for 127.0.0.1";
    // op2 is signed by ca, but the authdir has no entry allowing it.
    QTest::newRow("station does not accept the certificate")
        << "server"
        << "rfc2217s://127.0.0.1:{port}?ca={dir}/ca.pem&cert={dir}/op2.pem&key={dir}/op2.key"
        << "the station closed the connection right after the TLS handshake: its ser2net did not accept your "
           "certificate {dir}/op2.pem (CN \"op2\"). On the station, that CN needs a folder op2/allowed_certs "
           "under the authdir";
    QTest::newRow("plain RFC 2217 server reached over TLS")
        << "plain"
        << "rfc2217s://127.0.0.1:{port}" + query
        << "127.0.0.1:{port} greeted before any TLS handshake: it seems to be a plain RFC 2217 server: use "
           "rfc2217://127.0.0.1:{port}";
    QTest::newRow("TLS server reached without TLS") << "server"
                                                    << "rfc2217://127.0.0.1:{port}"
                                                    << "127.0.0.1:{port} closed the connection without a "
                                                       "word of RFC 2217, as a TLS server does: if it is "
                                                       "one, use rfc2217s://127.0.0.1:{port}";
}

// ser2net serves one end of a pseudo-terminal pair instead of a decoder, so the test can read the
// other end and catch any byte that slips through.
void TestE2eTls::refusals()
{
    QFETCH(QString, server);
    QFETCH(QString, port);
    QFETCH(QString, reason);
    PtyPair line;
    QVERIFY2(line.isValid(), qPrintable(line.errorString()));
    Ser2netProcess station;
    // No Ser2netTls for "plain", so ser2net speaks bare RFC 2217.
    const std::optional<Ser2netTls> tls =
        server == "plain" ? std::nullopt : std::optional<Ser2netTls>(this->station(server));
    QVERIFY2(station.start(line.slavePath(), 0, true, tls), qPrintable(station.errorString()));

    const QString name = filled(port, station.port());
    // A configuration folder that does not exist, so only the query's files count.
    const TRun run = runCli({"show", "--quiet", "--port", name}, filled("{dir}/no-config", 0));
    // Exit code 3 is what every "cannot open" row gives.
    QCOMPARE(run.Exit, 3);
    const QString expected = "tolvane-cli: cannot open " + name + "\n" + filled(reason, station.port());
    QVERIFY2(run.Err.startsWith(expected), qPrintable(run.Err));
    // Exactly two lines: the "cannot open" line and the reason, with nothing after.
    QCOMPARE(run.Err.count('\n'), 2);
    // Nothing reached the decoder's line: no ping, no Telnet, no handshake.
    QCOMPARE(line.read(1, QuietLineMs), QByteArray());
    qInfo("refused after %lld ms", run.Ms);
}

// Opens one TNetworkPort twice. Between the opens the CA file it names is replaced with "other",
// the CA that did not sign the server's certificate.
void TestE2eTls::everyOpenVerifiesAnew()
{
    // The CA file is read and the server checked on each open: a station whose certificate is no
    // longer trusted is refused on the next open, as after a lost connection.
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", "19200", "--quiet-live"}), qPrintable(emulator.errorString()));
    Ser2netProcess server;
    QVERIFY2(server.start(emulator.path(), 0, true, station("server")), qPrintable(server.errorString()));
    const QString ca = m_pki.path("trusted-now.pem");
    QVERIFY(QFile::copy(m_pki.path("ca.pem"), ca));

    TNetworkPort port;
    // The spy is attached before any open, so an openFailed emitted during the second open is
    // caught.
    QSignalSpy failed(&port, &TSerialPort::openFailed);
    port.setPortName(QString("rfc2217s://127.0.0.1:%1?ca=%2&cert=%3&key=%4")
                         .arg(server.port())
                         .arg(ca, m_pki.path("op1.pem"), m_pki.path("op1.key")));
    // open() returning true only means the open started. The second open also returns true, and
    // its failure arrives later through openFailed.
    QVERIFY(port.open());
    QTRY_VERIFY_WITH_TIMEOUT(port.isReady(), IoTimeoutMs);
    // A clean close, so the second open starts from a closed port.
    QVERIFY(port.close());

    QVERIFY(QFile::remove(ca) && QFile::copy(m_pki.path("other.pem"), ca));
    QVERIFY(port.open());
    QVERIFY(failed.wait(IoTimeoutMs));
    QVERIFY2(port.errorString().contains("is not signed by the station's CA"),
             qPrintable(port.errorString()));
    // After the failed open the port must not report ready.
    QVERIFY(!port.isReady());
}

void TestE2eTls::emulatorServesTls()
{
    // The emulator's own TLS (no ser2net): the CLI finds it over tcps:// with the same checks.
    EmulatorProcess emulator;
    // The emulator serves TLS itself on a free local port, with ca.pem as the CA its clients must
    // be signed by.
    QVERIFY2(
        emulator.start({"--rate", "19200", "--tcp", "127.0.0.1:0", "--tls-cert", m_pki.path("server.pem"),
                        "--tls-key", m_pki.path("server.key"), "--tls-ca", m_pki.path("ca.pem")}),
        qPrintable(emulator.errorString()));
    QVERIFY2(emulator.path().startsWith("tcps://127.0.0.1:"), qPrintable(emulator.path()));
    const QString query =
        "?ca=" + m_pki.path("ca.pem") + "&cert=" + m_pki.path("op1.pem") + "&key=" + m_pki.path("op1.key");
    const TRun probe = runCli({"probe", "--port", emulator.path() + query}, m_config.path());
    QCOMPARE(probe.Exit, 0);
    // Over TCP the bytes carry no rate: the probe says the far end sets it.
    QCOMPARE(probe.Out, QString("rate set at the remote end\nfirmware 1.07\n"));

    // With --tls-ca it takes no client without a certificate its CA signed.
    const QString stranger = "?ca=" + m_pki.path("ca.pem") + "&cert=" + m_pki.path("rogue.pem") +
                             "&key=" + m_pki.path("rogue.key");
    // rogue.key is made owner-only so the CLI does not refuse it locally. The refusal must then
    // come from the emulator, since "other" signed rogue's certificate.
    QVERIFY(QFile::setPermissions(m_pki.path("rogue.key"), QFile::ReadOwner | QFile::WriteOwner));
    // The request log is taken before the refused probe; equality afterwards shows no request got
    // through.
    const QStringList heard = emulator.requestLog();
    const TRun refused = runCli({"probe", "--port", emulator.path() + stranger}, m_config.path());
    QCOMPARE(refused.Exit, 3);
    QCOMPARE(emulator.requestLog(), heard);
}

QTEST_GUILESS_MAIN(TestE2eTls)
#include "tst_e2e_tls.moc"
