#include "decoder/SetupFileIo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <io.h>

namespace {

QString systemError(int code = errno)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The system's reason when the bytes cannot all be written to fd, empty when they were. Written
// here rather than through QFileDevice, whose error after a short write has lost the reason.
QString writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const int count = ::_write(fd, bytes.constData() + done, unsigned(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return systemError(count < 0 ? errno : ENOSPC);
        done += count;
    }
    return {};
}

} // namespace

// A named pipe here is read like a file: its writer is there before the tool is started.
TFileBytes ReadFileBytes(const QString& path, qint64 maxSize, const std::function<bool()>&)
{
    TFileBytes result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = file.errorString();
        return result;
    }
    result.Bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        result.Error = file.errorString();
    return result;
}

QString OtherKindOfFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? QCoreApplication::translate("SetupFile", "a folder")
                        : QCoreApplication::translate("SetupFile", "a special file");
}

QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // commit() may report success after its own flush failed (a full disk), so the text is written
    // and synced here, each step checked, and the old file kept unless the new one is on the disk.
    QString error = writeAll(file.handle(), bytes);
    if (error.isEmpty() && ::_commit(file.handle()) != 0)
        error = systemError();
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}
