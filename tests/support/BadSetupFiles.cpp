/*
 * Builds setup-file contents that the reader must refuse, each paired with the text its error has
 * to contain. Most cases start from one valid radio section or one valid antenna list and change a
 * single key or value. That way each case has exactly one fault, and the error has to name that
 * one.
 */
#include "support/BadSetupFiles.h"

namespace {

// The format and version pair the reader accepts, so files built on it fail only on what follows.
const QByteArray Head = R"("format": "tolvane-decoder-setup", "version": 1)";

QByteArray withHead(const QByteArray& rest)
{
    // `rest` is one or more key-value pairs without braces; the result is a complete object with a
    // valid head in front of them.
    return "{" + Head + ", " + rest + "}";
}

// A radio section whose every key and value is accepted; cases break it one key at a time.
const QByteArray GoodRadio =
    R"j("number": "Radio 1", "type": "Icom", "rate": 19200, "civ": "94", "polling": true,
    "timeout": false, "aux": "Kenwood (FA)", "switch": 3, "target": "Feno-4")j";

// `replace` changes every occurrence, so callers pick `from` text that occurs just once in the
// radio section, such as "19200" or "true".
QByteArray radioWith(const QByteArray& from, const QByteArray& to)
{
    QByteArray radio = GoodRadio;
    radio.replace(from, to);
    return withHead(R"("radio": {)" + radio + "}");
}

// Every band with an antenna number inside the accepted range; cases edit one band and wrap the
// result in an "antennas" object.
const QByteArray Antennas =
    R"("160M": 1, "80M": 1, "75M": 2, "60M": 2, "40M": 3, "30M": 3, "20M": 4, "17M": 4,
    "15M": 5, "12M": 5, "10M": 6, "6M": 7)";

} // namespace

