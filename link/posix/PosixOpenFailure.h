#pragma once
// The causes a POSIX system shows of a port that did not open, as functions of what was read from
// it (the device's mode and owners, the lock files), so every case can be checked without root.

#include "link/OpenFailure.h"

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <optional>

// The device as the system showed it, and the user's place in its group.
struct TDeviceAccess
{
    mode_t mode = 0;
    gid_t group = 0;
    QString ownerName;
    QString groupName;
    // The user is in the group by the system's group database; and in the groups of this login.
    bool inGroupDatabase = false;
    bool inLoginGroups = false;
};

QString ExplainAccessDenied(const QString& portName, const TDeviceAccess& device);

// A lock file of a port (LCK..ttyUSB0) and the process it names.
struct TPortLock
{
    QString path;
    qint64 pid = 0;
    bool alive = false;
    // This user may delete the file.
    bool removable = false;
};

// Where programs put their lock files, the usual places first.
QStringList DefaultLockDirs();

// The port's lock file in lockDirs: one whose process is alive, else one whose process has ended or
// that names none (empty or damaged); nullopt when there is none.
std::optional<TPortLock> FindPortLock(const QString& portName, const QStringList& lockDirs);

QString ExplainBusy(const QString& portName, const QStringList& lockDirs, TOpenWording wording);
