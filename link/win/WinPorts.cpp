/*
 * Hands out the Windows serial port and Windows port lister as this platform's implementations.
 */
#include "link/PlatformPorts.h"

#include "link/win/WinPortLister.h"
#include "link/win/WinSerialPort.h"

std::unique_ptr<TSerialPort> CreateLocalSerialPort()
{
    return std::make_unique<TWinSerialPort>();
}

std::unique_ptr<TPortLister> CreatePlatformPortLister()
{
    return std::make_unique<TWinPortLister>();
}
