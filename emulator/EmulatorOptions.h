#pragma once
// Command line of the decoder emulator.

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct TTcpEndpoint
{
    QHostAddress Address;
    // 0: any free port.
    quint16 Port = 0;
};

struct TEmulatorOptions
{
    static constexpr int DefaultRate = 19200;
    static constexpr int DefaultRadio = 1;
    static constexpr const char* DefaultFirmware = "1.07";
    static constexpr int MaxFirmwareLength = 32;
    static constexpr int MaxDelayMs = 60000;
    static constexpr int MaxWrites = 1000000;
    static constexpr int MaxCount = 1000000;

    int Rate = DefaultRate;
    int Radio = DefaultRadio;
    QByteArray Firmware = DefaultFirmware;
    QString LinkPath;
    // Served over TCP instead of a pseudo-terminal.
    std::optional<TTcpEndpoint> Tcp;
    // Over TLS with this certificate and key (PEM); with a CA, only clients it signed are served.
    QString TlsCert;
    QString TlsKey;
    QString TlsCa;
    QString StatePath;
    bool QuietLive = false;
    bool Trace = false;
    int DelayMs = 0;
    int DropPercent = 0;
    int GarblePercent = 0;
    std::optional<std::uint32_t> Seed;
    bool Split = false;
    std::optional<double> SilentAfterSeconds;
    std::optional<double> HangupAfterSeconds;
    std::optional<int> SilentAfterWrites;
    // Writes after this many are applied at once but confirmed only when a line arrives on standard
    // input: a test can act while the tool waits for a confirmation, however slow the machine.
    std::optional<int> HoldAfterWrites;
    // Counts, where time would race a loaded machine: silent once this many band data frames are
    // sent; hang up on hearing this request (1 for the first) instead of answering it.
    std::optional<int> SilentAfterBandData;
    std::optional<int> HangupAtRequest;
    bool Help = false;
};

struct TOptionsResult
{
    TEmulatorOptions Options;
    // Empty when the command line is good.
    QString Error;
};

// Arguments without the program name. Takes "--name value" and "--name=value".
TOptionsResult ParseEmulatorOptions(const QStringList& arguments);

QString EmulatorUsage();

// Exit code for a bad command line or an unusable state file.
constexpr int ExitUsage = 2;
