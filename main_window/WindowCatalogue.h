#pragma once
// What the main window itself shows and counts: the lamp and port captions, the port list's first
// entry, menu entries, status-bar, dialog and log texts, and the counts of its main timer. The
// protocol is in decoder/MessageCatalogue.h; texts tolvane-cli shows too are in
// decoder/OperatorTexts.h.

#include "decoder/OperatorTexts.h"

// Counts of the main timer (50 ms ticks).
namespace MainTimer {
// Without a valid ping answer for this long (15 s) the link counts as lost.
constexpr int LINK_TIMEOUT_TICKS = 300;
// The wait before each of the three reads after the decoder's first answer.
constexpr int READ_DELAY_TICKS = 5;
} // namespace MainTimer

// Texts shown to the operator, exactly as the decoder's users know them.
namespace Texts {
constexpr const char* LampDisconnected = "Disconected";
constexpr const char* LampConnecting = "Connecting...";
constexpr const char* LampConnected = "Connected";
constexpr const char* PortDisabled = "Disabled";
constexpr const char* PortUsing = "Using ";
constexpr const char* ErrorClosing = "Error closing COM port";
constexpr const char* ErrorOpening = "Error opening ";
constexpr const char* AntennasWritten = "Antenna assignments updated";
constexpr const char* RadioWritten = "Radio configuration updated";
constexpr const char* LimitWritten = "Band limit updated";
constexpr const char* CivSearch = "Turn VFO knob to acquire Icom CI-V address";
constexpr const char* CivFound = "Icom CI-V address set to ";
constexpr const char* FirmwarePrefix = "Tolvane Firmware Version:  ";
constexpr const char* KHzSuffix = " KHz";
constexpr const char* RadioReceived = "Radio configuration received";
constexpr const char* CivError = "Icom CI-V address must be 2 characters (0-9, A-F)";
constexpr const char* AntennaReceived = "Antenna configuration received";
constexpr const char* LimitReceivedPrefix = "Upper limit for ";
constexpr const char* LimitReceivedSuffix = " received";
constexpr const char* CivZero = "00";
} // namespace Texts

// Texts of our own, where the decoder's tool leaves operator input open.
namespace Texts {
constexpr const char* LimitError = "Enter the upper limit as a whole number from 0 to 65535 (KHz)";
// A raw network link cannot set the far port's rate: the rate search found no rate of its own.
constexpr const char* ConnectedRemoteRate = "Connected (rate set at the remote end)";
constexpr const char* AddNetworkPort = "Add &Network Port...";
constexpr const char* AddNetworkPortTip =
    "Lists a decoder on the network (RFC 2217 or raw TCP) after the ports";
} // namespace Texts
