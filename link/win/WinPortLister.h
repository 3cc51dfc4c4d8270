#pragma once
// The serial ports Windows lists in HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM, in the map's
// order, with what SetupAPI knows of each device (product, maker, USB serial number). The map is
// cheap to read on every scan; SetupAPI is asked again only when the set of names changes.

#include "link/PortLister.h"

#include <QHash>
#include <QStringList>

class TWinPortLister : public TPortLister
{
public:
    QList<TPortInfo> ports() override;

    // The port names in the map, in its order.
    static QStringList mappedNames();
    // What SetupAPI knows of the present ports, by port name.
    static QHash<QString, TPortInfo> deviceDetails();

private:
    QStringList m_names;
    QHash<QString, TPortInfo> m_details;
};
