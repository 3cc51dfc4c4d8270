#pragma once

#include <QList>
#include <QString>

// One serial port as listed.
struct TPortInfo
{
    // As the user of this system knows it and as the serial port opens it (COM3, /dev/ttyUSB0).
    QString name;
    // What the system knows of the device behind the port; empty where it knows nothing (a
    // built-in port, a pseudo-terminal, a port named on the command line).
    QString product;
    QString manufacturer;
    // The USB adapter's own serial number: the same adapter plugged in again may get another name.
    QString serialNumber;

    bool operator==(const TPortInfo&) const = default;
};

// The known parts, as the operator tells adapters apart: "FT232R USB UART, FTDI, serial A10K3X9B".
// Empty when nothing is known.
QString PortDescription(const TPortInfo& port);

// Lists the serial ports present, in the system's order.
class TPortLister
{
public:
    virtual ~TPortLister() = default;
    virtual QList<TPortInfo> ports() = 0;
};
