#include "link/SystemPortLister.h"

#include "link/QtPortLister.h"
#include "link/SysfsPortLister.h"

TSystemPortLister::TSystemPortLister(QStringList extraPorts)
    : TSystemPortLister(createPlatformLister(), std::move(extraPorts))
{
}

TSystemPortLister::TSystemPortLister(std::unique_ptr<TPortLister> system, QStringList extraPorts)
    : m_system(std::move(system))
{
    for (const QString& name : extraPorts) {
        if (!name.isEmpty())
            m_extraPorts.append(TPortInfo{name, {}, {}, {}});
    }
}

std::unique_ptr<TPortLister> TSystemPortLister::createPlatformLister()
{
#ifdef Q_OS_LINUX
    return std::make_unique<TSysfsPortLister>();
#else
    return std::make_unique<TQtPortLister>();
#endif
}

QList<TPortInfo> TSystemPortLister::ports()
{
    QList<TPortInfo> ports = m_system->ports();
    ports.append(m_extraPorts);
    return ports;
}
