/*
 * Turns the decoder's setup values into the catalogue's payloads and back, and checks values
 * against what the radio record can carry. Readers come in two kinds: the lenient ones
 * (readRadioRecord, readAntennas, readLimit) read missing bytes as 0 and replace some out-of-range
 * values with defaults, while the readExact functions want the exact length and valid values and
 * reject the rest. readExactAntennas and readExactLimit build on the lenient readers, and
 * readExactRadioRecord on CheckRadioSetup. Every function here is pure and keeps no state between
 * calls.
 */
#include "decoder/DecoderSetup.h"

#include "link/FrameCodec.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

using namespace Catalogue;

namespace {

// An index past the end reads as 0, so a short record can still be read field by field without a
// size check per field.
std::uint8_t byteOrZero(const QByteArray& payload, int index)
{
    return index < payload.size() ? static_cast<std::uint8_t>(payload.at(index)) : 0;
}

// Keeps only the low 8 bits: -1 becomes FF and 300 (12C hex) becomes 2C.
char low8(int value)
{
    return static_cast<char>(value & 0xFF);
}

// Accepts ASCII hex digits only, so digits from other scripts are refused before the string is
// converted.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// Works with any container that has size(); a negative index is out of range.
template <typename Names> bool inNames(int index, const Names& names)
{
    return index >= 0 && index < int(names.size());
}

} // namespace

bool TDecoderSetup::hasLimits() const
{
    return limitCount() > 0;
}

// Counts the bands that hold a value; an empty table gives 0, which makes hasLimits false.
int TDecoderSetup::limitCount() const
{
    int count = 0;
    for (const auto& limit : LimitsKHz)
        count += limit.has_value() ? 1 : 0;
    return count;
}

