/*
 * Decides whether a newly listed port is the device that was lost, by the strongest evidence the
 * lost port offers: first its serial number, then its USB place with vendor and product, then its
 * name alone. CheckReturningPort adds a reason only when the name is listed again for another
 * device; otherwise it returns the default, which is not the same and has no reason.
 */
#include "link/PortIdentity.h"

#include <QCoreApplication>

namespace {

// A USB place needs both a path and a vendor; a path alone does not count.
bool hasUsbPlace(const TPortInfo& port)
{
    return !port.usbPath.isEmpty() && !port.vendorId.isEmpty();
}

bool sameModel(const TPortInfo& a, const TPortInfo& b)
{
    return a.vendorId == b.vendorId && a.productId == b.productId;
}

bool isNumberedTerminal(const QString& name)
{
    return name.startsWith(QLatin1String("/dev/pts/"));
}

QString describeDevice(const TPortInfo& port)
{
    if (!port.serialNumber.isEmpty())
        return QCoreApplication::translate("PortIdentity", "the adapter with serial %1")
            .arg(port.serialNumber);
    if (hasUsbPlace(port))
        return QCoreApplication::translate("PortIdentity", "USB device %1:%2 at %3")
            .arg(port.vendorId, port.productId, port.usbPath);
    return QCoreApplication::translate("PortIdentity", "a device without a serial number");
}

// Only the first rule that the lost port qualifies for is applied. A lost adapter with serial "A1"
// matches "A1" under a new name, but not a serial-less device at its old path.
bool isSameDevice(const TPortInfo& lost, const TPortInfo& candidate)
{
    if (!lost.serialNumber.isEmpty())
        return candidate.serialNumber == lost.serialNumber && sameModel(candidate, lost);
    if (hasUsbPlace(lost))
        return candidate.serialNumber.isEmpty() && candidate.usbPath == lost.usbPath &&
               sameModel(candidate, lost);
    // The candidate must also lack a serial and a USB place, and a /dev/pts name never matches.
    return candidate.name == lost.name && candidate.serialNumber.isEmpty() && !hasUsbPlace(candidate) &&
           !isNumberedTerminal(lost.name);
}

} // namespace

TReturnCheck CheckReturningPort(const TPortInfo& lost, const TPortInfo& candidate)
{
    if (isSameDevice(lost, candidate))
        return {true, {}};
    // Another name that is not the same device is no event, so there is no refusal to log.
    if (candidate.name != lost.name)
        return {};
    if (isNumberedTerminal(lost.name) && candidate.serialNumber.isEmpty() && !hasUsbPlace(candidate))
        return {false, QCoreApplication::translate(
                           "PortIdentity", "Port %1 is back, but as a new pseudo-terminal, which may be "
                                           "any program's: not opened")
                           .arg(candidate.name)};
    return {false,
            QCoreApplication::translate("PortIdentity", "Port %1 is back, but it is %2, not %3: not opened")
                .arg(candidate.name, describeDevice(candidate), describeDevice(lost))};
}
