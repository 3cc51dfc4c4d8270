#pragma once
// Lists the serial ports of a Linux system from sysfs (/sys/class/tty), cheaply enough to run on
// the user-interface thread: a scan reads the one directory, and the devices' details are read only
// when its entries changed. It watches the device folder and signals changed when a tty device
// appears there or goes, so nobody needs to scan on a timer.

#include "link/PortLister.h"
#include "link/posix/DeviceFolderWatch.h"

#include <QSet>

#include <sys/types.h>

#include <string>
#include <vector>

class TSysfsPortLister : public TPortLister
{
public:
    static constexpr const char* ClassDir = "/sys/class/tty";
    static constexpr const char* DeviceDir = "/dev";

    // Tests and measurements point it at a tree of their own.
    explicit TSysfsPortLister(QString classDir = QString::fromLatin1(ClassDir),
                              QString deviceDir = QString::fromLatin1(DeviceDir));

    QList<TPortInfo> ports() override;
    bool watchesChanges() const override { return m_watch.isActive(); }

    // How often the devices' details were read; a scan that finds the same entries reads none.
    int detailReadings() const { return m_detailReadings; }

private:
    struct TEntry
    {
        std::string name;
        // A device that goes away and comes back under the same name gets a new entry, with a new
        // inode number: a pulled adapter replaced by another between two scans is noticed.
        ino_t inode = 0;
        bool operator==(const TEntry&) const = default;
    };

    bool readEntries(std::vector<TEntry>& entries) const;
    QList<TPortInfo> readPorts(const std::vector<TEntry>& entries) const;
    void deviceAdded(const QString& name);
    void deviceRemoved(const QString& name);
    void rescan();

    const QString m_classDir;
    const QString m_deviceDir;
    const QByteArray m_classPath;
    std::vector<TEntry> m_entries;
    QList<TPortInfo> m_ports;
    int m_detailReadings = 0;
    bool m_read = false;
    // Devices whose node left the device folder: the kernel may remove the node before the tty's
    // sysfs entry, and the port is gone from that moment.
    QSet<QString> m_removedNodes;
    TDeviceFolderWatch m_watch;
};
