/*
 * Appends fixed entries, built once from the given names, after the platform lister's ports on
 * each call, and forwards that lister's change signal as its own.
 */
#include "link/SystemPortLister.h"

#include "link/PlatformPorts.h"

TSystemPortLister::TSystemPortLister(QStringList extraPorts)
    : TSystemPortLister(CreatePlatformPortLister(), std::move(extraPorts))
{
}

TSystemPortLister::TSystemPortLister(std::unique_ptr<TPortLister> system, QStringList extraPorts)
    : m_system(std::move(system))
{
    connect(m_system.get(), &TPortLister::changed, this, &TPortLister::changed);
    for (const QString& name : extraPorts) {
        // Empty names are skipped; duplicates are kept as given.
        if (!name.isEmpty())
            m_extraPorts.append(TPortInfo{name, {}, {}, {}});
    }
}

QList<TPortInfo> TSystemPortLister::ports()
{
    QList<TPortInfo> ports = m_system->ports();
    ports.append(m_extraPorts);
    return ports;
}
