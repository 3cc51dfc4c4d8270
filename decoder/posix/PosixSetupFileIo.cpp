#include "decoder/SetupFileIo.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Short enough that Ctrl+C ends the wait at once even when it comes just before a poll.
constexpr int ReadPollMs = 250;
// As many links as the system follows in one path before it gives up.
constexpr int MaxLinkHops = 40;
constexpr mode_t PermissionBits = 07777;
constexpr mode_t NewFileMode = 0666;

QString systemError(int code = errno)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString userName(uid_t uid)
{
    const passwd* entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name)
                 : QCoreApplication::translate("SetupFile", "user %1").arg(uid);
}

// The file a save ends up replacing, with what it was like; or why it may not be.
struct TTarget
{
    QByteArray Path;
    std::optional<struct stat> Existing;
    QString Error;
};

// Follows the links of path one at a time, as the system would. A link in a shared folder (sticky
// and writable by all, as /tmp) that belongs neither to this user nor to the folder's owner is not
// followed: another user could point it at any file of ours. The system refuses such links itself
// (protected_symlinks), but never sees them here, since the new file is renamed at the target.
TTarget resolve(const QByteArray& path)
{
    QByteArray current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat entry
        {
        };
        if (::lstat(current.constData(), &entry) != 0) {
            if (errno == ENOENT)
                return {current, std::nullopt, {}};
            return {{}, std::nullopt, systemError()};
        }
        if (!S_ISLNK(entry.st_mode))
            return {current, entry, {}};
        const QByteArray folder = folderOf(current);
        struct stat folderEntry
        {
        };
        if (::stat(folder.constData(), &folderEntry) == 0 && (folderEntry.st_mode & S_ISVTX) &&
            (folderEntry.st_mode & S_IWOTH) && entry.st_uid != folderEntry.st_uid &&
            entry.st_uid != ::geteuid())
            return {{},
                    std::nullopt,
                    QCoreApplication::translate(
                        "SetupFile", "the link %1 belongs to %2 and lies in the shared folder %3; a link "
                                     "there is followed only when it belongs to you or to the folder's owner")
                        .arg(QFile::decodeName(current), userName(entry.st_uid), QFile::decodeName(folder))};
        char target[PATH_MAX];
        const ssize_t size = ::readlink(current.constData(), target, sizeof target);
        if (size < 0)
            return {{}, std::nullopt, systemError()};
        current = target[0] == '/' ? QByteArray(target, size) : folder + '/' + QByteArray(target, size);
    }
    return {{}, std::nullopt, systemError(ELOOP)};
}

// The system's reason when the bytes cannot all be written to fd, empty when they were. Written
// here rather than through QFileDevice, whose error after a short write has lost the reason.
QString writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return systemError(count < 0 ? errno : ENOSPC);
        done += count;
    }
    return {};
}

// The replacement keeps the old file's owner, group and mode: root saving over a user's backup
// must not leave it unreadable to that user. Owner and group are kept where this user may set
// them (root: always; others: a group they belong to), otherwise the new file is theirs.
void keepOwnerAndMode(int fd, const std::optional<struct stat>& existing)
{
    if (!existing) {
        // A new file gets what the user's file mask allows, as any program's new file does.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, NewFileMode & ~mask);
        return;
    }
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0 &&
        ::fchown(fd, uid_t(-1), existing->st_gid) != 0) {
        // This user may set neither: the new file is theirs, as any file they make.
    }
    ::fchmod(fd, existing->st_mode & PermissionBits);
}

// Makes the rename last; where the system cannot sync a folder the rename still happened.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// A pipe may have no writer yet, and a blocking open or read of it could not be interrupted: the
// file is opened without blocking and read as its data comes, asking between polls whether to stop.
TFileBytes ReadFileBytes(const QString& path, qint64 maxSize, const std::function<bool()>& interrupted)
{
    TFileBytes result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.Error = systemError();
        return result;
    }
    char buffer[16384];
    while (result.Bytes.size() <= maxSize) {
        if (interrupted && interrupted()) {
            result.Interrupted = true;
            break;
        }
        pollfd watch{fd, POLLIN, 0};
        const int ready = ::poll(&watch, 1, ReadPollMs);
        if (ready < 0 && errno != EINTR) {
            result.Error = systemError();
            break;
        }
        if (ready <= 0)
            continue;
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count > 0) {
            result.Bytes.append(buffer, count);
        } else if (errno != EAGAIN && errno != EINTR) {
            result.Error = systemError();
            break;
        }
    }
    ::close(fd);
    return result;
}

QString OtherKindOfFile(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("SetupFile", "a folder");
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("SetupFile", "a pipe (FIFO)");
    if (S_ISSOCK(status.st_mode))
        return QCoreApplication::translate("SetupFile", "a socket");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QCoreApplication::translate("SetupFile", "a device");
    return QCoreApplication::translate("SetupFile", "a special file");
}

QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    const TTarget target = resolve(QFile::encodeName(path));
    if (!target.Error.isEmpty())
        return target.Error;
    if (target.Existing) {
        if (!S_ISREG(target.Existing->st_mode))
            return QCoreApplication::translate("SetupFile", "it is not a regular file");
        // Another name of the same file would keep the old text after a rename. Writing in place
        // instead is no choice: a crash would leave every name half written, and in a shared folder
        // another user may have linked the name to a file of ours (as with the links above).
        if (target.Existing->st_nlink > 1)
            return target.Existing->st_nlink == 2
                       ? QCoreApplication::translate(
                             "SetupFile",
                             "it has another name (a hard link) that would keep the old text; save "
                             "under another name, or remove the other name first")
                       : QCoreApplication::translate(
                             "SetupFile",
                             "it has %1 other names (hard links) that would keep the old text; save "
                             "under another name, or remove the other names first")
                             .arg(target.Existing->st_nlink - 1);
        // The folder may allow a new file where the file itself is closed to this user; the file's
        // own say counts. A read-only file system shows here as such.
        if (::access(target.Path.constData(), W_OK) != 0)
            return systemError();
    }
    const QByteArray folder = folderOf(target.Path);
    QByteArray temporary = folder + "/." + nameOf(target.Path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemError();
    QString error = writeAll(fd, bytes);
    if (error.isEmpty()) {
        keepOwnerAndMode(fd, target.Existing);
        if (::fsync(fd) != 0)
            error = systemError();
    }
    if (::close(fd) != 0 && error.isEmpty())
        error = systemError();
    // rename() replaces the name itself: whatever is at the target now is not followed.
    if (error.isEmpty() && ::rename(temporary.constData(), target.Path.constData()) != 0)
        error = systemError();
    if (!error.isEmpty()) {
        ::unlink(temporary.constData());
        return error;
    }
    syncFolder(folder);
    return {};
}