namespace Payload {

// Starts as ten zero bytes, so each field lands at its own RR_ position, and the two flags are
// written as 0 or 1.
QByteArray radioRecord(const TRadioSetup& radio)
{
    QByteArray record(RADIO_RECORD_SIZE, 0);
    record[RR_LEAD] = char(LEAD_BYTE);
    record[RR_NUMBER] = low8(radio.Number);
    record[RR_TYPE] = low8(radio.Type);
    record[RR_RATE] = low8(radio.Rate);
    record[RR_CIV] = char(radio.Civ);
    record[RR_POLLING] = radio.Polling ? 1 : 0;
    record[RR_TIMEOUT] = radio.Timeout ? 1 : 0;
    record[RR_AUX] = low8(radio.Aux);
    record[RR_SWITCH] = low8(radio.Switch);
    record[RR_TARGET] = low8(radio.Target);
    return record;
}

std::optional<TRadioSetup> readRadioRecord(const QByteArray& record)
{
    // Reading the number before the size check is harmless, because byteOrZero gives 0 for a
    // missing byte, and 0 fails the range check.
    const int number = byteOrZero(record, RR_NUMBER);
    if (record.size() < RADIO_RECORD_MIN_SIZE || byteOrZero(record, RR_LEAD) != LEAD_BYTE ||
        number < MIN_RADIO_NUMBER || number > MAX_RADIO_NUMBER)
        return std::nullopt;
    TRadioSetup radio;
    radio.Number = number;
    radio.Type = byteOrZero(record, RR_TYPE);
    radio.Rate = byteOrZero(record, RR_RATE);
    radio.Civ = byteOrZero(record, RR_CIV);
    radio.Polling = byteOrZero(record, RR_POLLING) != 0;
    radio.Timeout = byteOrZero(record, RR_TIMEOUT) != 0;
    const int aux = byteOrZero(record, RR_AUX);
    radio.Aux = inNames(aux, AuxOutputNames) ? aux : 0;
    const int switchNumber = byteOrZero(record, RR_SWITCH);
    // In an 8-byte record the switch reads as 0, which is invalid, so it becomes 1. The target
    // also reads as 0, which is "PC App".
    radio.Switch = IsValidSwitch(switchNumber) ? switchNumber : MIN_SWITCH;
    const int target = byteOrZero(record, RR_TARGET);
    // Target 0 is "PC App"; a value outside 1..6 falls back to it.
    radio.Target = target >= 1 && inNames(target, TargetNames) ? target : 0;
    return radio;
}

// One byte per band in band order; an antenna above 255 keeps only its low 8 bits.
QByteArray antennas(const TAntennas& antennas)
{
    QByteArray payload;
    for (int antenna : antennas)
        payload.append(low8(antenna));
    return payload;
}

// Bytes after the twelfth are ignored.
std::optional<TAntennas> readAntennas(const QByteArray& payload)
{
    if (payload.size() < BAND_COUNT)
        return std::nullopt;
    TAntennas antennas{};
    for (int i = 0; i < BAND_COUNT; ++i)
        antennas[i] = static_cast<std::uint8_t>(payload.at(i));
    return antennas;
}

// Band first, then the kHz value big-endian: band 5 at 7150 kHz gives 05 1B EE.
QByteArray limit(int band, int kHz)
{
    QByteArray payload;
    payload.append(low8(band));
    payload.append(low8(kHz >> 8));
    payload.append(low8(kHz));
    return payload;
}

std::optional<TBandLimit> readLimit(const QByteArray& payload)
{
    if (payload.size() < LIMIT_PAYLOAD_SIZE)
        return std::nullopt;
    const int band = static_cast<std::uint8_t>(payload.at(0));
    if (!isValidBand(band))
        return std::nullopt;
    // Reassembles big-endian: 1B EE gives 27 * 256 + 238 = 7150.
    return TBandLimit{band, static_cast<std::uint8_t>(payload.at(1)) * 256 +
                                static_cast<std::uint8_t>(payload.at(2))};
}

QByteArray defaults(std::uint8_t what)
{
    return QByteArray(1, char(what));
}

std::optional<TRadioSetup> readExactRadioRecord(const QByteArray& payload)
{
    // A flag byte of 2 would read as true in the lenient reader; here only 0 or 1 passes.
    const auto flag = [&payload](int index) { return byteOrZero(payload, index) <= 1; };
    if (payload.size() != RADIO_RECORD_SIZE || byteOrZero(payload, RR_LEAD) != LEAD_BYTE ||
        !flag(RR_POLLING) || !flag(RR_TIMEOUT))
        return std::nullopt;
    TRadioSetup radio;
    radio.Number = byteOrZero(payload, RR_NUMBER);
    radio.Type = byteOrZero(payload, RR_TYPE);
    radio.Rate = byteOrZero(payload, RR_RATE);
    radio.Civ = byteOrZero(payload, RR_CIV);
    radio.Polling = byteOrZero(payload, RR_POLLING) != 0;
    radio.Timeout = byteOrZero(payload, RR_TIMEOUT) != 0;
    radio.Aux = byteOrZero(payload, RR_AUX);
    radio.Switch = byteOrZero(payload, RR_SWITCH);
    radio.Target = byteOrZero(payload, RR_TARGET);
    // Checks every field, including a radio number of 0, which the record may carry but the strict
    // reading refuses; the CI-V byte takes any value.
    if (!CheckRadioSetup(radio).isEmpty())
        return std::nullopt;
    return radio;
}

std::optional<TAntennas> readExactAntennas(const QByteArray& payload)
{
    // With the length exactly twelve, readAntennas cannot return nothing, so dereferencing its
    // result below is sound.
    if (payload.size() != BAND_COUNT)
        return std::nullopt;
    const std::optional<TAntennas> antennas = readAntennas(payload);
    if (!std::all_of(antennas->begin(), antennas->end(), IsValidAntenna))
        return std::nullopt;
    return antennas;
}

std::optional<TBandLimit> readExactLimit(const QByteArray& payload)
{
    // readLimit already refuses a short payload; the size check below also refuses a longer one.
    const std::optional<TBandLimit> limit = readLimit(payload);
    if (payload.size() != LIMIT_PAYLOAD_SIZE || !limit || !IsValidLimit(limit->KHz))
        return std::nullopt;
    return limit;
}

} // namespace Payload

