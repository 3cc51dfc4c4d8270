/*
 * Reads, writes and compares decoder setup files in JSON. ReadSetup parses the bytes, rejects
 * duplicate keys, checks format, version and the allowed top keys, then has a TReader read the
 * radio, antennas and limits sections in that order; TReader keeps only the first error, so the
 * message names the first problem in reading order. LoadSetupFile checks the file's kind and size
 * before handing its bytes to ReadSetup, and SaveSetupFile writes what WriteSetup builds through
 * ReplaceFile. CompareSetups lists the settings where the decoder's values differ from the file's,
 * for the sections the file holds; DecoderHoldsSetup is true when there are none.
 */
#include "decoder/SetupFile.h"

#include "decoder/SetupFileIo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <limits>

using namespace Catalogue;

namespace {

const QString KeyFormat = QStringLiteral("format");
const QString KeyVersion = QStringLiteral("version");
const QString KeySaved = QStringLiteral("saved");
const QString KeyFirmware = QStringLiteral("firmware");
const QString KeyRadio = QStringLiteral("radio");
const QString KeyAntennas = QStringLiteral("antennas");
const QString KeyLimits = QStringLiteral("limits_khz");

const QString KeyNumber = QStringLiteral("number");
const QString KeyType = QStringLiteral("type");
const QString KeyRate = QStringLiteral("rate");
const QString KeyCiv = QStringLiteral("civ");
const QString KeyPolling = QStringLiteral("polling");
const QString KeyTimeout = QStringLiteral("timeout");
const QString KeyAux = QStringLiteral("aux");
const QString KeySwitch = QStringLiteral("switch");
const QString KeyTarget = QStringLiteral("target");

// The only keys accepted at the top level and in the radio section. Their order is the order of
// the "allowed are" messages, and RadioKeys' order also decides which missing radio key is
// reported first.
const QStringList TopKeys = {KeyFormat, KeyVersion, KeySaved, KeyFirmware, KeyRadio, KeyAntennas, KeyLimits};
const QStringList RadioKeys = {KeyNumber,  KeyType, KeyRate,   KeyCiv,   KeyPolling,
                               KeyTimeout, KeyAux,  KeySwitch, KeyTarget};

// Entries before first are left out, so position p in the result is table index p + first; choice
// adds first back to give the table index.
template <typename Names> QStringList nameList(const Names& names, int first = 0)
{
    QStringList list;
    for (int i = first; i < int(names.size()); ++i)
        list << QString::fromLatin1(names[i]);
    return list;
}

// {"on", "off"} becomes "on", "off", each name wrapped in double quotes and joined by a comma and
// a space.
QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

QString shown(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QJsonValue::Double:
        // Seventeen significant digits in 'g' form print a whole number without a fraction, 19200
        // as "19200", which radio() relies on to match a rate number against the rate names.
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QCoreApplication::translate("SetupFile", "a list");
    case QJsonValue::Object:
        return QCoreApplication::translate("SetupFile", "an object");
    case QJsonValue::Undefined:
        break;
    }
    // Undefined, as a missing key reads from an object, shows as "nothing".
    return QCoreApplication::translate("SetupFile", "nothing");
}

// Line and column (from 1) of a byte offset, for the parser's error.
std::pair<int, int> lineAndColumn(const QByteArray& bytes, int offset)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The text of a JSON string token, quotes included.
QString keyText(const QByteArray& token)
{
    if (!token.contains('\\'))
        return QString::fromUtf8(token.mid(1, token.size() - 2));
    return QJsonDocument::fromJson("[" + token + "]").array().at(0).toString();
}

