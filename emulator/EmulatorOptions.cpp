/*
 * Turns the emulator's argument list into a TEmulatorOptions value or an error text, and builds
 * the usage text. One table of option rows pairs each option's long name, optional short name and
 * value placeholder with a setter that checks the text and stores it. The same table registers the
 * options with QCommandLineParser and later maps each parsed name back to its row.
 * ParseEmulatorOptions runs the parser and rewords its failures in the emulator's own terms. It
 * then applies the values in the order typed and finally checks the combinations a single setter
 * cannot see, such as TCP against a link path or TLS files against TCP; the first fault found ends
 * parsing.
 */
#include "emulator/EmulatorOptions.h"

#include "decoder/MessageCatalogue.h"
#include "emulator/DecoderModel.h"

#include <QCommandLineParser>
#include <QHash>

#include <chrono>
#include <climits>
#include <cmath>

namespace {

// Upper bound for --drop and --garble; 0 is accepted and leaves the fault off.
constexpr int MaxPercent = 100;
// A day; longer would only hide a typing mistake.
constexpr double MaxSeconds = 86400.0;

// A rate is valid only when some catalogue name reads as exactly that number; a name that is not a
// plain number reads as 0, and setRate never passes 0, so such a name can never match.
bool isValidRate(int rate)
{
    for (const char* name : Catalogue::RadioRateNames) {
        if (QByteArray(name).toInt() == rate)
            return true;
    }
    return false;
}

// Used both in the error text for a bad --rate and in the usage text, so the two always list the
// same rates.
QString rateList()
{
    QStringList names;
    for (const char* name : Catalogue::RadioRateNames)
        names << QString::fromLatin1(name);
    return names.join(QLatin1String(", "));
}

// Succeeds only when the whole text reads as an int within min..max inclusive; for example,
// "70000" with max USHRT_MAX fails, and so does "12abc".
std::optional<int> parseInt(const QString& text, int min, int max)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> parseSeconds(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The isfinite test is what rejects NaN, because every comparison with NaN is false and NaN
    // would otherwise pass both range checks.
    if (!ok || !std::isfinite(value) || value < 0.0 || value > MaxSeconds)
        return std::nullopt;
    return value;
}

// ADDRESS:PORT with an IPv4 address or an IPv6 address in brackets; port 0 takes any free port.
std::optional<TTcpEndpoint> parseEndpoint(const QString& text)
{
    // The last colon is used so that the colons inside an IPv6 address stay with the host:
    // "[::1]:7001" splits into "[::1]" and "7001". A result of -1 (no colon) or 0 (empty host, as
    // in ":7001") is rejected.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    QString host = text.left(colon);
    const bool bracketed = host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'));
    if (bracketed)
        host = host.mid(1, host.size() - 2);
    TTcpEndpoint endpoint;
    if (!endpoint.Address.setAddress(host) ||
        bracketed != (endpoint.Address.protocol() == QAbstractSocket::IPv6Protocol))
        return std::nullopt;
    // The port may be 0 to 65535; 0 asks the server for any free port.
    const auto port = parseInt(text.mid(colon + 1), 0, USHRT_MAX);
    if (!port)
        return std::nullopt;
    endpoint.Port = static_cast<quint16>(*port);
    return endpoint;
}

bool isPrintable(const QByteArray& text)
{
    // Only space through tilde pass. A byte above 0x7F fails either as a negative signed char or
    // as a value above '~'.
    for (char c : text) {
        if (c < ' ' || c > '~')
            return false;
    }
    return true;
}

// Each setter takes an option's value and returns what was expected when the value is bad, empty when
// it is good.
using TSetter = QString (*)(TEmulatorOptions& options, const QString& value);

// A flag ignores its value, so mentioning it twice leaves it set.
QString setFlag(bool& field)
{
    field = true;
    return {};
}

// Counts start at 1, so 0 is rejected. Each mention assigns the field again, so a later good value
// replaces an earlier one.
QString setCount(std::optional<int>& field, const QString& text, int max, const QString& expected)
{
    const auto count = parseInt(text, 1, max);
    if (!count)
        return expected;
    field = *count;
    return {};
}

QString setWrites(std::optional<int>& field, const QString& text)
{
    return setCount(field, text, TEmulatorOptions::MaxWrites,
                    QStringLiteral("1 to %1 writes").arg(TEmulatorOptions::MaxWrites));
}

QString setRequests(std::optional<int>& field, const QString& text)
{
    return setCount(field, text, TEmulatorOptions::MaxCount,
                    QStringLiteral("1 to %1").arg(TEmulatorOptions::MaxCount));
}

QString setPercent(int& field, const QString& text)
{
    const auto percent = parseInt(text, 0, MaxPercent);
    if (!percent)
        return QStringLiteral("a percentage from 0 to 100");
    field = *percent;
    return {};
}

QString setSeconds(std::optional<double>& field, const QString& text)
{
    const auto seconds = parseSeconds(text);
    if (!seconds)
        return QStringLiteral("seconds from 0 to 86400");
    field = *seconds;
    return {};
}

// Only an empty text is refused; nothing here checks that the path exists or can be read.
QString setPath(QString& field, const QString& text, const QString& expected)
{
    if (text.isEmpty())
        return expected;
    field = text;
    return {};
}

QString setRate(TEmulatorOptions& o, const QString& text)
{
    // The number is checked for form first and then against the catalogue, and both failures give
    // the same text listing the accepted rates.
    const auto rate = parseInt(text, 1, INT_MAX);
    if (!rate || !isValidRate(*rate))
        return QStringLiteral("one of %1").arg(rateList());
    o.Rate = *rate;
    return {};
}

QString setRadio(TEmulatorOptions& o, const QString& text)
{
    const auto radio = parseInt(text, Catalogue::MIN_RADIO_NUMBER, Catalogue::MAX_RADIO_NUMBER);
    if (!radio)
        return QStringLiteral("1 to 4");
    o.Radio = *radio;
    return {};
}

QString setFirmware(TEmulatorOptions& o, const QString& text)
{
    // Comparing the Latin-1 round trip with the original text rejects characters that toLatin1
    // cannot represent. The length limit counts bytes, which are the same as characters once every
    // byte is printable ASCII.
    const QByteArray firmware = text.toLatin1();
    if (firmware.isEmpty() || firmware.size() > TEmulatorOptions::MaxFirmwareLength ||
        !isPrintable(firmware) || QString::fromLatin1(firmware) != text)
        return QStringLiteral("1 to %1 printable ASCII characters").arg(TEmulatorOptions::MaxFirmwareLength);
    o.Firmware = firmware;
    return {};
}

QString setTcp(TEmulatorOptions& o, const QString& text)
{
    const auto endpoint = parseEndpoint(text);
    if (!endpoint)
        return QStringLiteral("ADDRESS:PORT, for example 127.0.0.1:7001 or [::1]:7001");
    o.Tcp = *endpoint;
    return {};
}

QString setDelay(TEmulatorOptions& o, const QString& text)
{
    const auto delay = parseInt(text, 0, TEmulatorOptions::MaxDelayMs);
    if (!delay)
        return QStringLiteral("0 to %1 milliseconds").arg(TEmulatorOptions::MaxDelayMs);
    o.DelayMs = *delay;
    return {};
}

QString setSeed(TEmulatorOptions& o, const QString& text)
{
    bool ok = false;
    // Any unsigned 32-bit value is taken, 0 included. Because Seed is optional, "no --seed" stays
    // distinct from "--seed 0".
    const uint seed = text.toUInt(&ok);
    if (!ok)
        return QStringLiteral("a whole number from 0 to 4294967295");
    o.Seed = seed;
    return {};
}

// ValueName also marks the kind of option: null means a flag that takes no value. ShortName is an
// optional second name, accepted after a single dash.
struct TOptionRow
{
    const char* Name;
    // Null for a flag.
    const char* ValueName;
    TSetter Set;
    const char* ShortName = nullptr;
};

// An option is one row here and one entry in EmulatorUsage().
const TOptionRow OptionRows[] = {
    {"help", nullptr, [](TEmulatorOptions& o, const QString&) { return setFlag(o.Help); }, "h"},
    {"quiet-live", nullptr, [](TEmulatorOptions& o, const QString&) { return setFlag(o.QuietLive); }},
    {"trace", nullptr, [](TEmulatorOptions& o, const QString&) { return setFlag(o.Trace); }},
    {"split", nullptr, [](TEmulatorOptions& o, const QString&) { return setFlag(o.Split); }},
    {"rate", "N", setRate},
    {"radio", "N", setRadio},
    {"firmware", "TEXT", setFirmware},
    {"link", "PATH",
     [](TEmulatorOptions& o, const QString& v) { return setPath(o.LinkPath, v, QStringLiteral("a path")); }},
    {"tcp", "ADDRESS:PORT", setTcp},
    {"tls-cert", "FILE",
     [](TEmulatorOptions& o, const QString& v) {
         return setPath(o.TlsCert, v, QStringLiteral("a file name"));
     }},
    {"tls-key", "FILE",
     [](TEmulatorOptions& o, const QString& v) {
         return setPath(o.TlsKey, v, QStringLiteral("a file name"));
     }},
    {"tls-ca", "FILE",
     [](TEmulatorOptions& o, const QString& v) {
         return setPath(o.TlsCa, v, QStringLiteral("a file name"));
     }},
    {"state", "FILE",
     [](TEmulatorOptions& o, const QString& v) {
         return setPath(o.StatePath, v, QStringLiteral("a file name"));
     }},
    {"delay-ms", "N", setDelay},
    {"drop", "PERCENT", [](TEmulatorOptions& o, const QString& v) { return setPercent(o.DropPercent, v); }},
    {"garble", "PERCENT",
     [](TEmulatorOptions& o, const QString& v) { return setPercent(o.GarblePercent, v); }},
    {"seed", "N", setSeed},
    {"silent-after-writes", "N",
     [](TEmulatorOptions& o, const QString& v) { return setWrites(o.SilentAfterWrites, v); }},
    {"hold-after-writes", "N",
     [](TEmulatorOptions& o, const QString& v) { return setWrites(o.HoldAfterWrites, v); }},
    {"silent-after-band-data", "N",
     [](TEmulatorOptions& o, const QString& v) { return setRequests(o.SilentAfterBandData, v); }},
    {"hangup-at-request", "N",
     [](TEmulatorOptions& o, const QString& v) { return setRequests(o.HangupAtRequest, v); }},
    {"silent-after", "S",
     [](TEmulatorOptions& o, const QString& v) { return setSeconds(o.SilentAfterSeconds, v); }},
    {"hangup-after", "S",
     [](TEmulatorOptions& o, const QString& v) { return setSeconds(o.HangupAfterSeconds, v); }},
};

// A linear search that matches either name. The parser reports the name as typed, so "-h" arrives
// as "h" and must match ShortName. It returns null for unknown names, but callers pass only names
// the parser accepted, and the parser knows only names from these rows.
const TOptionRow* findRow(const QString& name)
{
    for (const TOptionRow& row : OptionRows) {
        if (name == QLatin1String(row.Name) || (row.ShortName && name == QLatin1String(row.ShortName)))
            return &row;
    }
    return nullptr;
}

// The short name is put first in the list, and the description is left empty because the help text
// comes from EmulatorUsage. Giving a value name is what makes QCommandLineOption expect a value.
QCommandLineOption optionOf(const TOptionRow& row)
{
    QStringList names{QString::fromLatin1(row.Name)};
    if (row.ShortName)
        names.prepend(QString::fromLatin1(row.ShortName));
    // The descriptions live in EmulatorUsage(), which lays them out as the emulator always has.
    return QCommandLineOption(names, QString(),
                              row.ValueName ? QString::fromLatin1(row.ValueName) : QString());
}

// The option a word that starts with a dash names: "--rate=1200" and "-rate" name "rate".
QString optionName(const QString& word)
{
    // For example, "--rate=1200" drops two dashes to give "rate=1200", and then everything before
    // the first '=' gives "rate"; "-rate" drops one dash.
    const int dashes = word.startsWith(QLatin1String("--")) ? 2 : 1;
    return word.mid(dashes).section(QLatin1Char('='), 0, 0);
}

QString unknownOption(const QString& word)
{
    return QStringLiteral("unknown option \"%1\"").arg(word);
}

// The parser's own texts name the fault in other words than the emulator has always used; these say
// it as before, naming the word as typed.
QString commandLineError(const QCommandLineParser& parser, const QStringList& arguments)
{
    // The parser reports an unknown option without its dashes or value. The loop finds the word as
    // it was typed, so "--bogus=3" is reported in full, and the bare name is used only when no
    // word matches.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        for (const QString& word : arguments) {
            if (word.startsWith(QLatin1Char('-')) && optionName(word) == unknown.first())
                return unknownOption(word);
        }
        return unknownOption(unknown.first());
    }
    // A value can only be missing after the last word, and then its option has fewer values than
    // mentions.
    const QStringList found = parser.optionNames();
    // For example, with "--rate 1200 --rate", "rate" is mentioned twice but has one value, so the
    // message names the last argument: "--rate needs a value".
    for (const QString& name : found) {
        if (findRow(name)->ValueName && parser.values(name).size() < found.count(name))
            return QStringLiteral("%1 needs a value").arg(arguments.last());
    }
    // Catches a flag given a value, for example "--trace=1", which is reported as "--trace takes
    // no value".
    for (const QString& word : arguments) {
        const TOptionRow* row = word.startsWith(QLatin1Char('-')) ? findRow(optionName(word)) : nullptr;
        if (row && !row->ValueName && word.contains(QLatin1Char('=')))
            return QStringLiteral("%1 takes no value").arg(word.section(QLatin1Char('='), 0, 0));
    }
    return parser.errorText();
}

} // namespace

