#pragma once
// The command line of tolvane-cli: a subcommand, its arguments and the common options, checked
// completely before any port is opened, so bad input never reaches the decoder.

#include "decoder/DecoderSetup.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Cli {
constexpr int ExitDone = 0;
constexpr int ExitFailed = 1; // no answer, refused, or (diff) different
constexpr int ExitUsage = 2;  // bad usage or a bad file
constexpr int ExitPort = 3;   // the port could not be opened
// Ended by a signal: this plus its number, as the shell reports it (130 Ctrl+C, 143 SIGTERM).
constexpr int ExitSignalBase = 128;
constexpr int DefaultTimeoutSeconds = 15;
constexpr int MaxTimeoutSeconds = 3600;
} // namespace Cli

enum class TCliCommand
{
    Ports,
    Probe,
    Show,
    Backup,
    Restore,
    Diff,
    Set,
    Reset,
    Watch
};

enum class TResetGroup
{
    Radio,
    Antennas,
    Limits
};

struct TCliOptions
{
    TCliCommand Command = TCliCommand::Ports;
    QString Port;
    int BaudIndex = 0; // 0: search
    int Radio = Catalogue::MIN_RADIO_NUMBER;
    int TimeoutSeconds = Cli::DefaultTimeoutSeconds;
    bool Quiet = false;
    bool Json = false;
    bool Yes = false;
    // restore: write even when the decoder already holds the file's every setting.
    bool Force = false;
    bool ReadOnce = false;
    QString File;

    // set: what to change. An antenna or limit names its band (1..12); a radio change holds the
    // key=value pairs, checked, and applied to the decoder's own setup once read.
    enum class TSetWhat
    {
        None,
        Antenna,
        Limit,
        Radio
    } SetWhat = TSetWhat::None;
    int Band = 0;
    int Value = 0;
    QList<std::pair<QString, QString>> RadioChanges;

    TResetGroup ResetGroup = TResetGroup::Radio;
};

struct TCliParse
{
    std::optional<TCliOptions> Options;
    // Text for stdout (help), or the one-line error for stderr.
    QString Help;
    QString Error;
};

// Arguments without the program name.
TCliParse ParseCliArguments(const QStringList& arguments);

// Applies "type=Icom"-style changes to a radio setup; the error names the key and what is allowed.
QString ApplyRadioChanges(TRadioSetup& radio, const QList<std::pair<QString, QString>>& changes);
