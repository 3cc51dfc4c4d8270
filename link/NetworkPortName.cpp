#include "link/NetworkPortName.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>

#include <array>

namespace {

struct TScheme
{
    const char* Prefix;
    TNetworkPortName::TKind Kind;
};

constexpr std::array<TScheme, 2> Schemes = {{
    {"rfc2217://", TNetworkPortName::TKind::Rfc2217},
    {"tcp://", TNetworkPortName::TKind::RawTcp},
}};

const TScheme* schemeOf(const QString& name)
{
    for (const TScheme& scheme : Schemes) {
        if (name.startsWith(QLatin1String(scheme.Prefix), Qt::CaseInsensitive))
            return &scheme;
    }
    return nullptr;
}

const char* prefixOf(TNetworkPortName::TKind kind)
{
    for (const TScheme& scheme : Schemes) {
        if (scheme.Kind == kind)
            return scheme.Prefix;
    }
    return "";
}

bool isHostName(const QString& host)
{
    // Labels of letters, digits and inner hyphens, joined by dots (RFC 1123).
    static const QRegularExpression pattern(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-"
                       "z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return pattern.match(host).hasMatch();
}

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

} // namespace

QString TNetworkPortName::toString() const
{
    return QLatin1String(prefixOf(Kind)) + endpoint();
}

QString TNetworkPortName::endpoint() const
{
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
    const TScheme* scheme = schemeOf(name);
    if (!scheme) {
        fail(error, name,
             QCoreApplication::translate("NetworkPortName", "it starts with neither rfc2217:// nor tcp://"));
        return std::nullopt;
    }
    QString host;
    QString portText;
    if (!splitEndpoint(name, name.mid(qstrlen(scheme->Prefix)), host, portText, error))
        return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    const int port = digits.match(portText).hasMatch() ? portText.toInt() : 0;
    if (port < 1 || port > 65535) {
        fail(error, name,
             QCoreApplication::translate("NetworkPortName", "the port must be a number from 1 to 65535"));
        return std::nullopt;
    }
    return TNetworkPortName{scheme->Kind, host, quint16(port)};
}

QString NetworkPortNameForms()
{
    return QCoreApplication::translate(
        "NetworkPortName", "rfc2217://HOST:PORT or tcp://HOST:PORT, for example rfc2217://192.168.1.20:7001 "
                           "or rfc2217://[::1]:7001");
}