// The dotted path of the first key that appears twice in one object of a well-formed JSON text,
// empty when none does. The JSON parser keeps the last of two equal keys, so a file that says two
// things about one setting would be read as saying one of them.
QString duplicateKey(const QByteArray& json)
{
    // One level per open bracket. Path is the dotted path of the container and Keys holds the keys
    // met so far in an object. ExpectKey is true after '{' and after each ',' in an object and
    // false once a key was read, so the string value that follows is not taken for a key.
    struct TLevel
    {
        bool Object;
        QString Path;
        QSet<QString> Keys;
        bool ExpectKey;
    };
    QList<TLevel> levels;
    QString lastKey;
    // Works on the raw bytes and needs well-formed JSON, which ReadSetup ensures by parsing first.
    // Strings are skipped whole by the inner loop, so brackets, commas and quotes inside them are
    // not taken for structure.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            // Inside an object the new container's path is the parent's path plus the key just
            // read: {"radio": {...}} gives "radio". Inside an array it is the array's own path, so
            // the objects of one list share that path.
            QString path;
            if (!levels.isEmpty()) {
                path = levels.last().Path;
                if (levels.last().Object)
                    path = path.isEmpty() ? lastKey : path + QLatin1Char('.') + lastKey;
            }
            levels.append({c == '{', path, {}, c == '{'});
        } else if (c == '}' || c == ']') {
            // Balanced brackets keep a level here to remove; an unmatched closing bracket would be
            // a precondition failure.
            levels.removeLast();
        } else if (c == ',' && !levels.isEmpty()) {
            levels.last().ExpectKey = levels.last().Object;
        } else if (c == '"') {
            const qsizetype start = i;
            // A backslash skips the escaped character so that \" does not end the string; the loop
            // ends with i on the closing quote.
            for (++i; i < json.size() && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\')
                    ++i;
            }
            if (levels.isEmpty() || !levels.last().ExpectKey)
                continue;
            TLevel& level = levels.last();
            level.ExpectKey = false;
            lastKey = keyText(json.mid(start, i - start + 1));
            // {"radio": {"type": 1, "type": 2}} returns "radio.type": the second "type" is found
            // in the Keys of the level whose Path is "radio".
            if (level.Keys.contains(lastKey))
                return level.Path.isEmpty() ? lastKey : level.Path + QLatin1Char('.') + lastKey;
            level.Keys.insert(lastKey);
        }
    }
    return {};
}

// Reads the setup sections, keeping the first failure only: the reading methods return nothing or
// false once they fail, and later fail calls leave the stored message as it is.
class TReader
{
public:
    explicit TReader(const QString& fileName) : m_file(fileName) {}

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Every failure names the file and the key, and says what is allowed.
    bool fail(const QString& key, const QString& text)
    {
        // When radio.number and radio.type are both wrong, only the message about number stays,
        // since radio() reads it first.
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1: \"%2\": %3").arg(m_file, key, text);
        return false;
    }
    bool failFile(const QString& text)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1: %2").arg(m_file, text);
        return false;
    }

    bool onlyKeys(const QJsonObject& object, const QStringList& allowed, const QString& where)
    {
        // QJsonObject keeps its keys sorted, so of several unknown keys the alphabetically first
        // is the one reported.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!allowed.contains(it.key())) {
                const QString key = where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key();
                return fail(key, QCoreApplication::translate("SetupFile", "unknown key; allowed are %1")
                                     .arg(quotedList(allowed)));
            }
        }
        return true;
    }

    // A whole number that valid takes; min and max word what is allowed.
    std::optional<int> integer(const QJsonValue& value, const QString& key, bool (*valid)(int), int min,
                               int max)
    {
        const double number = value.toDouble();
        // A JSON number with no fraction and within int's range; 3.0 passes as 3, while 2.5, "3"
        // and true fail. valid decides what is accepted, and min and max only word the message.
        const bool whole = value.isDouble() && std::floor(number) == number &&
                           std::abs(number) <= std::numeric_limits<int>::max();
        if (!whole || !valid(int(number))) {
            fail(key, QCoreApplication::translate(
                          "SetupFile", "%1 is not allowed; allowed is a whole number from %2 to %3")
                          .arg(shown(value))
                          .arg(min)
                          .arg(max));
            return std::nullopt;
        }
        return int(number);
    }

    std::optional<int> choice(const QJsonValue& value, const QString& key, const QStringList& names,
                              int first = 0)
    {
        // The value must be a string equal to one of the names, case included. The result is its
        // position plus first, so the second name with first 1 gives 2.
        const int index = value.isString() ? int(names.indexOf(value.toString())) : -1;
        if (index < 0) {
            fail(key, QCoreApplication::translate("SetupFile", "%1 is not allowed; allowed are %2")
                          .arg(shown(value), quotedList(names)));
            return std::nullopt;
        }
        return index + first;
    }

    std::optional<bool> boolean(const QJsonValue& value, const QString& key)
    {
        if (!value.isBool()) {
            fail(key,
                 QCoreApplication::translate("SetupFile", "%1 is not allowed; allowed are true and false")
                     .arg(shown(value)));
            return std::nullopt;
        }
        return value.toBool();
    }

    std::optional<TRadioSetup> radio(const QJsonValue& section);
    std::optional<TAntennas> antennas(const QJsonValue& section);
    bool limits(const QJsonValue& section, TLimits& limits);

