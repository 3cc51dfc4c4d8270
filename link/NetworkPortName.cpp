/*
 * Parses and writes network port names, both from the one scheme table and the one file-key table.
 * ParseNetworkPortName matches a prefix, splits off an optional query of TLS files, splits the
 * rest into host and port, and checks each part. It stops at the first problem, which fail words
 * for the caller. toString runs the other way, so a parsed name writes back with the lower-case
 * prefix and its files in ca, cert, key order.
 */
#include "link/NetworkPortName.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <array>

namespace {

// One accepted prefix, matched without regard to case, and the kind and TLS flag that it gives.
struct TScheme
{
    const char* Prefix;
    TNetworkPortName::TKind Kind;
    bool Tls;
};

// The TLS schemes first: "rfc2217://" must not take "rfc2217s://" for a bad name of its own.
constexpr std::array<TScheme, 4> Schemes = {{
    {"rfc2217s://", TNetworkPortName::TKind::Rfc2217, true},
    {"tcps://", TNetworkPortName::TKind::RawTcp, true},
    {"rfc2217://", TNetworkPortName::TKind::Rfc2217, false},
    {"tcp://", TNetworkPortName::TKind::RawTcp, false},
}};

const TScheme* schemeOf(const QString& name)
{
    for (const TScheme& scheme : Schemes) {
        if (name.startsWith(QLatin1String(scheme.Prefix), Qt::CaseInsensitive))
            return &scheme;
    }
    return nullptr;
}

// The table holds every pair of kind and TLS flag, so the empty fallback is not reached for a
// value of the enum.
const char* prefixOf(TNetworkPortName::TKind kind, bool tls)
{
    for (const TScheme& scheme : Schemes) {
        if (scheme.Kind == kind && scheme.Tls == tls)
            return scheme.Prefix;
    }
    return "";
}

// Ties a query key to the TTlsFiles field it fills, through a pointer to member, so parseQuery and
// toString share one table.
struct TFileKey
{
    const char* Key;
    QString TNetworkPortName::TTlsFiles::*File;
};

constexpr std::array<TFileKey, 3> FileKeys = {{
    {"ca", &TNetworkPortName::TTlsFiles::Ca},
    {"cert", &TNetworkPortName::TTlsFiles::Cert},
    {"key", &TNetworkPortName::TTlsFiles::Key},
}};

// Exact and case-sensitive: "CA=file" is not a known key.
const TFileKey* fileKeyOf(const QString& key)
{
    for (const TFileKey& fileKey : FileKeys) {
        if (key == QLatin1String(fileKey.Key))
            return &fileKey;
    }
    return nullptr;
}

bool isHostName(const QString& host)
{
    // Labels of letters, digits and inner hyphens, joined by dots (RFC 1123).
    static const QRegularExpression pattern(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-"
                       "z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return pattern.match(host).hasMatch();
}

// Writes the message only when error is non-null, and always returns false, so callers can write
// "return fail(...)".
bool fail(QString* error, const QString& name, const QString& reason)
{
    if (error)
        *error =
            QCoreApplication::translate("NetworkPortName", "\"%1\" is not a network port: %2. Expected %3.")
                .arg(name, reason, NetworkPortNameForms());
    return false;
}

// Splits HOST:PORT, HOST being [IPv6] or without a colon.
bool splitEndpoint(const QString& name, const QString& rest, QString& host, QString& port, QString* error)
{
    // Bracketed form: for "[::1]:7001", close is 4, host is "::1", the character after "]" is ":"
    // and port is "7001". The port text is checked by the caller. "[::1]" alone has nothing after
    // "]" and is refused.
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0)
            return fail(error, name,
                        QCoreApplication::translate("NetworkPortName",
                                                    "the \"[\" of the IPv6 address is not closed"));
        host = rest.mid(1, close - 1);
        const QHostAddress address(host);
        if (address.protocol() != QAbstractSocket::IPv6Protocol)
            return fail(
                error, name,
                QCoreApplication::translate("NetworkPortName", "\"%1\" is not an IPv6 address").arg(host));
        if (rest.mid(close + 1, 1) != QLatin1String(":"))
            return fail(error, name,
                        QCoreApplication::translate("NetworkPortName", "the port number is missing"));
        port = rest.mid(close + 2);
        return true;
    }
    // The last colon splits, so "::1:7001" gives host "::1", which still holds a colon and is
    // refused below as an IPv6 address without brackets.
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return fail(error, name,
                    QCoreApplication::translate("NetworkPortName", "the port number is missing"));
    host = rest.left(colon);
    port = rest.mid(colon + 1);
    if (host.contains(QLatin1Char(':')))
        return fail(error, name,
                    QCoreApplication::translate("NetworkPortName", "an IPv6 address goes in brackets"));
    if (host.isEmpty())
        return fail(error, name, QCoreApplication::translate("NetworkPortName", "the host is missing"));
    if (!isHostName(host))
        return fail(
            error, name,
            QCoreApplication::translate("NetworkPortName", "\"%1\" is not a host name or address").arg(host));
    return true;
}

