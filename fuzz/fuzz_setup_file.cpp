// The setup-file reader on any bytes: an error or a setup, never both and never neither; a setup it
// accepts writes out and reads back equal, and writing that again gives the same file.

#include "FuzzSupport.h"
#include "decoder/SetupFile.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TSetupReadResult read = ReadSetup(bytes, QStringLiteral("fuzz.json"));
    FUZZ_CHECK(read.Setup.has_value() == read.Error.isEmpty(), "an error or a setup");
    if (!read.Setup)
        return 0;

    const QDateTime saved(QDate(2026, 12, 12), QTime(14, 3), Qt::UTC);
    const QByteArray written = WriteSetup(*read.Setup, saved);
    const TSetupReadResult again = ReadSetup(written, QStringLiteral("written.json"));
    FUZZ_CHECK(again.Setup.has_value(), "a written setup reads back");
    FUZZ_CHECK(*again.Setup == *read.Setup, "a written setup reads back equal");
    FUZZ_CHECK(WriteSetup(*again.Setup, saved) == written, "writing it again gives the same file");
    return 0;
}
