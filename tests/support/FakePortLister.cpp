/*
 * Each scan counts itself and lists the set names in order, each with its given details, or
 * default ones if none were given.
 */
#include "support/FakePortLister.h"

QList<TPortInfo> FakePortLister::ports()
{
    ++calls;
    QList<TPortInfo> ports;
    for (const QString& name : names) {
        TPortInfo port = details.value(name);
        port.name = name;
        ports.append(port);
    }
    return ports;
}
