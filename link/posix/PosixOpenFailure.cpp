#include "link/posix/PosixOpenFailure.h"

#include "link/OpenFailureCauses.h"

#include <QCoreApplication>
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
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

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

QString ExplainAccessDenied(const QString& portName, const TDeviceAccess& device)
{
    const bool groupMayUse = (device.mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (!groupMayUse || device.group == 0)
        return QCoreApplication::translate(
                   "OpenFailure",
                   "Permission denied: only %1 may open %2. Ask the computer's administrator to "
                   "give the serial ports to a group you can join.")
            .arg(device.ownerName, portName);
    if (device.inGroupDatabase && !device.inLoginGroups)
        return QCoreApplication::translate(
                   "OpenFailure",
                   "Permission denied: your user joined the group %1, which may open %2, after "
                   "this login began. Log out and in again (or restart the computer): the new "
                   "group counts from the next login.")
            .arg(device.groupName, portName);
    return QCoreApplication::translate(
               "OpenFailure",
               "Permission denied: only members of the group %1 may open %2. Join the group with "
               "the command below, then log out and in again (a new group counts from the next "
               "login):\nsudo usermod -aG %1 $USER")
        .arg(device.groupName, portName);
}

QString ExplainAccessDenied(const QString& portName)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(portName).constData(), &info) != 0)
        return QCoreApplication::translate("OpenFailure", "Permission denied: your user may not open %1.")
            .arg(portName);
    const passwd* owner = ::getpwuid(info.st_uid);
    TDeviceAccess device;
    device.mode = info.st_mode;
    device.group = info.st_gid;
    device.ownerName = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid);
    device.groupName = groupName(info.st_gid);
    device.inGroupDatabase = memberInDatabase(info.st_gid);
    device.inLoginGroups = inCurrentGroups(info.st_gid);
    return ExplainAccessDenied(portName, device);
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

// The process a lock file names: text "  1234" (UUCP), text with the program's name on the next lines
// (Qt), or the number as four binary bytes (old Kermit); 0 when it names none.
qint64 lockPid(const QByteArray& content)
{
    bool ok = false;
    const qint64 pid = content.split('\n').value(0).trimmed().toLongLong(&ok);
    if (ok)
        return std::max<qint64>(pid, 0);
    if (content.size() != int(sizeof(qint32)))
        return 0;
    qint32 binary = 0;
    std::memcpy(&binary, content.constData(), sizeof binary);
    return std::max<qint64>(binary, 0);
}

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Deleting a file takes a writable folder, and in a folder with the sticky bit (as /run/lock has)
// owning the file or the folder.
bool mayRemove(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).path());
    struct stat dirInfo
    {
    };
    struct stat fileInfo
    {
    };
    if (::stat(dir.constData(), &dirInfo) != 0 ||
        ::stat(QFile::encodeName(path).constData(), &fileInfo) != 0 ||
        ::access(dir.constData(), W_OK | X_OK) != 0)
        return false;
    const uid_t user = ::geteuid();
    return !(dirInfo.st_mode & S_ISVTX) || user == 0 || fileInfo.st_uid == user || dirInfo.st_uid == user;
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

// True when this user can open the device now: it is held neither for exclusive use nor by a
// lock file, so what failed was the port's own lock.
bool opensNow(const QString& portName)
{
    const int fd =
        ::open(QFile::encodeName(portName).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

QStringList DefaultLockDirs()
{
    return {QStringLiteral("/run/lock"), QStringLiteral("/var/lock"), QStringLiteral("/var/spool/lock"),
            QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp")};
}

std::optional<TPortLock> FindPortLock(const QString& portName, const QStringList& lockDirs)
{
    // The device's name below /dev with '/' as '_' (LCK..ttyUSB0, LCK..pts_3), as serial libraries
    // name it; a path elsewhere whole.
    QString device = portName;
    if (device.startsWith(QLatin1String("/dev/")))
        device = device.mid(int(qstrlen("/dev/")));
    const QString lockName = QStringLiteral("LCK..") + device.replace(QLatin1Char('/'), QLatin1Char('_'));
    std::optional<TPortLock> ended;
    for (const QString& dir : lockDirs) {
        QFile file(QDir(dir).filePath(lockName));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        TPortLock lock{file.fileName(), lockPid(file.read(MaxLockFileSize)), false, false};
        lock.alive = processAlive(lock.pid);
        if (lock.alive)
            return lock;
        if (!ended) {
            lock.removable = mayRemove(lock.path);
            ended = lock;
        }
    }
    return ended;
}

QString ExplainBusy(const QString& portName, const QStringList& lockDirs, TOpenWording wording)
{
    const bool window = wording == TOpenWording::Window;
    const std::optional<TPortLock> lock = FindPortLock(portName, lockDirs);
    const QString sudo = lock && !lock->removable ? QStringLiteral("sudo ") : QString();
    // A lock file nobody alive holds is what keeps the port closed: a program that has the device
    // open (a pseudo-terminal's emulator, say) is no culprit.
    if (lock && !lock->alive && lock->pid > 0)
        return (window ? QCoreApplication::translate(
                             "OpenFailure",
                             "%1 is marked as in use by the lock file %2, but the program that made "
                             "it (process %3) has ended. Remove the lock file with the command "
                             "below, then choose the port again:\n%4rm %2")
                       : QCoreApplication::translate(
                             "OpenFailure",
                             "%1 is marked as in use by the lock file %2, but the program that made "
                             "it (process %3) has ended. Remove the lock file with the command "
                             "below, then run the command again:\n%4rm %2"))
            .arg(portName, lock->path, QString::number(lock->pid), sudo);
    if (lock && !lock->alive)
        return QCoreApplication::translate(
                   "OpenFailure",
                   "%1 is marked as in use by the lock file %2, which names no program (it is "
                   "empty or damaged, as a program stopped while writing it leaves it). Remove "
                   "the lock file with the command below, then %3:\n%4rm %2")
            .arg(portName, lock->path, RetryStep(wording), sudo);
    // Nothing holds the port, yet it could not be locked: the lock file was never written.
    if (!lock && opensNow(portName))
        return QCoreApplication::translate(
                   "OpenFailure",
                   "%1 could not be locked, and no lock file or program holds it now: its lock "
                   "file could not be written (a full disk or a file-size limit stops it), or its "
                   "holder has just let go. Make room if need be, then %2.")
            .arg(portName, RetryStep(wording));
    const qint64 holder = lock ? lock->pid : openedBy(portName);
    const QString program = holder > 0 ? programName(holder) : QString();
    const QString who =
        program.isEmpty() ? QCoreApplication::translate("OpenFailure",
                                                        "another program (a terminal program, a modem or GPS "
                                                        "service, or another copy of this tool)")
                          : QCoreApplication::translate("OpenFailure", "another program: %1 (process %2)")
                                .arg(program)
                                .arg(holder);
    return (window
                ? QCoreApplication::translate(
                      "OpenFailure", "%1 is in use by %2. Close that program, then choose the port again.")
                : QCoreApplication::translate(
                      "OpenFailure", "%1 is in use by %2. Close that program, then run the command again."))
        .arg(portName, who);
}

QString ExplainBusy(const QString& portName, TOpenWording wording)
{
    return ExplainBusy(portName, DefaultLockDirs(), wording);
}
