#pragma once
// The decoder's setup as a JSON file a person can read, edit and mail:
//
//     {"format": "tolvane-decoder-setup", "version": 1, "saved": "2026-12-12T14:03:00Z", "firmware": "1.07",
//      "radio": {"number": "Radio 1", "type": "Icom", "rate": 19200, "civ": "94", "polling": true,
//                "timeout": false, "aux": "Kenwood (FA)", "switch": 3, "target": "Feno-4"},
//      "antennas": {"160M": 1, "80M": 1, ...}, "limits_khz": {"160M": 2000, ...}}
//
// Each of "radio", "antennas" and "limits_khz" may be left out; "radio" and "antennas" are whole
// (the decoder takes them in one write each), "limits_khz" may name any of the bands. "civ" may be
// left out when the type is not "Icom". Every value is checked before anything uses the file.

#include "decoder/DecoderSetup.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace SetupFile {
constexpr const char* FormatName = "tolvane-decoder-setup";
constexpr int Version = 1;
// Far above any real file; a bigger one is not a setup file.
constexpr qint64 MaxFileSize = 1024 * 1024;
} // namespace SetupFile

struct TSetupReadResult
{
    std::optional<TDecoderSetup> Setup;
    // Set when Setup is empty: names the file, the key and what it allows.
    QString Error;
    // Set when the caller asked to stop while the file was still being read (a pipe with no writer).
    bool Interrupted = false;
};

// Reads a file's contents; fileName only names the file in error texts.
TSetupReadResult ReadSetup(const QByteArray& bytes, const QString& fileName);
// Reads a file, a pipe or a process substitution; while it waits for data it asks interrupted
// whether to stop. Without interrupted only a regular file is read: a pipe whose writer never comes
// would hold the caller for good.
TSetupReadResult LoadSetupFile(const QString& path, const std::function<bool()>& interrupted = {});

QByteArray WriteSetup(const TDecoderSetup& setup, const QDateTime& saved);
// Replaces the file as a whole once the new text is on the disk, or leaves the old one byte for byte
// in place; the new file keeps the old one's owner, group and mode where the user may set them. A
// target that is not a regular file (a device, a pipe, a folder), or that has other names (hard
// links), is refused; a link to a file is followed, unless it is another user's link in a shared
// folder such as /tmp. Returns an error text naming the file and the reason, empty on success.
QString SaveSetupFile(const QString& path, const TDecoderSetup& setup,
                      const QDateTime& saved = QDateTime::currentDateTimeUtc());

struct TSetupDifference
{
    QString Setting; // "Radio type", "Antenna 20M", "Limit 40M (kHz)"
    QString Decoder;
    QString File;

    bool operator==(const TSetupDifference& other) const = default;
};

// The settings the file holds whose values differ from the decoder's, in page order. The CI-V
// address counts only when either side is an Icom setup.
QList<TSetupDifference> CompareSetups(const TDecoderSetup& decoder, const TDecoderSetup& file);

// True when the decoder, as read, already holds every setting the file holds: a restore would
// write nothing new, so it writes nothing unless asked to.
bool DecoderHoldsSetup(const TDecoderSetup& decoder, const TDecoderSetup& file);