QList<TBadSetupFile> BadSetupFiles()
{
    // A value of 9 is one above the 0 to 8 range the expected message gives.
    QByteArray antennaNine = Antennas;
    antennaNine.replace(R"("20M": 4)", R"("20M": 9)");
    QByteArray antennaHalf = Antennas;
    // A fractional number, which must fail even though it lies inside the range.
    antennaHalf.replace(R"("20M": 4)", R"("20M": 2.5)");
    QByteArray antennaMisspelt = Antennas;
    // Lower-case band key, to show key matching is case-sensitive.
    antennaMisspelt.replace(R"("6M": 7)", R"("6m": 7)");
    QByteArray antennaMissing = Antennas;
    // The leading comma goes too, so the list stays valid JSON and only the missing band is at
    // fault.
    antennaMissing.replace(R"(, "6M": 7)", "");
    QByteArray antennaTwice = Antennas;
    // The same key twice with different values; the reader has to report the repeat rather than
    // keep either value.
    antennaTwice.replace(R"("20M": 4)", R"("20M": 9, "20M": 7)");
    QByteArray antennaTwiceEscaped = Antennas;
    // The second key is spelt with JSON unicode escapes. The expected message reads it as the same
    // key, so the duplicate check must compare keys after unescaping.
    antennaTwiceEscaped.replace(R"("20M": 4)", R"("20M": 4, "\u0032\u0030M": 7)");
    QByteArray kenwoodCivG1 = GoodRadio;
    // Two replacements are needed: the type takes the aux value and the CI-V address becomes
    // non-hex. That is why this case is built without `radioWith`.
    kenwoodCivG1.replace(R"("Icom")", R"j("Kenwood (FA)")j").replace(R"("94")", R"("G1")");

    // Each entry holds a name, the file content and fragments its error must contain. Fragments
    // that start with the file name fix the start of the message; the others check only a part of
    // it, where the full list of allowed values is long.
    return {
        {"not JSON", "station setup\n", {"station.json: not a setup file: JSON error at line 1, column"}},
        {"broken on line 3",
         "{\n  \"format\": \"tolvane-decoder-setup\",\n  \"version\": 1,,\n}\n",
         {"station.json: not a setup file: JSON error at line 3"}},
        {"a list", "[1, 2]", {"station.json: not a setup file: it must be one JSON object"}},
        {"no format",
         R"({"version": 1, "limits_khz": {"40M": 7300}})",
         {"station.json: \"format\": missing", "\"tolvane-decoder-setup\""}},
        {"other format",
         R"({"format": "radio-cps", "version": 1, "limits_khz": {"40M": 7300}})",
         {"station.json: \"format\": \"radio-cps\" is not allowed; allowed is \"tolvane-decoder-setup\""}},
        {"newer version",
         R"({"format": "tolvane-decoder-setup", "version": 2, "limits_khz": {"40M": 7300}})",
         {"station.json: \"version\": 2 is newer than this tool reads (version 1)"}},
        {"unknown key",
         withHead(R"("antenas": {})"),
         {"station.json: \"antenas\": unknown key", "\"antennas\""}},
        {"unknown type",
         radioWith(R"("Icom")", R"("Icom-7300")"),
         {"station.json: \"radio.type\": \"Icom-7300\" is not allowed; allowed are \"Undefined\", \"Band "
          "Data\", "
          "\"Icom\""}},
        {"CI-V G1",
         radioWith(R"("94")", R"("G1")"),
         {"station.json: \"radio.civ\": \"G1\" is not allowed", "00 to FF"}},
        {"CI-V G1 for a Kenwood",
         withHead(R"("radio": {)" + kenwoodCivG1 + "}"),
         {"station.json: \"radio.civ\": \"G1\" is not allowed; allowed are two hex digits 00 to FF"}},
        {"rate 14400",
         radioWith("19200", "14400"),
         {"\"radio.rate\": 14400 is not allowed; allowed are 1200, 2400"}},
        {"switch 5",
         radioWith(R"("switch": 3)", R"("switch": 5)"),
         {"\"radio.switch\": 5 is not allowed; allowed is a whole number from 1 to 4"}},
        {"switch 0",
         radioWith(R"("switch": 3)", R"("switch": 0)"),
         {"\"radio.switch\": 0 is not allowed; allowed is a whole number from 1 to 4"}},
        {"radio number Undefined",
         radioWith(R"("Radio 1")", R"("Undefined")"),
         {"\"radio.number\": \"Undefined\" is not allowed; allowed are \"Radio 1\", \"Radio 2\""}},
        {"polling as text",
         radioWith("true", R"("yes")"),
         {"\"radio.polling\": \"yes\" is not allowed; allowed are true and false"}},
        {"radio key misspelt",
         radioWith(R"("target": "Feno-4")", R"("targe": "Feno-4")"),
         {"\"radio.targe\": unknown key"}},
        {"radio key in capitals",
         radioWith(R"("rate")", R"("Rate")"),
         {"\"radio.Rate\": unknown key; allowed are \"number\""}},
        {"section in capitals",
         withHead(R"("Radio": {)" + GoodRadio + "}"),
         {"station.json: \"Radio\": unknown key; allowed are \"format\""}},
        {"radio key twice",
         radioWith(R"("switch": 3)", R"("switch": 3, "switch": 2)"),
         {"station.json: \"radio.switch\": appears more than once; each key may appear once"}},
        {"radio key missing", radioWith(R"("switch": 3, )", ""), {"\"radio.switch\": missing"}},
        {"antenna 9",
         withHead(R"("antennas": {)" + antennaNine + "}"),
         {"station.json: \"antennas.20M\": 9 is not allowed; allowed is a whole number from 0 to 8"}},
        {"antenna 2.5",
         withHead(R"("antennas": {)" + antennaHalf + "}"),
         {"\"antennas.20M\": 2.5 is not allowed"}},
        {"antenna band misspelt",
         withHead(R"("antennas": {)" + antennaMisspelt + "}"),
         {"\"antennas.6m\": unknown key; allowed are \"160M\""}},
        {"antennas lack a band",
         withHead(R"("antennas": {)" + antennaMissing + "}"),
         {"\"antennas.6M\": missing"}},
        {"antenna twice",
         withHead(R"("antennas": {)" + antennaTwice + "}"),
         {"station.json: \"antennas.20M\": appears more than once"}},
        {"antenna twice, once escaped",
         withHead(R"("antennas": {)" + antennaTwiceEscaped + "}"),
         {"station.json: \"antennas.20M\": appears more than once"}},
        {"section twice",
         withHead(R"("limits_khz": {"40M": 7300}, "limits_khz": {"40M": 7200})"),
         {"station.json: \"limits_khz\": appears more than once"}},
        {"format twice",
         R"({"format": "tolvane-decoder-setup", "version": 1, "format": "tolvane-decoder-setup"})",
         {"station.json: \"format\": appears more than once"}},
        {"limit 65536",
         withHead(R"("limits_khz": {"40M": 65536})"),
         {"\"limits_khz.40M\": 65536 is not allowed; allowed is a whole number from 0 to 65535"}},
        {"limit band in small letters",
         withHead(R"("limits_khz": {"40m": 7300})"),
         {"\"limits_khz.40m\": unknown key; allowed are \"160M\""}},
        {"limit 70000",
         withHead(R"("limits_khz": {"40M": 70000})"),
         {"station.json: \"limits_khz.40M\": 70000 is not allowed; allowed is a whole number from 0 to "
          "65535"}},
        {"limit negative",
         withHead(R"("limits_khz": {"40M": -1})"),
         {"\"limits_khz.40M\": -1 is not allowed"}},
        {"nothing to restore",
         withHead(R"("firmware": "1.07")"),
         {"station.json: holds none of", "nothing to restore"}},
    };
}
