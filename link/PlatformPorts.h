#pragma once
// The local serial port and the system's port list of the platform the tool is built for. One
// implementation per platform (link/posix/, link/win/, link/generic/), chosen by the build: nothing above this
// file names a concrete port.

#include "link/PortLister.h"
#include "link/SerialPort.h"

#include <memory>

// A serial port on a local device (/dev/ttyUSB0, COM3).
std::unique_ptr<TSerialPort> CreateLocalSerialPort();

// The platform's cheapest complete lister.
std::unique_ptr<TPortLister> CreatePlatformPortLister();
