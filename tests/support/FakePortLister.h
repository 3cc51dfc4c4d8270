#pragma once

#include "link/PortLister.h"

#include <QHash>
#include <QStringList>

// Hands out the port names a test sets, with the details a test gives some of them, and counts
// the scans. A watching one tells of changes when the test emits changed.
class FakePortLister : public TPortLister
{
public:
    QList<TPortInfo> ports() override;
    bool watchesChanges() const override { return watching; }

    bool watching = false;

    QStringList names;
    // Product, maker and serial number by port name.
    QHash<QString, TPortInfo> details;
    int calls = 0;
};
