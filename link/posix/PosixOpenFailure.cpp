#include "link/OpenFailureCauses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

// Where programs put their UUCP-style lock files (LCK..ttyUSB0), first the usual ones.
constexpr std::array LockDirs = {"/run/lock", "/var/lock", "/var/spool/lock", "/var/spool/uucp", "/tmp"};
constexpr qint64 MaxLockFileSize = 128;

QString groupName(gid_t gid)
{
    const group* entry = ::getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

bool inCurrentGroups(gid_t gid)
{
    if (::getegid() == gid)
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::max(count, 0));
    if (count <= 0 || ::getgroups(count, groups.data()) != count)
        return false;
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// The user's groups as the system's group database lists them now; a login started earlier does
// not have the ones added since.
bool memberInDatabase(gid_t gid)
{
    const passwd* user = ::getpwuid(::geteuid());
    if (!user)
        return false;
    int count = 64;
    std::vector<gid_t> groups(count);
    if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(count);
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(count);
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

} // namespace

// The serial port reports a refused open, a port held by another program and a lock file of another
// program all as a permission error; the device itself tells them apart.
std::optional<TOpenFailure> DeviceOpenFailure(const QString& portName)
{
    const QByteArray path = QFile::encodeName(portName);
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return TOpenFailure::NotPresent;
    if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return TOpenFailure::AccessDenied;
    return std::nullopt;
}

QString ExplainAccessDenied(const QString& portName)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(portName).constData(), &info) != 0)
        return QStringLiteral("Permission denied: your user may not open %1.").arg(portName);
    const bool groupMayUse = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (!groupMayUse || info.st_gid == 0) {
        const passwd* owner = ::getpwuid(info.st_uid);
        const QString ownerName =
            owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid);
        return QStringLiteral("Permission denied: only %1 may open %2. Ask the computer's administrator to "
                              "give the serial ports to a group you can join.")
            .arg(ownerName, portName);
    }
    const QString group = groupName(info.st_gid);
    if (memberInDatabase(info.st_gid) && !inCurrentGroups(info.st_gid))
        return QStringLiteral("Permission denied: your user joined the group %1, which may open %2, after "
                              "this login began. Log out and in again (or restart the computer): the new "
                              "group counts from the next login.")
            .arg(group, portName);
    return QStringLiteral("Permission denied: only members of the group %1 may open %2. Join the group with "
                          "the command below, then log out and in again (a new group counts from the next "
                          "login):\nsudo usermod -aG %1 $USER")
        .arg(group, portName);
}

namespace {

// The program's file name from its command line, which anyone may read; the shorter process name
// (cut at 15 characters) where that is empty.
QString programName(qint64 pid)
{
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (commandLine.open(QIODevice::ReadOnly)) {
        const QByteArray program = commandLine.readAll().split('\0').value(0);
        if (!program.isEmpty())
            return QFileInfo(QString::fromLocal8Bit(program)).fileName();
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// The process named in a lock file of the port, if one is alive: text "  1234" (UUCP), text with
// the program's name on the next lines (Qt), or the number as four binary bytes (old Kermit).
qint64 lockHolder(const QString& portName)
{
    // The device's name below /dev with '/' as '_' (LCK..ttyUSB0, LCK..pts_3), as serial libraries
    // name it; a path elsewhere whole.
    QString device = portName;
    if (device.startsWith(QLatin1String("/dev/")))
        device = device.mid(int(qstrlen("/dev/")));
    const QString lockName = QStringLiteral("LCK..") + device.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char* dir : LockDirs) {
        QFile file(QDir(QString::fromLatin1(dir)).filePath(lockName));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.read(MaxLockFileSize);
        bool ok = false;
        qint64 pid = content.split('\n').value(0).trimmed().toLongLong(&ok);
        if (!ok && content.size() == int(sizeof(qint32))) {
            qint32 binary = 0;
            std::memcpy(&binary, content.constData(), sizeof binary);
            pid = binary;
            ok = true;
        }
        if (ok && pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            return pid;
    }
    return 0;
}

// A process that has the device open, among those we may look at (the user's own).
qint64 openedBy(const QString& portName)
{
    const QString device = QFileInfo(portName).canonicalFilePath();
    if (device.isEmpty())
        return 0;
    const qint64 self = ::getpid();
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        bool numeric = false;
        const qint64 pid = process.toLongLong(&numeric);
        if (!numeric || pid == self)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        const QStringList entries = fds.entryList(QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : entries) {
            if (QFile::symLinkTarget(fds.filePath(fd)) == device)
                return pid;
        }
    }
    return 0;
}

} // namespace

QString ExplainBusy(const QString& portName)
{
    qint64 holder = lockHolder(portName);
    if (holder == 0)
        holder = openedBy(portName);
    const QString program = holder > 0 ? programName(holder) : QString();
    const QString who = program.isEmpty()
                            ? QStringLiteral("another program (a terminal program, a modem or GPS "
                                             "service, or another copy of this tool)")
                            : QStringLiteral("another program: %1 (process %2)").arg(program).arg(holder);
    return QStringLiteral("%1 is in use by %2. Close that program, then choose the port again.")
        .arg(portName, who);
}
