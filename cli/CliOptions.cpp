/*
 * Turns tolvane-cli's arguments, less the program name, into a TCliOptions, or into the text to
 * print, or into an error. ParseCliArguments finds the command by its first word in the Commands
 * table and builds a parser that holds only the options that command accepts. After the parse it
 * range-checks each option value, then checks the positional arguments the way the command needs.
 * Words such as "-5" are disguised before parsing and restored by unmarked() before any check.
 * Radio KEY=VALUE changes are validated by the setup file's reader through ApplyRadioChanges.
 */
#include "cli/CliOptions.h"

#include "decoder/SetupFile.h"
#include "link/NetworkPortName.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

using namespace Catalogue;

namespace {

// One row per command. An empty Arguments string means the command takes no positional words.
// Summary is kept untranslated and translated each time it is shown. NeedsPort both adds the
// port-related options and makes --port required.
struct TCommandInfo
{
    TCliCommand Command;
    const char* Name;
    const char* Arguments;
    const char* Summary;
    bool NeedsPort;
};

// The order of the rows is the order of the overview and of the list that the unknown-command
// error gives.
const TCommandInfo Commands[] = {
    {TCliCommand::Ports, "ports", "",
     QT_TRANSLATE_NOOP("Cli", "list the serial ports, with what the system knows of each"), false},
    {TCliCommand::Probe, "probe", "",
     QT_TRANSLATE_NOOP("Cli", "find the link rate and print it and the firmware version"), true},
    {TCliCommand::Show, "show", "",
     QT_TRANSLATE_NOOP("Cli", "print the whole setup (--json: as a setup file)"), true},
    {TCliCommand::Backup, "backup", "FILE", QT_TRANSLATE_NOOP("Cli", "save the whole setup to FILE"), true},
    {TCliCommand::Restore, "restore", "FILE",
     QT_TRANSLATE_NOOP("Cli", "write FILE's setup to the decoder, after asking (--yes: without)"), true},
    {TCliCommand::Diff, "diff", "FILE",
     QT_TRANSLATE_NOOP("Cli", "print the settings that differ from FILE; exit 1 when any do"), true},
    {TCliCommand::Set, "set", "antenna BAND N | limit BAND KHZ | radio KEY=VALUE...",
     QT_TRANSLATE_NOOP("Cli", "change one thing, read it back and confirm"), true},
    {TCliCommand::Reset, "reset", "radio|antennas|limits",
     QT_TRANSLATE_NOOP("Cli", "factory values of one group, after asking (--yes: without)"), true},
    {TCliCommand::Watch, "watch", "",
     QT_TRANSLATE_NOOP("Cli", "one line per change of band or frequency, until Ctrl+C"), true},
};

QString commandList()
{
    QStringList names;
    for (const TCommandInfo& info : Commands)
        names << QString::fromLatin1(info.Name);
    return names.join(QStringLiteral(", "));
}

// Each command takes two lines of the overview: its name with any arguments, then its translated
// summary indented below.
QString overview()
{
    QString text = QCoreApplication::translate(
        "Cli", "Usage: tolvane-cli COMMAND [options] [arguments]\n"
               "Reads and changes the setup of a Tolvane band decoder from the command line.\n\n"
               "Commands:\n");
    for (const TCommandInfo& info : Commands) {
        QString usage = QString::fromLatin1(info.Name);
        if (*info.Arguments)
            usage += QLatin1Char(' ') + QString::fromLatin1(info.Arguments);
        text +=
            QStringLiteral("  %1\n      %2\n").arg(usage, QCoreApplication::translate("Cli", info.Summary));
    }
    text += QCoreApplication::translate(
        "Cli",
        "\n\"tolvane-cli COMMAND --help\" tells more. Exit codes: 0 done; 1 the decoder did not "
        "answer,\nrefused, or differs (diff); 2 bad usage or a bad file; 3 the port could not be "
        "opened;\n130 interrupted by Ctrl+C (SIGINT), 143 by SIGTERM. A signal ends a question or a wait "
        "at once;\na write under way still ends (a second signal ends that wait too), and the messages "
        "say what\nwas written.\n");
    text += QCoreApplication::translate(
        "Cli", "--lang LANGUAGE, with any command, speaks LANGUAGE (de, es, ja, en) or uses "
               "the catalogue FILE.qm;\nTOLVANE_LANG does the same.\n");
    text += QCoreApplication::translate(
        "Cli", "129 by SIGHUP (the terminal closed), as SIGTERM; 1 also when standard output or error\n"
               "cannot be written. \"tolvane-cli --version\" prints the version.\n");
    return text;
}

// Compares without regard to case against BandNames and returns the 1-based position. The third
// name gives 3, and a word matching no name gives nullopt.
std::optional<int> bandNumber(const QString& text)
{
    for (int i = 0; i < BAND_COUNT; ++i) {
        if (text.compare(QString::fromLatin1(BandNames[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return std::nullopt;
}

QString bandList()
{
    QStringList names;
    for (const char* name : BandNames)
        names << QString::fromLatin1(name);
    return names.join(QStringLiteral(", "));
}

// nullopt both for text that is not a base-10 integer and for a value outside min..max. Both
// bounds are inclusive, so "4" passes for 1..4 and "5" does not.
std::optional<int> wholeNumber(const QString& text, int min, int max)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

// One accepted spelling of an on/off value and the state it stands for.
struct TSwitchWord
{
    const char* Word;
    bool On;
};

// The words an on/off key takes on the command line, in the order the error lists them.
constexpr TSwitchWord SwitchWords[] = {{"on", true},     {"off", false}, {"true", true},
                                       {"false", false}, {"1", true},    {"0", false}};

// Only these two radio keys are read as on/off; every other key keeps its text or number.
bool isSwitchKey(const QString& key)
{
    return key == QLatin1String("polling") || key == QLatin1String("timeout");
}

// An exact, case-sensitive match, so "On" or "yes" gives nullopt.
std::optional<bool> switchValue(const QString& text)
{
    for (const TSwitchWord& word : SwitchWords) {
        if (text == QLatin1String(word.Word))
            return word.On;
    }
    return std::nullopt;
}

QString switchWordList()
{
    QStringList words;
    for (const TSwitchWord& word : SwitchWords)
        words << QString::fromLatin1(word.Word);
    return words.join(QStringLiteral(", "));
}

// A radio value as the setup file holds it: numbers and true/false as such, the rest as text.
QJsonValue radioValue(const QString& key, const QString& text)
{
    // "19200" becomes the number 19200. Text that is not a number is passed on unchanged, so the
    // setup reader reports it with its own message.
    if (key == QLatin1String("rate") || key == QLatin1String("switch")) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? QJsonValue(number) : QJsonValue(text);
    }
    // radioChanges has already refused unknown switch words, so the fall-through to text matters
    // only for other callers.
    if (isSwitchKey(key)) {
        if (const std::optional<bool> on = switchValue(text))
            return *on;
    }
    return text;
}

// KEY=VALUE words of "set radio", each key once; the error says which word is wrong.
QString radioChanges(const QStringList& words, QList<std::pair<QString, QString>>& changes)
{
    // An equals sign at index -1 (none) or 0 (an empty key, as in "=5") is refused. An empty value
    // such as "rate=" passes here and is left to the setup reader.
    for (const QString& pair : words) {
        const int equals = int(pair.indexOf(QLatin1Char('=')));
        if (equals <= 0)
            return QCoreApplication::translate("Cli", "\"%1\": write KEY=VALUE, e.g. rate=19200").arg(pair);
        const QString key = pair.left(equals);
        const QString value = pair.mid(equals + 1);
        // The search is linear over the pairs kept so far, so the second occurrence of a key is
        // the one reported.
        for (const auto& change : std::as_const(changes)) {
            if (change.first == key)
                return QCoreApplication::translate("Cli", "\"%1\" is given twice; give each key once")
                    .arg(key);
        }
        // Checked here so that the error lists the accepted words instead of the reader's generic
        // complaint.
        if (isSwitchKey(key) && !switchValue(value))
            return QCoreApplication::translate("Cli", "%1 \"%2\": allowed are %3")
                .arg(key, value, switchWordList());
        changes.append({key, value});
    }
    return {};
}

// QCommandLineParser takes any word that starts with "-" for an option. None of ours starts with a
// digit, so such a word is a negative number: it is marked while parsing and reaches the range
// checks as typed.
constexpr QChar NegativeMark(0x2212);

// "-5" and "-14350" get NegativeMark as their first character. "-", "--port" and "-h" stay as they
// are, because their second character is not a digit.
QStringList markNegativeNumbers(QStringList words)
{
    for (QString& word : words) {
        if (word.size() > 1 && word[0] == QLatin1Char('-') && word[1].isDigit())
            word[0] = NegativeMark;
    }
    return words;
}

// Restores only a leading mark, so a word the operator typed with that character elsewhere keeps
// it.
QString unmarked(QString word)
{
    if (word.startsWith(NegativeMark))
        word[0] = QLatin1Char('-');
    return word;
}

} // namespace

// Writes the current radio into a setup file's JSON and overwrites or adds the given keys in its
// radio object. It then reads the whole file back. On failure `radio` is left untouched and the
// reader's error is returned; on success `radio` becomes the radio that was read back.
QString ApplyRadioChanges(TRadioSetup& radio, const QList<std::pair<QString, QString>>& changes)
{
    // The setup file's reader checks every value, so the command line allows what a file allows.
    TDecoderSetup setup;
    setup.Radio = radio;
    QJsonObject top = QJsonDocument::fromJson(WriteSetup(setup, QDateTime::currentDateTimeUtc())).object();
    QJsonObject fields = top[QStringLiteral("radio")].toObject();
    for (const auto& [key, value] : changes)
        fields[key] = radioValue(key, value);
    top[QStringLiteral("radio")] = fields;
    const TSetupReadResult read = ReadSetup(QJsonDocument(top).toJson(), QStringLiteral("set radio"));
    if (!read.Setup)
        return read.Error;
    radio = *read.Setup->Radio;
    return {};
}

// On return exactly one of Help, Error or Options carries the outcome. fail() fills Error and
// hands back a copy of the result.
TCliParse ParseCliArguments(const QStringList& arguments)
{
    TCliParse result;
    auto fail = [&result](const QString& text) {
        result.Error = text;
        return result;
    };
    // Without a command there is nothing to do: the overview goes with the usage error.
    if (arguments.isEmpty())
        return fail(QCoreApplication::translate("Cli", "a command is missing") + QStringLiteral("\n\n") +
                    overview());
    // Help and version are recognised only as the first word. "show --help" reaches the command's
    // own help below.
    if (arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h") ||
        arguments.first() == QLatin1String("help")) {
        result.Help = overview();
        return result;
    }
    if (arguments.first() == QLatin1String("--version")) {
        result.Help = QStringLiteral("tolvane-cli " TOLVANE_VERSION "\n");
        return result;
    }
    const TCommandInfo* info = nullptr;
    // The loop does not stop at a match, and command names are distinct, so at most one row
    // matches.
    for (const TCommandInfo& candidate : Commands) {
        if (arguments.first() == QLatin1String(candidate.Name))
            info = &candidate;
    }
    if (!info)
        return fail(QCoreApplication::translate("Cli", "unknown command \"%1\"; the commands are %2")
                        .arg(arguments.first(), commandList()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("Cli", info->Summary));
    // Defined here rather than through addHelpOption, so that the command's help text can have its
    // first line rewritten below.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("Cli", "This text."));
    const QCommandLineOption port(
        QStringLiteral("port"),
        QCoreApplication::translate("Cli", "The decoder's port, named as the window lists it."),
        QStringLiteral("PORT"));
    const QCommandLineOption rate(
        QStringLiteral("rate"),
        QCoreApplication::translate("Cli", "Use this link rate instead of searching (1200 to 57600)."),
        QStringLiteral("N"));
    const QCommandLineOption radio(QStringLiteral("radio"),
                                   QCoreApplication::translate("Cli", "Address radio N, 1 to 4 (default 1)."),
                                   QStringLiteral("N"));
    const QCommandLineOption timeout(
        QStringLiteral("timeout"),
        QCoreApplication::translate("Cli",
                                    "Give up when the decoder has not answered for S seconds (default 15)."),
        QStringLiteral("S"));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QCoreApplication::translate("Cli", "No progress on standard error."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QCoreApplication::translate("Cli", "Print the setup file's JSON."));
    const QCommandLineOption yes(QStringLiteral("yes"), QCoreApplication::translate("Cli", "Do not ask."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QCoreApplication::translate("Cli",
                                                               "Write every setting of FILE even when the "
                                                               "decoder already holds them all."));
    const QCommandLineOption readOnce(
        QStringLiteral("read-once"),
        QCoreApplication::translate("Cli",
                                    "Take each record of the setup from one clean read instead of two that "
                                    "agree (for a line known to be free of noise)."));
    const bool readsSetup = info->Command == TCliCommand::Show || info->Command == TCliCommand::Backup ||
                            info->Command == TCliCommand::Diff || info->Command == TCliCommand::Restore ||
                            info->Command == TCliCommand::Set;
    parser.addOption(help);
    // Commands without NeedsPort never register --port and the options after it, so "ports --port
    // X" fails the parse as an unknown option.
    if (info->NeedsPort)
        parser.addOptions({port, rate, radio, timeout, quiet});
    if (info->Command == TCliCommand::Show)
        parser.addOption(json);
    if (info->Command == TCliCommand::Restore || info->Command == TCliCommand::Reset)
        parser.addOption(yes);
    if (info->Command == TCliCommand::Restore)
        parser.addOption(force);
    if (readsSetup)
        parser.addOption(readOnce);
    if (*info->Arguments)
        parser.addPositionalArgument(QString::fromLatin1(info->Arguments),
                                     QCoreApplication::translate("Cli", info->Summary));

    QStringList argv = markNegativeNumbers(arguments);
    // parse() skips the first element as the program's name. Giving the command word that place
    // keeps it out of the positional arguments.
    argv.first() = QStringLiteral("tolvane-cli ") + argv.first();
    if (!parser.parse(argv))
        return fail(parser.errorText());
    // Every option value passes through unmarked(), so "--rate -5" reaches the rate check as "-5".
    const auto value = [&parser](const QCommandLineOption& option) { return unmarked(parser.value(option)); };
    if (parser.isSet(help)) {
        // The parser's own usage line names the program file; this one names the command too.
        const QString text = parser.helpText();
        // Everything up to the first newline of the parser's help is dropped and replaced. "show"
        // gets "Usage: tolvane-cli show [options] " followed by its empty argument text.
        result.Help = QCoreApplication::translate("Cli", "Usage: tolvane-cli %1 [options] %2")
                          .arg(QString::fromLatin1(info->Name), QString::fromLatin1(info->Arguments)) +
                      QLatin1Char('\n') + text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        return result;
    }

    TCliOptions o;
    o.Command = info->Command;
    if (info->NeedsPort) {
        o.Port = value(port);
        // An empty value, as in --port "", counts the same as a missing --port.
        if (o.Port.isEmpty())
            return fail(
                QCoreApplication::translate("Cli", "%1 needs --port PORT (\"tolvane-cli ports\" lists them)")
                    .arg(info->Name));
        if (const QString error = UnknownPortScheme(o.Port); !error.isEmpty())
            return fail(QStringLiteral("--port: ") + error);
        if (parser.isSet(rate)) {
            // -1 marks no match until the table is searched. The match is by exact text, so
            // "19200" can match while "019200" cannot.
            o.BaudIndex = -1;
            for (int i = BAUD_INDEX_FIRST; i <= BAUD_INDEX_LAST; ++i) {
                if (value(rate) == QLatin1String(LinkRateNames[i]))
                    o.BaudIndex = i;
            }
            if (o.BaudIndex < 0)
                return fail(
                    QCoreApplication::translate(
                        "Cli", "--rate \"%1\": allowed are 1200, 2400, 4800, 9600, 19200, 38400, 57600")
                        .arg(value(rate)));
        }
        if (parser.isSet(radio)) {
            const auto number = wholeNumber(value(radio), MIN_RADIO_NUMBER, MAX_RADIO_NUMBER);
            if (!number)
                return fail(QCoreApplication::translate("Cli", "--radio \"%1\": allowed are 1 to 4")
                                .arg(value(radio)));
            o.Radio = *number;
        }
        if (parser.isSet(timeout)) {
            const auto seconds = wholeNumber(value(timeout), 1, Cli::MaxTimeoutSeconds);
            if (!seconds)
                return fail(QCoreApplication::translate(
                                "Cli", "--timeout \"%1\": allowed is a whole number of seconds from 1 to %2")
                                .arg(value(timeout))
                                .arg(Cli::MaxTimeoutSeconds));
            o.TimeoutSeconds = *seconds;
        }
        o.Quiet = parser.isSet(quiet);
    }
    // The command is tested before isSet, so isSet is asked only of options this command
    // registered.
    o.Json = o.Command == TCliCommand::Show && parser.isSet(json);
    o.Yes = (o.Command == TCliCommand::Restore || o.Command == TCliCommand::Reset) && parser.isSet(yes);
    o.Force = o.Command == TCliCommand::Restore && parser.isSet(force);
    o.ReadOnce = readsSetup && parser.isSet(readOnce);

    QStringList args;
    for (const QString& word : parser.positionalArguments())
        args << unmarked(word);
    switch (o.Command) {
    case TCliCommand::Backup:
    case TCliCommand::Restore:
    case TCliCommand::Diff:
        // Backup, restore and diff each need exactly one FILE word, and it must not be empty.
        if (args.size() != 1)
            return fail(QCoreApplication::translate("Cli", "%1 takes one FILE").arg(info->Name));
        // Refused before the decoder is read, so nothing goes on the wire for it.
        if (args.first().isEmpty())
            return fail(QCoreApplication::translate("Cli", "%1: the file name is empty").arg(info->Name));
        o.File = args.first();
        break;
    case TCliCommand::Reset: {
        const std::map<QString, TResetGroup> groups = {{QStringLiteral("radio"), TResetGroup::Radio},
                                                       {QStringLiteral("antennas"), TResetGroup::Antennas},
                                                       {QStringLiteral("limits"), TResetGroup::Limits}};
        // Only the exact lowercase words are accepted; "Radio" is refused.
        if (args.size() != 1 || !groups.count(args.first()))
            return fail(QCoreApplication::translate("Cli", "reset takes one of radio, antennas, limits"));
        o.ResetGroup = groups.at(args.first());
        break;
    }
    case TCliCommand::Set: {
        // value(0) gives an empty string when there are no words at all, which falls through to
        // the final error.
        const QString what = args.value(0);
        if (what == QLatin1String("antenna") || what == QLatin1String("limit")) {
            const bool antenna = what == QLatin1String("antenna");
            // Exactly a band and a value, as in "set antenna 20M 3".
            if (args.size() != 3)
                return fail(
                    QCoreApplication::translate("Cli", "set %1 takes a band and a value: set %1 20M %2")
                        .arg(what, antenna ? QStringLiteral("3") : QStringLiteral("14350")));
            const auto band = bandNumber(args[1]);
            if (!band)
                return fail(QCoreApplication::translate("Cli", "band \"%1\": allowed are %2")
                                .arg(args[1], bandList()));
            const int max = antenna ? MAX_ANTENNA : MAX_LIMIT_KHZ;
            bool number = false;
            const int value = args[2].toInt(&number);
            // The value must be a base-10 integer accepted by the antenna or limit check. The
            // error states the range as 0 up to MAX_ANTENNA or MAX_LIMIT_KHZ.
            if (!number || !(antenna ? IsValidAntenna(value) : IsValidLimit(value)))
                return fail(
                    QCoreApplication::translate("Cli", "%1 \"%2\": allowed is a whole number from 0 to %3")
                        .arg(antenna ? QCoreApplication::translate("Cli", "antenna")
                                     : QCoreApplication::translate("Cli", "limit in kHz"),
                             args[2])
                        .arg(max));
            o.SetWhat = antenna ? TCliOptions::TSetWhat::Antenna : TCliOptions::TSetWhat::Limit;
            o.Band = *band;
            o.Value = value;
        } else if (what == QLatin1String("radio")) {
            if (args.size() < 2)
                return fail(QCoreApplication::translate(
                    "Cli", "set radio takes KEY=VALUE pairs, e.g. set radio type=Icom civ=94"));
            // Every word after "radio" must be a KEY=VALUE pair. The pairs are kept in
            // o.RadioChanges in the order given.
            if (const QString error = radioChanges(args.mid(1), o.RadioChanges); !error.isEmpty())
                return fail(error);
            // Checked now against an Icom setup, where every key counts; applied to the decoder's own later.
            TRadioSetup check;
            check.Type = ICOM_TYPE;
            const QString error = ApplyRadioChanges(check, o.RadioChanges);
            if (!error.isEmpty())
                return fail(error);
            o.SetWhat = TCliOptions::TSetWhat::Radio;
        } else {
            return fail(QCoreApplication::translate("Cli", "set takes antenna, limit or radio"));
        }
        break;
    }
    default:
        // The commands without arguments (ports, probe, show, watch) refuse any stray word.
        if (!args.isEmpty())
            return fail(QCoreApplication::translate("Cli", "%1 takes no arguments").arg(info->Name));
        break;
    }
    // Options is filled only here, after every check has passed.
    result.Options = o;
    return result;
}
