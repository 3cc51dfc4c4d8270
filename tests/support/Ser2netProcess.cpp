/*
 * Runs ser2net for end-to-end tests. start writes a one-connection YAML configuration into its
 * temporary folder, launches the program on it and polls the kernel's TCP table until the port
 * listens. stop ends the process with SIGTERM, then with a kill. The destructor calls stop and
 * start calls it first, so one object runs at most one process.
 */
#include "support/Ser2netProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

namespace {

constexpr int StopTimeoutMs = 5000;
constexpr int PollMs = 20;

// True when a socket listens on 127.0.0.1:port, read from the kernel's table without connecting
// (a connection would make the server open the device).
bool listensOnLoopback(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // Builds the local-address field as /proc/net/tcp writes it: the address prefix, a colon and
    // the port in four uppercase hex digits, so port 8080 ends in ":1F90". The fourth field is the
    // socket state, compared with the listening state.
    const QByteArray local = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    constexpr const char* Listen = "0A";
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[1] == local && fields[3] == Listen)
            return true;
    }
    return false;
}

} // namespace

Ser2netProcess::~Ser2netProcess()
{
    stop();
}

QString Ser2netProcess::program()
{
    const QString name = QStringLiteral("ser2net");
    const QString found = QStandardPaths::findExecutable(name);
    // When the PATH has no ser2net, the two sbin folders are searched.
    return found.isEmpty() ? QStandardPaths::findExecutable(
                                 name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")})
                           : found;
}

quint16 Ser2netProcess::freePort()
{
    // Listening on port 0 lets the system pick a free port; the probe closes on return, so the
    // port is free only at that moment.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool Ser2netProcess::start(const QString& device, quint16 port, bool rfc2217,
                           const std::optional<Ser2netTls>& tls)
{
    stop();
    m_error.clear();
    const QString executable = program();
    if (executable.isEmpty()) {
        m_error = QStringLiteral("ser2net is not installed (scripts/test installs it)");
        return false;
    }
    // With port 0 a free port is picked here, so m_port and portName carry the port actually
    // served.
    m_port = port != 0 ? port : freePort();
    const QString ssl =
        tls ? QStringLiteral("ssl(key=%1,cert=%2,CA=%3,clientauth),").arg(tls->Key, tls->Cert, tls->Ca)
            : QString();
    const QString accepter =
        (rfc2217 ? QStringLiteral("telnet(rfc2217),") : QString()) + ssl + QStringLiteral("tcp");
    m_portName =
        QStringLiteral("%1%2://127.0.0.1:%3").arg(rfc2217 ? "rfc2217" : "tcp", tls ? "s" : "").arg(m_port);
    const QString authDir = tls ? QStringLiteral("    authdir: %1\n").arg(tls->AuthDir) : QString();
    const QString config = m_dir.filePath(QStringLiteral("ser2net.yaml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = QStringLiteral("cannot write %1").arg(config);
        return false;
    }
    file.write(QStringLiteral("%YAML 1.1\n---\nconnection: &decoder\n"
                              "  accepter: %1,127.0.0.1,%2\n"
                              "  connector: serialdev,%3,57600n81,local\n"
                              "  options:\n"
                              "    kickolduser: true\n%4")
                   .arg(accepter)
                   .arg(m_port)
                   .arg(device, authDir)
                   .toUtf8());
    file.close();

    m_process.setProgram(executable);
    // -c points ser2net at the file just written; output and errors are merged so a failed start
    // can quote them.
    m_process.setArguments({QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("-c"), config});
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start();
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!listensOnLoopback(m_port)) {
        // Stopping at once when the process has exited avoids waiting the whole StartTimeoutMs. On
        // failure the process's output goes into the error and the process is stopped.
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_error = QStringLiteral("ser2net did not listen on port %1: %2")
                          .arg(m_port)
                          .arg(QString::fromLocal8Bit(m_process.readAll()));
            stop();
            return false;
        }
        QThread::msleep(PollMs);
    }
    return true;
}

void Ser2netProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A process that outlives SIGTERM by StopTimeoutMs is killed and waited for once more.
    if (!m_process.waitForFinished(StopTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(StopTimeoutMs);
    }
}
