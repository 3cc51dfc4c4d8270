#pragma once
// The system's side of setup files: reading a file or a pipe whose writer may be late, telling a
// regular file from the other kinds, and replacing a file so that it is either whole and new or
// untouched. One implementation per system (posix/, win/); decoder/SetupFile.cpp holds the rest.

#include <QByteArray>
#include <QString>

#include <functional>

struct TFileBytes
{
    QByteArray Bytes;
    // The system's reason when the file could not be read.
    QString Error;
    bool Interrupted = false;
};

// Reads at most maxSize + 1 bytes (one more tells a file that is too big). While it waits for data
// it asks interrupted, when given, whether to stop.
TFileBytes ReadFileBytes(const QString& path, qint64 maxSize, const std::function<bool()>& interrupted);

// "a device", "a pipe (FIFO)", ... for a path that exists and is not a regular file (a link is
// followed); empty for a regular file or a path that does not exist.
QString OtherKindOfFile(const QString& path);

// Puts bytes in the file at path once they are all on the disk, or leaves the old file as it was.
// Returns the reason it could not, empty on success.
QString ReplaceFile(const QString& path, const QByteArray& bytes);
