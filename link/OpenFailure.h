#pragma once
// Why a serial port did not open, and what the operator can do about it, in plain words. Used by
// the main window's error box and log, and by any other program that opens ports.

#include <QString>

enum class TOpenFailure
{
    None,
    // The user may not open the device (its mode and group keep them out).
    AccessDenied,
    // Another program holds the port (opened for exclusive use, or locked by its lock file).
    Busy,
    // The device is gone: unplugged or renamed since the port list was drawn.
    NotPresent,
    // Anything else; the port's own error text says what.
    Other
};

// Whom the remedy speaks to: the window's operator picks from the port list, a command line's user
// runs the command again.
enum class TOpenWording
{
    Window,
    CommandLine
};

// The cause and the remedy, without the port name line the caller puts first ("Error opening
// /dev/ttyUSB0"). Looks at the device for details: the group that may open it, the program that
// holds it. systemText is the port's error text, used where nothing more precise is known.
QString ExplainOpenFailure(const QString& portName, TOpenFailure failure, const QString& systemText,
                           TOpenWording wording = TOpenWording::Window);

// "choose the port again" or "run the command again": the last step of a remedy.
QString RetryStep(TOpenWording wording);
