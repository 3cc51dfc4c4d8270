#pragma once
// What the system can tell about a port that did not open, one implementation per platform
// (link/posix/, link/win/, link/generic/), chosen by the build. ExplainOpenFailure (link/OpenFailure.h) puts
// these together; nothing else calls them.

#include "link/OpenFailure.h"

#include <QString>

#include <optional>

// The cause the device itself shows (gone, or closed to this user), where the port's own error
// cannot tell them apart from a port held by another program; nullopt where it shows none.
std::optional<TOpenFailure> DeviceOpenFailure(const QString& portName);

// The plain-words cause and remedy of an AccessDenied and of a Busy failure, in the words of the
// window or of the command line.
QString ExplainAccessDenied(const QString& portName);
QString ExplainBusy(const QString& portName, TOpenWording wording);
