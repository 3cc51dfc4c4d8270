#pragma once
// Names of network ports: rfc2217://HOST:PORT (a serial port behind a Telnet COM-port server such as
// ser2net) and tcp://HOST:PORT (raw bytes; the far end's rate is fixed there). HOST is a host name,
// an IPv4 address or an IPv6 address in brackets.

#include <QString>

#include <optional>

struct TNetworkPortName
{
    enum class TKind
    {
        Rfc2217,
        RawTcp
    };

    TKind Kind = TKind::Rfc2217;
    // Without the brackets of an IPv6 address.
    QString Host;
    quint16 Port = 0;

    // The name written in its usual form: lower-case scheme, IPv6 in brackets.
    QString toString() const;
    // HOST:PORT, as messages show the far end.
    QString endpoint() const;
};

// True for a name that asks for a network port, well formed or not.
bool IsNetworkPortName(const QString& name);

// The parts of a network port's name; nothing, and a reason in error, when it is malformed.
std::optional<TNetworkPortName> ParseNetworkPortName(const QString& name, QString* error = nullptr);

// The forms a network port's name takes, for error messages and prompts.
QString NetworkPortNameForms();
