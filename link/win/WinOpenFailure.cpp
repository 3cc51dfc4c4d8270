#include "link/OpenFailureCauses.h"

#include <QCoreApplication>

// Windows tells the causes by the open's own error (link/win/WinSerialPort.cpp): the device shows
// nothing more, and there are no lock files or device groups.

std::optional<TOpenFailure> DeviceOpenFailure(const QString&)
{
    return std::nullopt;
}

QString ExplainAccessDenied(const QString& portName)
{
    return QCoreApplication::translate("OpenFailure",
                                       "Permission denied: Windows does not let your user open %1.")
        .arg(portName);
}

QString ExplainBusy(const QString& portName, TOpenWording wording)
{
    return (wording == TOpenWording::Window
                ? QCoreApplication::translate(
                      "OpenFailure", "%1 is in use by another program (Windows gives a serial port to one "
                                     "program at a time). Close that program, then choose the port again.")
                : QCoreApplication::translate(
                      "OpenFailure", "%1 is in use by another program (Windows gives a serial port to one "
                                     "program at a time). Close that program, then run the command again."))
        .arg(portName);
}
