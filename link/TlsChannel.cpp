/*
 * Sets up a client-side TLS connection to a station and turns its failures into explanations.
 * prepare resolves the CA, certificate and key paths against a default folder, checks and loads
 * them, and builds the SSL configuration; connectSocket uses that configuration and the stored
 * address, so prepare comes first. After the TCP connect the channel waits a quiet period before
 * starting the handshake: a server that speaks first is reported through refused as a plain
 * server. Certificate errors and the server's certificate are recorded as they arrive, and
 * explain, explainTimeout and describeErrors read them together with the handshake flags to pick a
 * message.
 */
#include "link/TlsChannel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>

#include <array>
#include <optional>

namespace {

using TTlsFiles = TNetworkPortName::TTlsFiles;

// Ties each of the three files to its message text, its query key, the TTlsFiles member it fills
// and its file name in the default folder; the member pointer lets one loop handle all three.
struct TFileRole
{
    const char* What;
    const char* Key;
    QString TTlsFiles::*File;
    const char* DefaultName;
};

// QT_TRANSLATE_NOOP only marks the texts for translation; tr() translates them where prepare
// builds its messages.
constexpr std::array<TFileRole, 3> Roles = {{
    {QT_TRANSLATE_NOOP("TTlsChannel", "the station's CA certificate"), "ca", &TTlsFiles::Ca, "ca.pem"},
    {QT_TRANSLATE_NOOP("TTlsChannel", "your certificate"), "cert", &TTlsFiles::Cert, "client.pem"},
    {QT_TRANSLATE_NOOP("TTlsChannel", "your key"), "key", &TTlsFiles::Key, "client.key"},
}};

// Maps a member pointer back to its role. A pointer not in Roles falls back to the CA entry,
// though the calls in this file pass only the three listed members.
const TFileRole& role(QString TTlsFiles::*file)
{
    for (const TFileRole& candidate : Roles) {
        if (candidate.File == file)
            return candidate;
    }
    return Roles.front();
}

// The server's certificate errors, most telling first: a server the CA did not sign is not the
// station, whatever names it holds.
enum class TServerFault
{
    Untrusted,
    NameMismatch,
    Expired,
    NotYetValid
};

struct TFaultOf
{
    QSslError::SslError Error;
    TServerFault Fault;
};

constexpr TFaultOf Faults[] = {
    {QSslError::UnableToGetIssuerCertificate, TServerFault::Untrusted},
    {QSslError::UnableToGetLocalIssuerCertificate, TServerFault::Untrusted},
    {QSslError::UnableToVerifyFirstCertificate, TServerFault::Untrusted},
    {QSslError::SelfSignedCertificate, TServerFault::Untrusted},
    {QSslError::SelfSignedCertificateInChain, TServerFault::Untrusted},
    {QSslError::CertificateUntrusted, TServerFault::Untrusted},
    {QSslError::CertificateSignatureFailed, TServerFault::Untrusted},
    {QSslError::InvalidCaCertificate, TServerFault::Untrusted},
    {QSslError::HostNameMismatch, TServerFault::NameMismatch},
    {QSslError::CertificateExpired, TServerFault::Expired},
    {QSslError::CertificateNotYetValid, TServerFault::NotYetValid},
};

// Picks the lowest enumerator among the errors, since lower means more telling; errors not in
// Faults are ignored, and none known gives an empty result. Example: HostNameMismatch together
// with CertificateExpired gives NameMismatch.
std::optional<TServerFault> worstFault(const QList<QSslError>& errors)
{
    std::optional<TServerFault> worst;
    for (const QSslError& error : errors) {
        for (const TFaultOf& fault : Faults) {
            if (fault.Error == error.error() && (!worst || fault.Fault < *worst))
                worst = fault.Fault;
        }
    }
    return worst;
}

// Joins all common names, since a certificate may carry more than one; empty when it has none.
QString commonName(const QSslCertificate& certificate)
{
    return certificate.subjectInfo(QSslCertificate::CommonName).join(QStringLiteral(", "));
}

} // namespace

// The quiet timer fires once per connection and starts the handshake only if the server stayed
// silent.
TTlsChannel::TTlsChannel(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &TTlsChannel::startHandshake);
}

QString TTlsChannel::defaultFolder()
{
    // One folder for the window and tolvane-cli alike, whatever each program's own name.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("tolvane-setup/tls"));
}

// Fills only the empty entries, each with its file name inside defaultFolder; a path the user gave
// is kept as is.
TNetworkPortName::TTlsFiles TTlsChannel::withDefaults(const TTlsFiles& given)
{
    TTlsFiles files = given;
    const QDir folder(defaultFolder());
    for (const TFileRole& fileRole : Roles) {
        QString& file = files.*(fileRole.File);
        if (file.isEmpty())
            file = folder.filePath(QLatin1String(fileRole.DefaultName));
    }
    return files;
}