// ca=FILE&cert=FILE&key=FILE, any of them, each once.
bool parseQuery(const QString& name, const QString& query, TNetworkPortName::TTlsFiles& files, QString* error)
{
    // An empty query ("h:1?") or an empty item ("ca=a&&cert=b") gives an empty key, which is
    // refused as unknown.
    for (const QString& item : query.split(QLatin1Char('&'))) {
        // Without "=", equals is -1 and left(-1) is the whole item, so "ca" alone still finds its
        // key and is then refused by the equals check below.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString key = item.left(equals);
        const TFileKey* fileKey = fileKeyOf(key);
        if (!fileKey)
            return fail(
                error, name,
                QCoreApplication::translate(
                    "NetworkPortName", "\"%1\" is not a setting of the query, which takes ca, cert and key")
                    .arg(key));
        // Decoded only after the key is known: "ca=%26x.pem" names the file "&x.pem".
        const QString value = QUrl::fromPercentEncoding(item.mid(equals + 1).toUtf8());
        if (equals < 0 || value.isEmpty())
            return fail(error, name,
                        QCoreApplication::translate("NetworkPortName", "%1= names no file").arg(key));
        // A field already filled means the key came twice, so the second one is refused rather
        // than overwriting the first.
        QString& file = files.*(fileKey->File);
        if (!file.isEmpty())
            return fail(error, name,
                        QCoreApplication::translate("NetworkPortName", "%1= is given twice").arg(key));
        file = value;
    }
    return true;
}

} // namespace

// Percent-encoding leaves letters, digits, "-._~" and the listed characters alone. So "/a&b.pem"
// becomes "/a%26b.pem" and parses back as the same file. An "=" inside a value stays as it is,
// since parseQuery splits each item at its first "=".
QString TNetworkPortName::toString() const
{
    QStringList query;
    for (const TFileKey& fileKey : FileKeys) {
        const QString& file = Files.*(fileKey.File);
        if (!file.isEmpty())
            query << QLatin1String(fileKey.Key) + QLatin1Char('=') +
                         QString::fromUtf8(QUrl::toPercentEncoding(file, "/~:.-_+@,="));
    }
    const QString suffix = query.isEmpty() ? QString() : QLatin1Char('?') + query.join(QLatin1Char('&'));
    return QLatin1String(prefixOf(Kind, Tls)) + endpoint() + suffix;
}

QString TNetworkPortName::endpoint() const
{
    // Any colon in Host means IPv6: Host "::1" with Port 7001 gives "[::1]:7001".
    const bool ipv6 = Host.contains(QLatin1Char(':'));
    return (ipv6 ? QLatin1Char('[') + Host + QLatin1Char(']') : Host) + QLatin1Char(':') +
           QString::number(Port);
}

bool IsNetworkPortName(const QString& name)
{
    return schemeOf(name.trimmed()) != nullptr;
}

std::optional<TNetworkPortName> ParseNetworkPortName(const QString& name, QString* error)
{
    // The name is taken as given, not trimmed.
    const TScheme* scheme = schemeOf(name);
    if (!scheme) {
        QStringList prefixes;
        for (const TScheme& known : Schemes)
            prefixes << QLatin1String(known.Prefix);
        fail(error, name,
             QCoreApplication::translate("NetworkPortName", "it starts with none of %1")
                 .arg(prefixes.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    const QString rest = name.mid(qstrlen(scheme->Prefix));
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    TNetworkPortName::TTlsFiles files;
    // Only the TLS schemes take files, so a plain scheme with a "?" is refused before the query is
    // read.
    if (question >= 0 && !scheme->Tls) {
        fail(error, name,
             QCoreApplication::translate("NetworkPortName",
                                         "only rfc2217s:// and tcps:// take files after a \"?\""));
        return std::nullopt;
    }
    // The query is checked before the endpoint, so a bad query is the error reported even when the
    // host is bad too.
    if (question >= 0 && !parseQuery(name, rest.mid(question + 1), files, error))
        return std::nullopt;
    QString host;
    QString portText;
    // With no "?", question is -1 and left(-1) keeps the whole rest.
    if (!splitEndpoint(name, rest.left(question), host, portText, error))
        return std::nullopt;
    // At most five digits, so toInt cannot overflow. "", "+80", "0" and "65536" all end up outside
    // 1 to 65535 and are refused.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    const int port = digits.match(portText).hasMatch() ? portText.toInt() : 0;
    if (port < 1 || port > 65535) {
        fail(error, name,
             QCoreApplication::translate("NetworkPortName", "the port must be a number from 1 to 65535"));
        return std::nullopt;
    }
    return TNetworkPortName{scheme->Kind, scheme->Tls, files, host, quint16(port)};
}

QString UnknownPortScheme(const QString& name)
{
    // A scheme as URLs write it: a letter, then letters, digits, "+", "-" or ".".
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QRegularExpressionMatch match = scheme.match(name.trimmed());
    if (!match.hasMatch() || schemeOf(name.trimmed()))
        return {};
    QStringList known;
    for (const TScheme& entry : Schemes)
        known << QLatin1String(entry.Prefix);
    return QCoreApplication::translate(
               "NetworkPortName",
               "\"%1\": the scheme \"%2\" is not one this tool speaks; a network port starts "
               "with one of %3; a serial port is named by its device")
        .arg(name, match.captured(1), known.join(QStringLiteral(", ")));
}

QString NetworkPortNameForms()
{
    return QCoreApplication::translate(
        "NetworkPortName", "rfc2217://HOST:PORT or tcp://HOST:PORT (over TLS rfc2217s://HOST:PORT or "
                           "tcps://HOST:PORT), for example rfc2217://192.168.1.20:7001 or "
                           "rfc2217://[::1]:7001");
}
