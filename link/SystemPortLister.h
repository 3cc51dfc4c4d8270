#pragma once
// The tool's port list: the system's serial ports, followed by ports the user named on the command
// line (virtual or remote ports the system does not list).

#include "link/PortLister.h"

#include <QStringList>

#include <memory>

class TSystemPortLister : public TPortLister
{
public:
    // On the platform's own lister.
    explicit TSystemPortLister(QStringList extraPorts = {});
    TSystemPortLister(std::unique_ptr<TPortLister> system, QStringList extraPorts);

    QList<TPortInfo> ports() override;
    bool watchesChanges() const override { return m_system->watchesChanges(); }

private:
    std::unique_ptr<TPortLister> m_system;
    QList<TPortInfo> m_extraPorts;
};