// Returns false with m_error set at the first problem, checked in this order: key permissions,
// readable files, a CA certificate, a client certificate, then a key. Example: a missing default
// ca.pem gives its path, "cannot be read: " with the system's reason, and the hint naming
// ?ca=FILE.
bool TTlsChannel::prepare(const TNetworkPortName& address)
{
    m_address = address;
    m_files = withDefaults(address.Files);
    m_error.clear();

    // Blames the resolved path but adds the default hint only when the user left that file
    // unnamed, judged from the address as given, since m_files has already been filled by
    // withDefaults.
    const auto fail = [this](QString TTlsFiles::*file, const QString& reason) {
        const TFileRole& fileRole = role(file);
        const QString path = m_files.*file;
        m_error = QStringLiteral("%1 %2 %3").arg(tr(fileRole.What), path, reason);
        if ((m_address.Files.*file).isEmpty())
            m_error += tr(" (the default; name another with ?%1=FILE)").arg(fileRole.Key);
        return false;
    };
    const auto read = [&](QString TTlsFiles::*file, QByteArray& data) {
        QFile source(m_files.*file);
        if (!source.open(QIODevice::ReadOnly))
            return fail(file, tr("cannot be read: ") + source.errorString());
        data = source.readAll();
        return true;
    };

#ifndef Q_OS_WIN
    // As ssh does: a key others may read is no longer the operator's alone.
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Any group or other bit refuses the key: mode 640 fails, 600 passes. A missing key file
    // passes here and fails at the read below.
    if (QFileInfo::exists(m_files.Key) && (QFile::permissions(m_files.Key) & Others))
        return fail(&TTlsFiles::Key,
                    tr("may be read by others, so it is refused. Make it yours alone: chmod 600 %1")
                        .arg(m_files.Key));
#endif

    QByteArray caData;
    QByteArray certData;
    QByteArray keyData;
    // Short-circuit evaluation stops at the first unreadable file, so only one error is reported.
    if (!read(&TTlsFiles::Ca, caData) || !read(&TTlsFiles::Cert, certData) || !read(&TTlsFiles::Key, keyData))
        return false;
    const QList<QSslCertificate> authorities = QSslCertificate::fromData(caData, QSsl::Pem);
    if (authorities.isEmpty())
        return fail(&TTlsFiles::Ca, tr("holds no certificate in PEM form"));
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certData, QSsl::Pem);
    if (chain.isEmpty())
        return fail(&TTlsFiles::Cert, tr("holds no certificate in PEM form"));
    QSslKey key;
    // Tries each algorithm until one parses; once the key is non-null the later ones are skipped,
    // so an RSA key is not reparsed as EC.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        if (key.isNull())
            key = QSslKey(keyData, algorithm, QSsl::Pem, QSsl::PrivateKey);
    }
    if (key.isNull())
        return fail(&TTlsFiles::Key,
                    tr("holds no unencrypted private key in PEM form (an encrypted key must be "
                       "decrypted first: openssl pkey -in %1 -out NEWFILE)")
                        .arg(m_files.Key));

    // Starting from the default configuration keeps Qt's other defaults; the CA list set below
    // replaces the system set rather than adding to it.
    m_configuration = QSslConfiguration::defaultConfiguration();
    // The station's CA alone: the system's authorities vouch for web sites, not for this station.
    m_configuration.setCaCertificates(authorities);
    m_configuration.setLocalCertificateChain(chain);
    m_configuration.setPrivateKey(key);
    m_configuration.setProtocol(QSsl::TlsV1_2OrLater);
    m_configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return true;
}

// Detaches any earlier socket from this object, so its late signals cannot reach the new state,
// and clears the handshake flags, errors and server certificate. The earlier socket is not deleted
// here.
QSslSocket* TTlsChannel::connectSocket(QObject* parent)
{
    if (m_socket)
        m_socket->disconnect(this);
    m_quiet.stop();
    m_handshakeStarted = false;
    m_encrypted = false;
    m_errors.clear();
    m_serverCertificate = QSslCertificate();

    auto* socket = new QSslSocket(parent);
    m_socket = socket;
    socket->setSslConfiguration(m_configuration);
    socket->setPeerVerifyName(m_address.Host);
    connect(socket, &QSslSocket::connected, this, &TTlsChannel::connected);
    connect(socket, &QSslSocket::readyRead, this, &TTlsChannel::greeted);
    connect(socket, &QSslSocket::sslErrors, this, &TTlsChannel::noteErrors);
    connect(socket, &QSslSocket::encrypted, this, [this] {
        m_encrypted = true;
        emit ready();
    });
    // The clock measures the TCP connect, which sets how long connected() waits for a greeting.
    m_connectClock.start();
    socket->connectToHost(m_address.Host, m_address.Port);
    return socket;
}

void TTlsChannel::connected()
{
    // Waits twice the connect time, but never less than QuietMs, for a plain server to speak
    // first: a 400 ms connect waits 800 ms unless QuietMs is larger, so a slow link gets a longer
    // grace period.
    m_quiet.start(int(qMax<qint64>(QuietMs, 2 * m_connectClock.elapsed())));
}

