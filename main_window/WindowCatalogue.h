#pragma once
// What the main window itself shows and counts: the lamp and port captions, menu entries, status-bar,
// dialog and log texts, and the counts of its main timer. The protocol is in
// decoder/MessageCatalogue.h; texts tolvane-cli shows too are in decoder/OperatorTexts.h; the port
// list's "Disable" entry is TComm's (link/DeviceLink.h).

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
//: The link lamp when no decoder answers (the English misspelling is the decoder tool's own).
constexpr const char* LampDisconnected = QT_TRANSLATE_NOOP("Texts", "Disconected");
//: The link lamp during the rate search, followed by the rate's number counting down: "Connecting...7".
constexpr const char* LampConnecting = QT_TRANSLATE_NOOP("Texts", "Connecting...");
constexpr const char* LampConnected = QT_TRANSLATE_NOOP("Texts", "Connected");
constexpr const char* PortDisabled = QT_TRANSLATE_NOOP("Texts", "Disabled");
//: Above the port list, joined to the port's name: "Using /dev/ttyUSB0".
constexpr const char* PortUsing = QT_TRANSLATE_NOOP("Texts", "Using ");
constexpr const char* ErrorClosing = QT_TRANSLATE_NOOP("Texts", "Error closing COM port");
//: Joined to the port's name: "Error opening /dev/ttyUSB0".
constexpr const char* ErrorOpening = QT_TRANSLATE_NOOP("Texts", "Error opening ");
constexpr const char* AntennasWritten = QT_TRANSLATE_NOOP("Texts", "Antenna assignments updated");
constexpr const char* RadioWritten = QT_TRANSLATE_NOOP("Texts", "Radio configuration updated");
constexpr const char* LimitWritten = QT_TRANSLATE_NOOP("Texts", "Band limit updated");
constexpr const char* CivSearch = QT_TRANSLATE_NOOP("Texts", "Turn VFO knob to acquire Icom CI-V address");
//: Joined to the address found: "Icom CI-V address set to 94".
constexpr const char* CivFound = QT_TRANSLATE_NOOP("Texts", "Icom CI-V address set to ");
//: The status bar, joined to the version the decoder sends.
constexpr const char* FirmwarePrefix = QT_TRANSLATE_NOOP("Texts", "Tolvane Firmware Version:  ");
//: The status bar, after the frequency: "14074 KHz".
constexpr const char* KHzSuffix = QT_TRANSLATE_NOOP("Texts", " KHz");
constexpr const char* RadioReceived = QT_TRANSLATE_NOOP("Texts", "Radio configuration received");
constexpr const char* CivError =
    QT_TRANSLATE_NOOP("Texts", "Icom CI-V address must be 2 characters (0-9, A-F)");
constexpr const char* AntennaReceived = QT_TRANSLATE_NOOP("Texts", "Antenna configuration received");
//: Joined to a band and " received": "Upper limit for 160M received".
constexpr const char* LimitReceivedPrefix = QT_TRANSLATE_NOOP("Texts", "Upper limit for ");
//: After "Upper limit for " and a band: "Upper limit for 160M received".
constexpr const char* LimitReceivedSuffix = QT_TRANSLATE_NOOP("Texts", " received");
constexpr const char* CivZero = "00";
} // namespace Texts

// Texts of our own, where the decoder's tool leaves operator input open.
namespace Texts {
constexpr const char* LimitError =
    QT_TRANSLATE_NOOP("Texts", "Enter the upper limit as a whole number from 0 to 65535 (KHz)");
// The File menu (in a box) and the pages' buttons (in the log) before the decoder answers; the
// main window's own text (tr).
constexpr const char* NotConnected =
    QT_TRANSLATE_NOOP("TfmMain", "The decoder must be connected first: choose its port under Connection and "
                                 "wait until the lamp says Connected.");
constexpr const char* AddNetworkPort = QT_TRANSLATE_NOOP("Texts", "Add &Network Port...");
// Spoken after a write's confirmation: the page keeps showing what it last read until Load, so a
// listener would otherwise take the old value for the new one, or Save it back over a reset.
constexpr const char* LimitWrittenHint =
    QT_TRANSLATE_NOOP("Texts", "The field shows the new limit after Load");
constexpr const char* DefaultsDoneHint = QT_TRANSLATE_NOOP(
    "Texts",
    "The page shows the decoder's values after Load; Save before that writes the page's values back");
// Marks the firmware version while no decoder answers: the decoder sends it unasked, so it is kept.
constexpr const char* LastKnown = QT_TRANSLATE_NOOP("Texts", " (last known)");
constexpr const char* AddNetworkPortTip =
    QT_TRANSLATE_NOOP("Texts", "Lists a decoder on the network (RFC 2217 or raw TCP) after the ports");
} // namespace Texts