TOptionsResult ParseEmulatorOptions(const QStringList& arguments)
{
    TOptionsResult result;
    TEmulatorOptions& o = result.Options;
    // Every early return hands back Options partly filled, but with Error set, so callers must
    // check Error before using Options.
    auto fail = [&result](const QString& message) {
        result.Error = message;
        return result;
    };

    QCommandLineParser parser;
    // "-rate" reads as "--rate", not as the letters r, a, t and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow& row : OptionRows)
        parser.addOption(optionOf(row));
    // parse() treats its first element as the program name, so a placeholder is put in front of
    // the real arguments.
    if (!parser.parse(QStringList{QStringLiteral("tolvane-emulator")} + arguments))
        return fail(commandLineError(parser, arguments));
    // The emulator takes no positional arguments, so the first one is reported as an unknown
    // option.
    if (!parser.positionalArguments().isEmpty())
        return fail(unknownOption(parser.positionalArguments().first()));

    // In the order typed, so the first bad value is the one reported.
    QHash<QString, int> mentions;
    // optionNames lists every mention in order, repeats included, and the mention count selects
    // the matching entry of values(name). For example, with "--drop 5 --drop x" the second mention
    // reads index 1, "x", and fails.
    for (const QString& name : parser.optionNames()) {
        const TOptionRow& row = *findRow(name);
        const int mention = mentions[name]++;
        const QString value = row.ValueName ? parser.values(name).at(mention) : QString();
        const QString expected = row.Set(o, value);
        if (!expected.isEmpty())
            return fail(QStringLiteral("bad value \"%1\" for --%2: expected %3")
                            .arg(value, QString::fromLatin1(row.Name), expected));
    }
    // These combination checks run only after every value is stored, so their result does not
    // depend on the order the options were typed.
    if (o.Tcp && !o.LinkPath.isEmpty())
        return fail(QStringLiteral("--link names a pseudo-terminal, which --tcp does not make"));
    // TLS counts as asked for when any of the three files is named; for example, --tls-ca on its
    // own with --tcp then fails the cert-and-key check.
    const bool tls = !o.TlsCert.isEmpty() || !o.TlsKey.isEmpty() || !o.TlsCa.isEmpty();
    if (tls && !o.Tcp)
        return fail(
            QStringLiteral("--tls-cert, --tls-key and --tls-ca serve TLS over --tcp, which is missing"));
    if (tls && (o.TlsCert.isEmpty() || o.TlsKey.isEmpty()))
        return fail(QStringLiteral("TLS needs both --tls-cert and --tls-key"));
    return result;
}

