#include "link/posix/SysfsPortLister.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>

#include <algorithm>

namespace {

// From the tty's device up to the USB device that carries product and maker: interface, then
// device; a hub in between adds none.
constexpr int MaxUsbLevels = 4;
// Large enough for any sysfs attribute of interest; they are one short line.
constexpr qint64 MaxAttributeSize = 256;

QString readAttribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(MaxAttributeSize)).trimmed();
}

struct TFoundPort
{
    QString sortKey;
    TPortInfo info;
};

} // namespace

TSysfsPortLister::TSysfsPortLister(QString classDir, QString deviceDir)
    : m_classDir(std::move(classDir)), m_deviceDir(std::move(deviceDir)),
      m_classPath(QFile::encodeName(m_classDir)), m_watch(m_deviceDir)
{
    connect(&m_watch, &TDeviceFolderWatch::added, this, &TSysfsPortLister::deviceAdded);
    connect(&m_watch, &TDeviceFolderWatch::removed, this, &TSysfsPortLister::deviceRemoved);
    connect(&m_watch, &TDeviceFolderWatch::overflowed, this, [this] {
        m_removedNodes.clear();
        rescan();
    });
}

// Only tty devices count: the folder sees many other nodes come and go.
void TSysfsPortLister::deviceAdded(const QString& name)
{
    const bool wasRemoved = m_removedNodes.remove(name);
    if (wasRemoved || QFileInfo::exists(m_classDir + QLatin1Char('/') + name))
        rescan();
}

void TSysfsPortLister::deviceRemoved(const QString& name)
{
    const QString device = m_deviceDir + QLatin1Char('/') + name;
    const bool listed = std::any_of(m_ports.cbegin(), m_ports.cend(),
                                    [&](const TPortInfo& port) { return port.name == device; });
    if (!listed)
        return;
    m_removedNodes.insert(name);
    rescan();
}

void TSysfsPortLister::rescan()
{
    m_read = false;
    emit changed();
}

QList<TPortInfo> TSysfsPortLister::ports()
{
    std::vector<TEntry> entries;
    if (!readEntries(entries))
        entries.clear();
    if (!m_read || entries != m_entries) {
        m_ports = readPorts(entries);
        m_entries = std::move(entries);
        m_read = true;
        ++m_detailReadings;
    }
    return m_ports;
}

bool TSysfsPortLister::readEntries(std::vector<TEntry>& entries) const
{
    DIR* dir = ::opendir(m_classPath.constData());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        entries.push_back({entry->d_name, entry->d_ino});
    }
    ::closedir(dir);
    // The directory's order is no promise; the comparison with the last scan must not depend on it.
    std::sort(entries.begin(), entries.end(),
              [](const TEntry& a, const TEntry& b) { return a.name < b.name; });
    return true;
}

QList<TPortInfo> TSysfsPortLister::readPorts(const std::vector<TEntry>& entries) const
{
    std::vector<TFoundPort> found;
    for (const TEntry& entry : entries) {
        const QString name = QFile::decodeName(entry.name.c_str());
        if (m_removedNodes.contains(name))
            continue;
        const QString base = m_classDir + QLatin1Char('/') + name;
        // Consoles, virtual terminals and the pseudo-terminal multiplexer have no device behind them.
        const QFileInfo device(base + QStringLiteral("/device"));
        if (!device.exists())
            continue;
        // Serial ports the kernel reserves without a UART behind them (most ttyS) have type 0.
        const QString type = readAttribute(base + QStringLiteral("/type"));
        if (!type.isEmpty() && type.toInt() == 0)
            continue;

        TFoundPort port;
        port.info.name = m_deviceDir + QLatin1Char('/') + name;
        // The device tree's order: ports of one adapter or bus stay together, as the system's own
        // device listing shows them.
        port.sortKey = QFileInfo(base).canonicalFilePath();
        QDir dir(device.canonicalFilePath());
        bool usb = false;
        for (int level = 0; level < MaxUsbLevels && !usb; ++level) {
            usb = dir.exists(QStringLiteral("idVendor"));
            if (usb) {
                port.info.product = readAttribute(dir.filePath(QStringLiteral("product")));
                port.info.manufacturer = readAttribute(dir.filePath(QStringLiteral("manufacturer")));
                port.info.serialNumber = readAttribute(dir.filePath(QStringLiteral("serial")));
                port.info.vendorId = readAttribute(dir.filePath(QStringLiteral("idVendor")));
                port.info.productId = readAttribute(dir.filePath(QStringLiteral("idProduct")));
                port.info.usbPath = dir.dirName();
                break;
            }
            if (!dir.cdUp())
                break;
        }
        // A ttyS without a USB device above it is a UART of the machine (or of a card in it).
        port.info.builtIn = !usb && name.startsWith(QLatin1String("ttyS"));
        found.push_back(std::move(port));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TFoundPort& a, const TFoundPort& b) { return a.sortKey < b.sortKey; });
    QList<TPortInfo> ports;
    for (TFoundPort& port : found)
        ports.append(std::move(port.info));
    return ports;
}
