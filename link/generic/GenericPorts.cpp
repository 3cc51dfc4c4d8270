/*
 * Both factories hand back new, caller-owned Qt-based objects: the serial port and the port
 * lister.
 */
#include "link/PlatformPorts.h"

#include "link/QtPortLister.h"
#include "link/QtSerialPort.h"

std::unique_ptr<TSerialPort> CreateLocalSerialPort()
{
    return std::make_unique<TQtSerialPort>();
}

std::unique_ptr<TPortLister> CreatePlatformPortLister()
{
    return std::make_unique<TQtPortLister>();
}
