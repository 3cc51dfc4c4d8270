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
