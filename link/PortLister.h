#pragma once

#include <QList>
#include <QObject>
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
    // A port of the machine itself (a UART on the main board), where the system tells.
    bool builtIn = false;
    // For a USB device: its vendor and product numbers (four hex digits each) and where it is plugged
    // (the bus and the hub ports on the way, as the system names it: 1-1.2). They tell an adapter
    // without a serial number from another one; empty where the system does not say.
    QString vendorId{};
    QString productId{};
    QString usbPath{};

    bool operator==(const TPortInfo&) const = default;
};

// The known parts, as the operator tells adapters apart: "FT232R USB UART, FTDI, serial A10K3X9B".
// Empty when nothing is known.
QString PortDescription(const TPortInfo& port);
// What the port is, in a few words: "FT232R USB UART (FTDI)", "built-in serial port"; empty when
// nothing is known.
QString PortSummary(const TPortInfo& port);
// The port as the tool lists it, the name first: "/dev/ttyUSB0 - FT232R USB UART (FTDI)", or the
// name alone. The window's list, its screen-reader text and "tolvane-cli ports" all show this.
QString PortListText(const TPortInfo& port);

// Lists the serial ports present, in the system's order.
class TPortLister : public QObject
{
    Q_OBJECT
public:
    ~TPortLister() override = default;
    virtual QList<TPortInfo> ports() = 0;
    // True when the lister signals changed for every port that comes or goes, so nobody needs to
    // ask it on a timer; false where it cannot tell, and the owner scans from time to time.
    virtual bool watchesChanges() const { return false; }

signals:
    // A port came or went: the next ports() tells which.
    void changed();
};