private:
    QString m_file;
    QString m_error;
};

std::optional<TRadioSetup> TReader::radio(const QJsonValue& section)
{
    if (!section.isObject()) {
        fail(KeyRadio, QCoreApplication::translate("SetupFile", "must be an object with the keys %1")
                           .arg(quotedList(RadioKeys)));
        return std::nullopt;
    }
    const QJsonObject object = section.toObject();
    if (!onlyKeys(object, RadioKeys, KeyRadio))
        return std::nullopt;
    for (const QString& key : RadioKeys) {
        // civ may be left out here; it is needed only for an Icom radio, and that is checked after
        // the type is known.
        if (key != KeyCiv && !object.contains(key)) {
            fail(KeyRadio + QLatin1Char('.') + key,
                 QCoreApplication::translate("SetupFile", "missing; the radio section needs all of %1")
                     .arg(quotedList(RadioKeys)));
            return std::nullopt;
        }
    }
    auto key = [](const QString& name) { return KeyRadio + QLatin1Char('.') + name; };

    TRadioSetup radio;
    // "Undefined" is not a radio the decoder can be: a record read back needs 1 to 4.
    const auto number = choice(object[KeyNumber], key(KeyNumber),
                               nameList(RadioNumberNames, MIN_RADIO_NUMBER), MIN_RADIO_NUMBER);
    const auto type = choice(object[KeyType], key(KeyType), nameList(RadioTypeNames));
    std::optional<int> rate;
    {
        const QStringList rates = nameList(RadioRateNames);
        const QJsonValue value = object[KeyRate];
        // The rate is a JSON number whose shown text must equal a rate name: 19200 is found at its
        // index in RadioRateNames, while "19200" as a text or a number not in the table fails. The
        // names in the message are joined unquoted because they are numbers.
        const int index = value.isDouble() ? int(rates.indexOf(shown(value))) : -1;
        if (index < 0)
            fail(key(KeyRate), QCoreApplication::translate("SetupFile", "%1 is not allowed; allowed are %2")
                                   .arg(shown(value), rates.join(", ")));
        else
            rate = index;
    }
    const auto polling = boolean(object[KeyPolling], key(KeyPolling));
    const auto timeout = boolean(object[KeyTimeout], key(KeyTimeout));
    const auto aux = choice(object[KeyAux], key(KeyAux), nameList(AuxOutputNames));
    const auto switchNumber =
        integer(object[KeySwitch], key(KeySwitch), IsValidSwitch, MIN_SWITCH, MAX_SWITCH);
    const auto target = choice(object[KeyTarget], key(KeyTarget), nameList(TargetNames));
    // Every value is read before this check so that all of them were tried, and when no failure
    // was recorded each optional holds a value; the dereferences below rely on that.
    if (failed())
        return std::nullopt;

    radio.Number = *number;
    radio.Type = *type;
    radio.Rate = *rate;
    radio.Polling = *polling;
    radio.Timeout = *timeout;
    radio.Aux = *aux;
    radio.Switch = *switchNumber;
    radio.Target = *target;
    // The decoder uses the CI-V address for an Icom radio only; the tool sends 0 for the others.
    if (radio.Type == ICOM_TYPE) {
        const QJsonValue civ = object[KeyCiv];
        const auto value = civ.isString() ? ParseCiv(civ.toString()) : std::nullopt;
        if (!value) {
            fail(key(KeyCiv), QCoreApplication::translate(
                                  "SetupFile", "%1 is not allowed; allowed are two hex digits 00 to FF "
                                               "(FF lets the decoder find the address)")
                                  .arg(shown(civ)));
            return std::nullopt;
        }
        radio.Civ = *value;
    } else if (object.contains(KeyCiv)) {
        const QJsonValue civ = object[KeyCiv];
        if (!civ.isString() || !ParseCiv(civ.toString())) {
            fail(key(KeyCiv), QCoreApplication::translate(
                                  "SetupFile", "%1 is not allowed; allowed are two hex digits 00 to FF")
                                  .arg(shown(civ)));
            return std::nullopt;
        }
    }
    return radio;
}

