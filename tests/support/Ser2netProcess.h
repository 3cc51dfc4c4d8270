#pragma once
// ser2net as a child process for end-to-end tests: one RFC 2217 (or raw TCP) accepter on loopback in
// front of a serial device, usually the decoder emulator's pseudo-terminal:
//
//     Ser2netProcess server;
//     QVERIFY2(server.start(emulator.path()), qPrintable(server.errorString()));
//     comm.OpenPort(server.portName());    // rfc2217://127.0.0.1:PORT
//
// The destructor stops it. With TLS settings the accepter is ssl(...,clientauth) with an authdir, and
// the port is named rfc2217s://127.0.0.1:PORT.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// The station's side of TLS: its key and certificate, its CA, and the folder of allowed clients.
struct Ser2netTls
{
    QString Key;
    QString Cert;
    QString Ca;
    QString AuthDir;
};

class Ser2netProcess
{
public:
    static constexpr int StartTimeoutMs = 60000;

    Ser2netProcess() = default;
    ~Ser2netProcess();
    Ser2netProcess(const Ser2netProcess&) = delete;
    Ser2netProcess& operator=(const Ser2netProcess&) = delete;

    // The program's path, or empty when it is not installed.
    static QString program();
    // A loopback TCP port nothing listens on just now.
    static quint16 freePort();

    // Serves device on port (a free one when 0); rfc2217 false gives a raw TCP accepter. True once
    // it listens.
    bool start(const QString& device, quint16 port = 0, bool rfc2217 = true,
               const std::optional<Ser2netTls>& tls = std::nullopt);
    // Ends it (SIGTERM); its connections go with it.
    void stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    quint16 port() const { return m_port; }
    // rfc2217://127.0.0.1:PORT, or tcp://... for a raw accepter, rfc2217s:// or tcps:// over TLS.
    QString portName() const { return m_portName; }
    QString errorString() const { return m_error; }

private:
    QProcess m_process;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QString m_portName;
    QString m_error;
};