QString EmulatorUsage()
{
    // %1 is the rate list. %2 is IdleSteps times LiveStepMs in milliseconds, which duration_cast
    // truncates to whole seconds; for example, 4500 ms would print as 4.
    return QStringLiteral(
               "Usage: tolvane-emulator [options]\n"
               "Plays a band decoder on a pseudo-terminal, or over TCP with --tcp. The first line on\n"
               "standard output is the port to open: the terminal's path or tcp://ADDRESS:PORT.\n"
               "\n"
               "  --rate N            link rate it answers at: %1 (default 19200)\n"
               "  --radio N           radio number 1 to 4; it answers at 50 hex + N and 50 hex (default 1)\n"
               "  --firmware TEXT     firmware version it reports (default \"1.07\")\n"
               "  --link PATH         also make a symbolic link to the terminal at PATH\n"
               "  --tcp ADDRESS:PORT  serve over TCP instead, one connection at a time, at any rate the\n"
               "                      tool sets; port 0 takes a free port (for example 127.0.0.1:0)\n"
               "  --tls-cert FILE --tls-key FILE [--tls-ca FILE]\n"
               "                      serve TLS over --tcp (its port is then tcps://ADDRESS:PORT) with\n"
               "                      this PEM certificate and unencrypted key; with --tls-ca, serve\n"
               "                      only clients whose certificate that CA signed\n"
               "  --state FILE        load the configuration from FILE and save every change there\n"
               "  --quiet-live        no band data and no CI-V notices: only answers to requests and the\n"
               "                      firmware version after the first ping\n"
               "  --trace             one line on standard error per request heard (\"rx 07\") and frame "
               "sent\n"
               "Faults, for tests:\n"
               "  --delay-ms N        answer N milliseconds late\n"
               "  --drop PERCENT      leave out this share of the frames it sends\n"
               "  --garble PERCENT    change this share of the bytes it sends\n"
               "  --seed N            fixed seed for --drop and --garble\n"
               "  --split             write every byte on its own\n"
               "  --silent-after S    stop answering S seconds after start\n"
               "  --silent-after-writes N\n"
               "                      stop answering once N writes (radio setup, antennas, a limit) are\n"
               "                      answered\n"
               "  --hold-after-writes N\n"
               "                      apply the writes after the first N at once, but confirm them only\n"
               "                      when a line arrives on standard input (a pipe; not on Windows)\n"
               "  --silent-after-band-data N\n"
               "                      stop answering and sending once N band data frames are sent\n"
               "  --hangup-after S    hang up (close the terminal or connection) S seconds after\n"
               "                      start, then exit\n"
               "  --hangup-at-request N\n"
               "                      hang up on hearing the Nth request at its rate, unanswered, then\n"
               "                      exit\n"
               "  --help              this text\n"
               "\n"
               "Band data and the firmware version follow the first ping heard at the right rate; band\n"
               "data pauses while no request arrives for %2 seconds.\n"
               "It runs until it is stopped by a signal (Ctrl-C). When standard input is a pipe, it also\n"
               "stops when the pipe is closed, so it ends with the program that started it; a terminal,\n"
               "a file or /dev/null on standard input is not read.\n"
               "Exit codes: 0 stopped or hung up as asked, 1 no pseudo-terminal or TCP port, 2 bad\n"
               "command line or state file.\n")
        .arg(rateList())
        .arg(std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::milliseconds(TDecoderModel::IdleSteps * TDecoderModel::LiveStepMs))
                 .count());
}