std::optional<TAntennas> TReader::antennas(const QJsonValue& section)
{
    // bands holds the band names in table order, so antennas[i] belongs to BandNames[i]. Unknown
    // keys are checked first; then the first band missing in table order is reported.
    const QStringList bands = nameList(BandNames);
    if (!section.isObject()) {
        fail(KeyAntennas,
             QCoreApplication::translate("SetupFile", "must be an object with one antenna for each of %1")
                 .arg(quotedList(bands)));
        return std::nullopt;
    }
    const QJsonObject object = section.toObject();
    if (!onlyKeys(object, bands, KeyAntennas))
        return std::nullopt;
    TAntennas antennas{};
    for (int i = 0; i < BAND_COUNT; ++i) {
        const QString key = KeyAntennas + QLatin1Char('.') + bands[i];
        if (!object.contains(bands[i])) {
            fail(key, QCoreApplication::translate(
                          "SetupFile", "missing; the decoder takes all twelve antennas at once, so the "
                                       "section needs every band"));
            return std::nullopt;
        }
        const auto antenna = integer(object[bands[i]], key, IsValidAntenna, MIN_ANTENNA, MAX_ANTENNA);
        if (!antenna)
            return std::nullopt;
        antennas[i] = *antenna;
    }
    return antennas;
}

// Bands may be left out: a missing band leaves limits[i] as it was. Each given limit must pass
// IsValidLimit. The first bad one returns false, with earlier bands already written, and ReadSetup
// then returns only the error.
bool TReader::limits(const QJsonValue& section, TLimits& limits)
{
    const QStringList bands = nameList(BandNames);
    if (!section.isObject())
        return fail(KeyLimits, QCoreApplication::translate(
                                   "SetupFile", "must be an object of band names (%1) and limits in kHz")
                                   .arg(quotedList(bands)));
    const QJsonObject object = section.toObject();
    if (!onlyKeys(object, bands, KeyLimits))
        return false;
    for (int i = 0; i < BAND_COUNT; ++i) {
        if (!object.contains(bands[i]))
            continue;
        const auto kHz = integer(object[bands[i]], KeyLimits + QLatin1Char('.') + bands[i], IsValidLimit, 0,
                                 MAX_LIMIT_KHZ);
        if (!kHz)
            return false;
        limits[i] = *kHz;
    }
    return true;
}

QString yesNo(bool on)
{
    return on ? QCoreApplication::translate("SetupFile", "on")
              : QCoreApplication::translate("SetupFile", "off");
}

template <typename Names> QString nameOf(const Names& names, int index)
{
    // An index outside the table prints as its number, so a value with no name still shows in
    // files and differences.
    return index >= 0 && index < int(names.size()) ? QString::fromLatin1(names[index])
                                                   : QString::number(index);
}

QString rateText(int index)
{
    return nameOf(RadioRateNames, index);
}

} // namespace

