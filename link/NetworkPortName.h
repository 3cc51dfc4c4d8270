#pragma once
// Names of network ports: rfc2217://HOST:PORT (a serial port behind a Telnet COM-port server such as
// ser2net) and tcp://HOST:PORT (raw bytes; the far end's rate is fixed there). HOST is a host name,
// an IPv4 address or an IPv6 address in brackets. rfc2217s:// and tcps:// are the same over TLS; their
// query may name the PEM files to use: rfc2217s://HOST:PORT?ca=FILE&cert=FILE&key=FILE (a value
// percent-encoded where it holds "&", "%" or "#").

#include <QString>

#include <optional>

struct TNetworkPortName
{
    enum class TKind
    {
        Rfc2217,
        RawTcp
    };

    // The files of a TLS port as its name gives them; empty ones are taken from the defaults.
    struct TTlsFiles
    {
        QString Ca;
        QString Cert;
        QString Key;
    };

    TKind Kind = TKind::Rfc2217;
    bool Tls = false;
    TTlsFiles Files;
    // Without the brackets of an IPv6 address.
    QString Host;
    quint16 Port = 0;

    // The name written in its usual form: lower-case scheme, IPv6 in brackets, the files given.
    QString toString() const;
    // HOST:PORT, as messages show the far end.
    QString endpoint() const;
};

// True for a name that asks for a network port, well formed or not.
bool IsNetworkPortName(const QString& name);

// The parts of a network port's name; nothing, and a reason in error, when it is malformed.
std::optional<TNetworkPortName> ParseNetworkPortName(const QString& name, QString* error = nullptr);

// An error naming the scheme and listing the known ones when name starts with a scheme
// ("ftp://...") this tool does not know; empty for a known scheme or a device name.
QString UnknownPortScheme(const QString& name);

// The forms a network port's name takes, for error messages and prompts.
QString NetworkPortNameForms();
