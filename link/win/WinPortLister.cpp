#include "link/win/WinPortLister.h"

#include <windows.h>

#include <initguid.h>

#include <devguid.h>
#include <setupapi.h>

#include <array>

namespace {

constexpr const wchar_t* SerialMapKey = L"HARDWARE\\DEVICEMAP\\SERIALCOMM";
constexpr DWORD MaxValueName = 256;
constexpr DWORD MaxText = 512;

QString fromWide(const wchar_t* text, DWORD bytes)
{
    QString value = QString::fromWCharArray(text, qsizetype(bytes / sizeof(wchar_t)));
    // Registry strings may or may not carry their terminating zero.
    while (value.endsWith(QChar::Null))
        value.chop(1);
    return value;
}

QString deviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property)
{
    std::array<wchar_t, MaxText> text{};
    DWORD bytes = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr,
                                           reinterpret_cast<BYTE*>(text.data()), DWORD(sizeof text), &bytes))
        return {};
    return fromWide(text.data(), bytes);
}

QString portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device)
{
    const HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE)
        return {};
    std::array<wchar_t, MaxText> text{};
    DWORD bytes = DWORD(sizeof text);
    DWORD type = 0;
    QString name;
    if (RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes) ==
            ERROR_SUCCESS &&
        type == REG_SZ)
        name = fromWide(text.data(), bytes);
    RegCloseKey(key);
    return name;
}

QString instanceId(HDEVINFO devices, SP_DEVINFO_DATA& device)
{
    std::array<wchar_t, MaxText> id{};
    if (!SetupDiGetDeviceInstanceIdW(devices, &device, id.data(), DWORD(id.size()), nullptr))
        return {};
    return QString::fromWCharArray(id.data());
}

// The adapter's own serial number: the last part of a USB instance id (USB\VID_0403&PID_6001\A10K3X9B).
// Windows makes one up, with '&' in it, for a device that has none.
QString usbSerialNumber(const QString& instance)
{
    if (!instance.startsWith(QLatin1String("USB\\"), Qt::CaseInsensitive))
        return {};
    const QString last = instance.section(QLatin1Char('\\'), -1);
    return last.contains(QLatin1Char('&')) ? QString() : last;
}

// A port the firmware names (ACPI\PNP0501\1) is a UART of the machine, as a ttyS is on Linux; its
// driver's words ("Communications Port", "(Standard port types)") say nothing more.
TPortInfo describedPort(const QString& name, HDEVINFO devices, SP_DEVINFO_DATA& device)
{
    const QString instance = instanceId(devices, device);
    if (instance.startsWith(QLatin1String("ACPI\\"), Qt::CaseInsensitive)) {
        TPortInfo port{name, {}, {}, {}};
        port.builtIn = true;
        return port;
    }
    // The driver's description names the product ("USB Serial Port"); the friendly name adds
    // "(COM3)" to it, which the list shows anyway.
    return TPortInfo{name, deviceProperty(devices, device, SPDRP_DEVICEDESC),
                     deviceProperty(devices, device, SPDRP_MFG), usbSerialNumber(instance)};
}

} // namespace

QList<TPortInfo> TWinPortLister::ports()
{
    const QStringList names = mappedNames();
    if (names != m_names) {
        m_names = names;
        m_details = deviceDetails();
    }
    QList<TPortInfo> ports;
    for (const QString& name : names) {
        TPortInfo port = m_details.value(name);
        port.name = name;
        ports.append(port);
    }
    return ports;
}

QStringList TWinPortLister::mappedNames()
{
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, SerialMapKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        std::array<wchar_t, MaxValueName> valueName{};
        DWORD valueNameLength = DWORD(valueName.size());
        std::array<wchar_t, MaxText> data{};
        DWORD bytes = DWORD(sizeof data);
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, index, valueName.data(), &valueNameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data.data()), &bytes);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        // A value too long for a port name is no port; the next one may be.
        if (result != ERROR_SUCCESS || type != REG_SZ)
            continue;
        const QString name = fromWide(data.data(), bytes);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    RegCloseKey(key);
    return names;
}

QHash<QString, TPortInfo> TWinPortLister::deviceDetails()
{
    QHash<QString, TPortInfo> details;
    const HDEVINFO devices = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return details;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const QString name = portNameOf(devices, device);
        if (name.isEmpty())
            continue;
        details.insert(name, describedPort(name, devices, device));
    }
    SetupDiDestroyDeviceInfoList(devices);
    return details;
}