// Steps in order: parse, one object, no duplicate keys, format, version, only known top keys,
// saved and firmware as texts, then the sections. Each step returns at its first error, so the
// caller gets either an Error or a Setup.
TSetupReadResult ReadSetup(const QByteArray& bytes, const QString& fileName)
{
    TSetupReadResult result;
    TReader reader(fileName);
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser reports a byte offset; the message turns it into a line and a column.
        const auto [line, column] = lineAndColumn(bytes, parseError.offset);
        result.Error = QCoreApplication::translate(
                           "SetupFile", "%1: not a setup file: JSON error at line %2, column %3: %4")
                           .arg(fileName)
                           .arg(line)
                           .arg(column)
                           .arg(parseError.errorString());
        return result;
    }
    if (!document.isObject()) {
        result.Error =
            QCoreApplication::translate("SetupFile", "%1: not a setup file: it must be one JSON object")
                .arg(fileName);
        return result;
    }
    if (const QString key = duplicateKey(bytes); !key.isEmpty()) {
        reader.fail(key, QCoreApplication::translate("SetupFile",
                                                     "appears more than once; each key may appear once"));
        result.Error = reader.error();
        return result;
    }
    const QJsonObject top = document.object();
    const QString format = QString::fromLatin1(SetupFile::FormatName);
    // A format that is not a text reads as empty and fails the comparison. Versions above
    // SetupFile::Version get the newer-tool message. Any other value that is not exactly
    // SetupFile::Version, such as a lower number, a fraction below it or a text, falls to integer,
    // whose only allowed whole number is SetupFile::Version.
    if (!top.contains(KeyFormat)) {
        reader.fail(KeyFormat,
                    QCoreApplication::translate("SetupFile", "missing; a setup file holds \"format\": \"%1\"")
                        .arg(format));
    } else if (top[KeyFormat].toString() != format) {
        reader.fail(KeyFormat,
                    QCoreApplication::translate("SetupFile", "%1 is not allowed; allowed is \"%2\"")
                        .arg(shown(top[KeyFormat]), format));
    } else if (!top.contains(KeyVersion)) {
        reader.fail(KeyVersion,
                    QCoreApplication::translate("SetupFile", "missing; this tool reads version %1")
                        .arg(SetupFile::Version));
    } else if (const QJsonValue version = top[KeyVersion];
               version.isDouble() && version.toDouble() > SetupFile::Version) {
        reader.fail(KeyVersion,
                    QCoreApplication::translate(
                        "SetupFile", "%1 is newer than this tool reads (version %2); use a newer tool")
                        .arg(shown(version))
                        .arg(SetupFile::Version));
    } else {
        reader.integer(
            version, KeyVersion, [](int number) { return number == SetupFile::Version; }, SetupFile::Version,
            SetupFile::Version);
    }
    if (reader.failed() || !reader.onlyKeys(top, TopKeys, QString())) {
        result.Error = reader.error();
        return result;
    }
    // saved and firmware may be left out, but when given they must be texts; saved is not
    // otherwise read.
    for (const QString& key : {KeySaved, KeyFirmware}) {
        if (top.contains(key) && !top[key].isString()) {
            reader.fail(key, QCoreApplication::translate("SetupFile", "%1 is not allowed; allowed is a text")
                                 .arg(shown(top[key])));
            result.Error = reader.error();
            return result;
        }
    }

    TDecoderSetup setup;
    // A missing firmware key gives an empty text.
    setup.Firmware = top[KeyFirmware].toString();
    // Each section is skipped once a failure is recorded, so a single message describes the first
    // bad section.
    if (top.contains(KeyRadio))
        setup.Radio = reader.radio(top[KeyRadio]);
    if (!reader.failed() && top.contains(KeyAntennas))
        setup.Antennas = reader.antennas(top[KeyAntennas]);
    if (!reader.failed() && top.contains(KeyLimits))
        reader.limits(top[KeyLimits], setup.LimitsKHz);
    // A file whose sections give nothing, for example one with only format and version, fails
    // here.
    if (!reader.failed() && setup.isEmpty())
        reader.failFile(QCoreApplication::translate(
            "SetupFile", "holds none of \"radio\", \"antennas\" and \"limits_khz\" with a value: "
                         "nothing to restore"));
    if (reader.failed()) {
        result.Error = reader.error();
        return result;
    }
    result.Setup = setup;
    return result;
}

