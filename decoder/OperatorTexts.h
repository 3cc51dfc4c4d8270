#pragma once
// Texts that the window and tolvane-cli both show, exactly as the decoder's users know them. The
// window's own texts are in main_window/WindowCatalogue.h.

namespace Texts {
constexpr const char* ConnectedAt = "Connected at ";
constexpr const char* Baud = " baud";
constexpr const char* NoBandData = "No band data";
constexpr const char* NoFrequency = "No Frequency";
// Resets to factory values: the question asked first and the decoder's confirmation.
constexpr const char* AskRadioDefaults = "Set radio configuration to factory defaults?";
constexpr const char* AskAntennaDefaults = "Reset antenna assignements to factory defaults?";
constexpr const char* AskLimitDefaults = "Reset Band Limits to factory defaults?";
constexpr const char* RadioDefaultsDone = "Radio setup set to defaults";
constexpr const char* AntennaDefaultsDone = "Antenna assignments set to defaults";
constexpr const char* LimitDefaultsDone = "Band limits set to defaults";
} // namespace Texts
