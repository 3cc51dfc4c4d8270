#include "link/PlatformPorts.h"

#include "link/QtSerialPort.h"
#include "link/posix/SysfsPortLister.h"

std::unique_ptr<TSerialPort> CreateLocalSerialPort()
{
    return std::make_unique<TQtSerialPort>();
}

// Reading sysfs costs microseconds where QSerialPortInfo walks the whole device tree.
std::unique_ptr<TPortLister> CreatePlatformPortLister()
{
    return std::make_unique<TSysfsPortLister>();
}
