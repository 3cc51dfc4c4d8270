/*
 * Gives the general wording for a port that did not open, using only the port's name. No cause is
 * ever read from the device, and a refusal or a busy port is told in fixed sentences.
 */
#include "link/OpenFailureCauses.h"

#include <QCoreApplication>

// Where the system tells no more than the port's error: the causes in general words.

std::optional<TOpenFailure> DeviceOpenFailure(const QString&)
{
    // No cause is read from the device, whatever the name.
    return std::nullopt;
}

QString ExplainAccessDenied(const QString& portName)
{
    return QCoreApplication::translate("OpenFailure", "Permission denied: your user may not open %1.")
        .arg(portName);
}

QString ExplainBusy(const QString& portName, TOpenWording wording)
{
    // Only the closing step differs: Window asks to choose the port again, any other wording to
    // run the command again.
    return (wording == TOpenWording::Window
                ? QCoreApplication::translate(
                      "OpenFailure",
                      "%1 is in use by another program. Close that program, then choose the port again.")
                : QCoreApplication::translate(
                      "OpenFailure",
                      "%1 is in use by another program. Close that program, then run the command again."))
        .arg(portName);
}