TSetupReadResult LoadSetupFile(const QString& path, const std::function<bool()>& interrupted)
{
    // Parse messages name the file without its folder; read errors name the whole path.
    const QString name = QFileInfo(path).fileName();
    // The file-kind check runs only when no interrupted callback is given.
    if (!interrupted) {
        const QString kind = OtherKindOfFile(path);
        if (!kind.isEmpty())
            return {std::nullopt,
                    QCoreApplication::translate("SetupFile", "%1: cannot read: it is %2, not a regular file")
                        .arg(path, kind)};
    }
    const TFileBytes read = ReadFileBytes(path, SetupFile::MaxFileSize, interrupted);
    if (read.Interrupted)
        return {std::nullopt, QCoreApplication::translate("SetupFile", "%1: reading interrupted").arg(path),
                true};
    if (!read.Error.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("SetupFile", "%1: cannot read: %2").arg(path, read.Error)};
    // A result longer than SetupFile::MaxFileSize is rejected without being parsed.
    if (read.Bytes.size() > SetupFile::MaxFileSize)
        return {std::nullopt,
                QCoreApplication::translate("SetupFile", "%1: not a setup file: larger than %2 bytes")
                    .arg(name)
                    .arg(SetupFile::MaxFileSize)};
    return ReadSetup(read.Bytes, name);
}

