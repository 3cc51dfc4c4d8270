#pragma once
// Texts that the window and tolvane-cli both show, exactly as the decoder's users know them. The
// window's own texts are in main_window/WindowCatalogue.h. Each is shown through translated(), in
// the operator's language.

#include <QCoreApplication>
#include <QString>

namespace Texts {
//: Joined to the rate and " baud": "Connected at 19200 baud".
constexpr const char* ConnectedAt = QT_TRANSLATE_NOOP("Texts", "Connected at ");
//: After the rate: "Connected at 19200 baud".
constexpr const char* Baud = QT_TRANSLATE_NOOP("Texts", " baud");
// A raw network link cannot set the far port's rate: the rate search found no rate of its own.
constexpr const char* ConnectedRemoteRate =
    QT_TRANSLATE_NOOP("Texts", "Connected (rate set at the remote end)");
constexpr const char* NoBandData = QT_TRANSLATE_NOOP("Texts", "No band data");
constexpr const char* NoFrequency = QT_TRANSLATE_NOOP("Texts", "No Frequency");
// Resets to factory values: the question asked first and the decoder's confirmation.
constexpr const char* AskRadioDefaults =
    QT_TRANSLATE_NOOP("Texts", "Set radio configuration to factory defaults?");
constexpr const char* AskAntennaDefaults =
    QT_TRANSLATE_NOOP("Texts", "Reset antenna assignements to factory defaults?");
constexpr const char* AskLimitDefaults = QT_TRANSLATE_NOOP("Texts", "Reset Band Limits to factory defaults?");
constexpr const char* RadioDefaultsDone = QT_TRANSLATE_NOOP("Texts", "Radio setup set to defaults");
constexpr const char* AntennaDefaultsDone = QT_TRANSLATE_NOOP("Texts", "Antenna assignments set to defaults");
constexpr const char* LimitDefaultsDone = QT_TRANSLATE_NOOP("Texts", "Band limits set to defaults");
} // namespace Texts

namespace Texts {
// A text of these headers in the operator's language (English where no catalogue says otherwise).
inline QString translated(const char* text)
{
    return QCoreApplication::translate("Texts", text);
}
} // namespace Texts
