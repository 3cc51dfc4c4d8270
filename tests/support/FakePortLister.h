#pragma once

#include "link/PortLister.h"

#include <QHash>
#include <QStringList>

// Hands out the port names a test sets, with the details a test gives some of them, and counts
// the scans.
class FakePortLister : public TPortLister
{
public:
    QList<TPortInfo> ports() override;

    QStringList names;
    // Product, maker and serial number by port name.
    QHash<QString, TPortInfo> details;
    int calls = 0;
};