// Checks the fields in record order and returns the text for the first that fails, so a number of
// 0 gives "radio number 0: allowed are 1 to 4" even when other fields are wrong too.
QString CheckRadioSetup(const TRadioSetup& radio)
{
    if (radio.Number < MIN_RADIO_NUMBER || radio.Number > MAX_RADIO_NUMBER)
        return QCoreApplication::translate("DecoderSetup", "radio number %1: allowed are 1 to 4")
            .arg(radio.Number);
    if (!inNames(radio.Type, RadioTypeNames))
        return QCoreApplication::translate("DecoderSetup", "radio type %1: allowed are 0 to %2")
            .arg(radio.Type)
            .arg(RadioTypeNames.size() - 1);
    if (!inNames(radio.Rate, RadioRateNames))
        return QCoreApplication::translate("DecoderSetup", "radio rate %1: allowed are 0 to %2")
            .arg(radio.Rate)
            .arg(RadioRateNames.size() - 1);
    if (!inNames(radio.Aux, AuxOutputNames))
        return QCoreApplication::translate("DecoderSetup", "aux output %1: allowed are 0 to %2")
            .arg(radio.Aux)
            .arg(AuxOutputNames.size() - 1);
    if (!IsValidSwitch(radio.Switch))
        return QCoreApplication::translate("DecoderSetup", "switch %1: allowed are %2 to %3")
            .arg(radio.Switch)
            .arg(MIN_SWITCH)
            .arg(MAX_SWITCH);
    if (!inNames(radio.Target, TargetNames))
        return QCoreApplication::translate("DecoderSetup", "target %1: allowed are 0 to %2")
            .arg(radio.Target)
            .arg(TargetNames.size() - 1);
    return {};
}

bool IsValidAntenna(int antenna)
{
    return antenna >= MIN_ANTENNA && antenna <= MAX_ANTENNA;
}

bool IsValidLimit(int kHz)
{
    return kHz >= 0 && kHz <= MAX_LIMIT_KHZ;
}

bool IsValidSwitch(int switchNumber)
{
    return switchNumber >= MIN_SWITCH && switchNumber <= MAX_SWITCH;
}

// A linear search over the three groups in DefaultsGroups.
const char* DefaultsDoneText(int code)
{
    for (const TDefaultsGroup& group : DefaultsGroups) {
        if (group.Code == code)
            return group.Done;
    }
    return nullptr;
}

QString DescribeParts(const TDecoderSetup& setup)
{
    QStringList parts;
    if (setup.Radio)
        parts << QCoreApplication::translate("DecoderSetup", "radio setup");
    if (setup.Antennas)
        parts << QCoreApplication::translate("DecoderSetup", "antennas");
    const int limits = setup.limitCount();
    // One limit takes the singular text; more go through the %n plural form, so antennas with
    // three limits gives "antennas, 3 band limits".
    if (limits == 1)
        parts << QCoreApplication::translate("DecoderSetup", "1 band limit");
    else if (limits > 1)
        parts << QCoreApplication::translate("DecoderSetup", "%n band limits", nullptr, limits);
    return parts.isEmpty() ? QCoreApplication::translate("DecoderSetup", "nothing")
                           : parts.join(QStringLiteral(", "));
}

QString CivText(std::uint8_t civ)
{
    return ByteToHex(civ);
}

std::optional<std::uint8_t> ParseCiv(const QString& text)
{
    // Needs exactly two characters, both hex digits: "ff" gives 255, while "F", " F" and "G1" give
    // nothing.
    if (text.size() != 2 || !isHexDigit(text[0]) || !isHexDigit(text[1]))
        return std::nullopt;
    return static_cast<std::uint8_t>(text.toUInt(nullptr, 16));
}
