/*
 * Builds the texts that show a port from its TPortInfo, leaving out the parts that are empty
 * instead of leaving stray separators.
 */
#include "link/PortLister.h"

#include <QCoreApplication>
#include <QStringList>

QString PortDescription(const TPortInfo& port)
{
    QStringList parts;
    if (!port.product.isEmpty())
        parts << port.product;
    if (!port.manufacturer.isEmpty())
        parts << port.manufacturer;
    if (!port.serialNumber.isEmpty())
        //: Joined to an adapter's serial number in the port list's tooltip: "serial A10K3X9B".
        parts << QCoreApplication::translate("PortLister", "serial ") + port.serialNumber;
    return parts.join(QStringLiteral(", "));
}

QString PortSummary(const TPortInfo& port)
{
    // With both known: "FT232R USB UART (FTDI)". With one known, the concatenation gives that one
    // alone.
    if (!port.product.isEmpty() && !port.manufacturer.isEmpty())
        return QStringLiteral("%1 (%2)").arg(port.product, port.manufacturer);
    if (!port.product.isEmpty() || !port.manufacturer.isEmpty())
        return port.product + port.manufacturer;
    // builtIn is looked at only when neither product nor manufacturer is known.
    return port.builtIn ? QCoreApplication::translate("PortLister", "built-in serial port") : QString();
}

QString PortListText(const TPortInfo& port)
{
    const QString summary = PortSummary(port);
    // For example, a built-in /dev/ttyS0 gives "/dev/ttyS0 - built-in serial port".
    return summary.isEmpty() ? port.name : port.name + QStringLiteral(" - ") + summary;
}
