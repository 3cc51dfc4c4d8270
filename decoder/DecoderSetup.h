#pragma once
// The decoder's setup as values, and the pure conversions between them and the payloads of the
// catalogue. The window's pages, the session, the setup file and the command line all use these, so
// a byte layout is written down once.

#include "decoder/MessageCatalogue.h"
#include "decoder/OperatorTexts.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The ten fields of the radio record, by name. Values are the catalogue's indexes as sent.
struct TRadioSetup
{
    int Number = Catalogue::MIN_RADIO_NUMBER; // 0 "Undefined" .. 4 "Radio 4"
    int Type = 0;                             // index into RadioTypeNames
    int Rate = 0;                             // index into RadioRateNames
    std::uint8_t Civ = 0;                     // Icom CI-V address; FF asks the decoder to detect it
    bool Polling = false;
    bool Timeout = false;
    int Aux = 0;                        // index into AuxOutputNames
    int Switch = Catalogue::MIN_SWITCH; // 1..4
    int Target = 0;                     // index into TargetNames

    bool operator==(const TRadioSetup& other) const = default;
};

using TAntennas = std::array<int, Catalogue::BAND_COUNT>;
using TLimits = std::array<std::optional<int>, Catalogue::BAND_COUNT>;

// The whole setup, or part of it: a missing section is neither read nor written.
struct TDecoderSetup
{
    std::optional<TRadioSetup> Radio;
    std::optional<TAntennas> Antennas;
    TLimits LimitsKHz{}; // index 0 is band 1
    QString Firmware;    // empty when not known

    bool operator==(const TDecoderSetup& other) const = default;
    bool hasLimits() const;
    int limitCount() const;
    bool isEmpty() const { return !Radio && !Antennas && !hasLimits(); }
};

struct TBandLimit
{
    int Band = 0; // 1..12
    int KHz = 0;
};

namespace Payload {

// The radio record: every value goes in as its low 8 bits (an index of -1 becomes FF).
QByteArray radioRecord(const TRadioSetup& radio);
// A received radio record, or nothing when it is too short, its lead byte is wrong or its radio
// number is not 1 to 4. Bytes a short record lacks count as 0. Aux, switch and target fall back to
// "Disable", 1 and "PC App" when out of range; type and rate are as received, for the caller to check.
std::optional<TRadioSetup> readRadioRecord(const QByteArray& payload);

QByteArray antennas(const TAntennas& antennas);
// Nothing when the payload holds fewer than twelve bytes.
std::optional<TAntennas> readAntennas(const QByteArray& payload);

QByteArray limit(int band, int kHz);
// Nothing when the payload is short or names no band.
std::optional<TBandLimit> readLimit(const QByteArray& payload);

QByteArray defaults(std::uint8_t what);

// The strict readings, for what is saved, compared or verified: the payload has exactly its length
// and every value is one the setup file allows (the radio record by CheckRadioSetup, an antenna by
// IsValidAntenna, a limit by IsValidLimit); nothing otherwise. Nothing falls back to a default.
std::optional<TRadioSetup> readExactRadioRecord(const QByteArray& payload);
std::optional<TAntennas> readExactAntennas(const QByteArray& payload);
std::optional<TBandLimit> readExactLimit(const QByteArray& payload);

} // namespace Payload

// Checks of a whole value against what the record can carry; empty when fine, otherwise a text naming
// the field and what it allows. A setup read from the decoder is taken only when it passes.
QString CheckRadioSetup(const TRadioSetup& radio);
// Checks of a value against what the record can carry.
bool IsValidAntenna(int antenna);
bool IsValidLimit(int kHz);
bool IsValidSwitch(int switchNumber);

// A group of settings the decoder can reset to factory values: the question asked first and the
// text of the decoder's confirmation.
struct TDefaultsGroup
{
    std::uint8_t Code;
    const char* Question;
    const char* Done;
};
constexpr std::array<TDefaultsGroup, 3> DefaultsGroups = {{
    {Catalogue::DEFAULTS_RADIO, Texts::AskRadioDefaults, Texts::RadioDefaultsDone},
    {Catalogue::DEFAULTS_ANTENNAS, Texts::AskAntennaDefaults, Texts::AntennaDefaultsDone},
    {Catalogue::DEFAULTS_LIMITS, Texts::AskLimitDefaults, Texts::LimitDefaultsDone},
}};
// The confirmation's text for a group's code; nullptr for a code that names no group.
const char* DefaultsDoneText(int code);

// The parts a setup holds, in plain words: "radio setup, antennas, 3 band limits", or "nothing".
QString DescribeParts(const TDecoderSetup& setup);

// "94", "FF": two upper-case hex digits.
QString CivText(std::uint8_t civ);
// Two hex digits, upper or lower case; nothing otherwise.
std::optional<std::uint8_t> ParseCiv(const QString& text);