void TTlsChannel::greeted()
{
    // Once the handshake is under way, incoming data is TLS traffic and is ignored here; before
    // it, any data means the server spoke first, so the timer is stopped and no handshake starts.
    if (m_handshakeStarted || !m_socket)
        return;
    m_quiet.stop();
    // peek leaves the byte in the socket. A first byte of 0xFF is the Telnet IAC, which points to
    // an RFC 2217 server; anything else is called a plain server.
    const QByteArray first = m_socket->peek(1);
    const bool telnet = !first.isEmpty() && quint8(first[0]) == 0xFF;
    const QString plain = telnet ? tr("a plain RFC 2217 server: use rfc2217://%1")
                                 : tr("a plain server, not TLS: try rfc2217://%1 or tcp://%1");
    emit refused(tr("%1 greeted before any TLS handshake: it seems to be %2")
                     .arg(m_address.endpoint(), plain.arg(m_address.endpoint())));
}

void TTlsChannel::startHandshake()
{
    // The timer may fire after the socket dropped or was replaced; then there is nothing to
    // encrypt.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_handshakeStarted = true;
    m_socket->startClientEncryption();
}

void TTlsChannel::noteErrors(const QList<QSslError>& errors)
{
    // Keeps the latest error list and the certificate the server showed, so describeErrors can
    // name them after the connection ends.
    m_errors = errors;
    if (m_socket)
        m_serverCertificate = m_socket->peerCertificate();
}

// Picks a message by how far the connection got: certificate errors first, nothing before the
// handshake started, then a handshake that did not finish, and after encryption a silent hang-up
// when heard is false. An empty string means there is nothing TLS-specific to add.
QString TTlsChannel::explain(QAbstractSocket::SocketError error, bool heard) const
{
    if (!m_errors.isEmpty())
        return describeErrors();
    if (!m_handshakeStarted)
        return {};
    const QString endpoint = m_address.endpoint();
    if (!m_encrypted) {
        const QString detail = m_socket ? m_socket->errorString() : QString();
        if (error == QAbstractSocket::RemoteHostClosedError)
            return tr("%1 closed the connection during the TLS handshake").arg(endpoint);
        return tr("the TLS handshake with %1 failed: %2").arg(endpoint, detail);
    }
    if (heard)
        return {};
    // ser2net checks the client's certificate after the handshake and hangs up without a word.
    const QString name = clientName();
    return tr("the station closed the connection right after the TLS handshake: its ser2net did "
              "not accept your certificate %1 (CN \"%2\"). On the station, that CN needs a "
              "folder %2/allowed_certs under the authdir of ser2net's connection, holding the "
              "station's CA or this certificate, and openssl rehash run on it.")
        .arg(m_files.Cert, name);
}

QString TTlsChannel::explainTimeout(const QString& seconds) const
{
    // Speaks only for a socket that is connected but not yet encrypted, that is, a timeout during
    // the quiet wait or the handshake; otherwise it returns an empty string.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState || m_socket->isEncrypted())
        return {};
    return tr("no TLS handshake with %1 within %2 s").arg(m_address.endpoint(), seconds);
}

QString TTlsChannel::describeErrors() const
{
    const QSslCertificate& server = m_serverCertificate;
    // With no known error in the list, Untrusted is assumed.
    switch (worstFault(m_errors).value_or(TServerFault::Untrusted)) {
    case TServerFault::Untrusted:
        return tr("the server's certificate (CN \"%1\") is not signed by the station's CA %2: "
                  "this is not the station's server, or ca= names another CA")
            .arg(commonName(server), m_files.Ca);
    case TServerFault::NameMismatch:
        return tr("the server's certificate is for %1, not for %2: connect by one of those "
                  "names, or give the station a certificate for %2")
            .arg(serverNames(), m_address.Host);
    case TServerFault::Expired:
        return tr("the server's certificate expired on %1").arg(server.expiryDate().toString(Qt::ISODate));
    case TServerFault::NotYetValid:
        return tr("the server's certificate is valid only from %1 (is this computer's clock right?)")
            .arg(server.effectiveDate().toString(Qt::ISODate));
    }
    return {};
}

QString TTlsChannel::serverNames() const
{
    QStringList names;
    // Alternative names come first, then common names not already listed, so a name carried in
    // both appears once.
    const auto alternatives = m_serverCertificate.subjectAlternativeNames();
    for (auto it = alternatives.cbegin(); it != alternatives.cend(); ++it)
        names << it.value();
    for (const QString& name : m_serverCertificate.subjectInfo(QSslCertificate::CommonName)) {
        if (!names.contains(name))
            names << name;
    }
    return names.isEmpty() ? tr("no name at all") : names.join(QStringLiteral(", "));
}

QString TTlsChannel::clientName() const
{
    // The name comes from the first certificate of the chain prepare loaded; it is empty when no
    // chain was loaded.
    const QList<QSslCertificate> chain = m_configuration.localCertificateChain();
    return chain.isEmpty() ? QString() : commonName(chain.first());
}