QByteArray WriteSetup(const TDecoderSetup& setup, const QDateTime& saved)
{
    QJsonObject top;
    // format, version and saved are always written, saved as an ISO date in UTC; firmware only
    // when known.
    top[KeyFormat] = QString::fromLatin1(SetupFile::FormatName);
    top[KeyVersion] = SetupFile::Version;
    top[KeySaved] = saved.toUTC().toString(Qt::ISODate);
    if (!setup.Firmware.isEmpty())
        top[KeyFirmware] = setup.Firmware;
    if (setup.Radio) {
        const TRadioSetup& r = *setup.Radio;
        QJsonObject radio;
        radio[KeyNumber] = nameOf(RadioNumberNames, r.Number);
        radio[KeyType] = nameOf(RadioTypeNames, r.Type);
        // The rate is written as the number its name spells, "19200" becoming 19200, so
        // ReadSetup's number-to-name match finds it again. An index with no name writes the index
        // itself.
        const QString rate = rateText(r.Rate);
        radio[KeyRate] = rate.toInt();
        // civ is written for every radio type; ReadSetup accepts it for any type as long as it
        // parses.
        radio[KeyCiv] = CivText(r.Civ);
        radio[KeyPolling] = r.Polling;
        radio[KeyTimeout] = r.Timeout;
        radio[KeyAux] = nameOf(AuxOutputNames, r.Aux);
        radio[KeySwitch] = r.Switch;
        radio[KeyTarget] = nameOf(TargetNames, r.Target);
        top[KeyRadio] = radio;
    }
    if (setup.Antennas) {
        QJsonObject antennas;
        for (int i = 0; i < BAND_COUNT; ++i)
            antennas[QString::fromLatin1(BandNames[i])] = (*setup.Antennas)[i];
        top[KeyAntennas] = antennas;
    }
    if (setup.hasLimits()) {
        QJsonObject limits;
        for (int i = 0; i < BAND_COUNT; ++i) {
            // Only bands with a limit are written, which ReadSetup accepts since limits may leave
            // bands out.
            if (setup.LimitsKHz[i])
                limits[QString::fromLatin1(BandNames[i])] = *setup.LimitsKHz[i];
        }
        top[KeyLimits] = limits;
    }
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

QString SaveSetupFile(const QString& path, const TDecoderSetup& setup, const QDateTime& saved)
{
    auto failed = [&path](const QString& reason) {
        return QCoreApplication::translate("SetupFile", "%1: cannot write: %2").arg(path, reason);
    };
    // Saving over a device, a pipe or a folder would put a regular file in its place.
    if (const QString kind = OtherKindOfFile(path); !kind.isEmpty())
        return failed(
            QCoreApplication::translate("SetupFile", "it is %1, not a regular file; choose a file name")
                .arg(kind));
    // ReplaceFile returns an error text, empty when the file was written; an empty result here
    // means saved.
    const QString error = ReplaceFile(path, WriteSetup(setup, saved));
    return error.isEmpty() ? QString() : failed(error);
}

// Compares by shown text, and only the settings the file holds. A setting the decoder has not read
// shows "(not read)" and so always differs. Each difference carries the setting's name, the
// decoder's text and the file's text.
QList<TSetupDifference> CompareSetups(const TDecoderSetup& decoder, const TDecoderSetup& file)
{
    QList<TSetupDifference> differences;
    auto add = [&differences](const QString& setting, const QString& ours, const QString& theirs) {
        if (ours != theirs)
            differences.append({setting, ours, theirs});
    };
    auto missing = QCoreApplication::translate("SetupFile", "(not read)");
    if (file.Radio) {
        const std::optional<TRadioSetup>& d = decoder.Radio;
        const TRadioSetup& f = *file.Radio;
        // get turns both records into text; without a decoder record the decoder side is "(not
        // read)".
        auto field = [&](const QString& setting, auto get) { add(setting, d ? get(*d) : missing, get(f)); };
        field(QCoreApplication::translate("SetupFile", "Radio number"),
              [](const TRadioSetup& r) { return nameOf(RadioNumberNames, r.Number); });
        field(QCoreApplication::translate("SetupFile", "Radio type"),
              [](const TRadioSetup& r) { return nameOf(RadioTypeNames, r.Type); });
        field(QCoreApplication::translate("SetupFile", "Radio rate"),
              [](const TRadioSetup& r) { return rateText(r.Rate); });
        // The CI-V address is compared only when either side is an Icom radio, the only type that
        // uses it.
        if (f.Type == ICOM_TYPE || (d && d->Type == ICOM_TYPE))
            field(QCoreApplication::translate("SetupFile", "CI-V address"),
                  [](const TRadioSetup& r) { return CivText(r.Civ); });
        field(QCoreApplication::translate("SetupFile", "Polling"),
              [](const TRadioSetup& r) { return yesNo(r.Polling); });
        field(QCoreApplication::translate("SetupFile", "Timeout"),
              [](const TRadioSetup& r) { return yesNo(r.Timeout); });
        field(QCoreApplication::translate("SetupFile", "Aux RS-232"),
              [](const TRadioSetup& r) { return nameOf(AuxOutputNames, r.Aux); });
        field(QCoreApplication::translate("SetupFile", "Switch #"),
              [](const TRadioSetup& r) { return QString::number(r.Switch); });
        field(QCoreApplication::translate("SetupFile", "Target"),
              [](const TRadioSetup& r) { return nameOf(TargetNames, r.Target); });
    }
    if (file.Antennas) {
        for (int i = 0; i < BAND_COUNT; ++i)
            add(QCoreApplication::translate("SetupFile", "Antenna %1").arg(QString::fromLatin1(BandNames[i])),
                decoder.Antennas ? QString::number((*decoder.Antennas)[i]) : missing,
                QString::number((*file.Antennas)[i]));
    }
    // Limits are compared only for bands the file gives a limit for.
    for (int i = 0; i < BAND_COUNT; ++i) {
        if (!file.LimitsKHz[i])
            continue;
        add(QCoreApplication::translate("SetupFile", "Limit %1 (kHz)").arg(QString::fromLatin1(BandNames[i])),
            decoder.LimitsKHz[i] ? QString::number(*decoder.LimitsKHz[i]) : missing,
            QString::number(*file.LimitsKHz[i]));
    }
    return differences;
}

bool DecoderHoldsSetup(const TDecoderSetup& decoder, const TDecoderSetup& file)
{
    // Sections the file leaves out are not checked, so a file holding only antennas is held
    // whenever the twelve antennas match.
    return CompareSetups(decoder, file).isEmpty();
}
