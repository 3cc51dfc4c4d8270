// What a line of the window's message log costs: fills the log of a shown main window with LINES lines
// (default 100000) of the texts garbled frames most often produce, and prints the growth of the heap and
// of the resident set per line, beside the same texts held in a plain string list.
//
//   tolvane-logcost [LINES]

#include "decoder/MessageCatalogue.h"
#include "link/DeviceLink.h"
#include "main_window/MainForm.h"
#include "main_window/WindowCatalogue.h"

#include <QApplication>
#include <QFile>

#include <malloc.h>

#include <cstdio>

namespace {

constexpr int DefaultLines = 100000;

// Resident set size of this process in bytes.
long long residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

long long heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and not counted in uordblks.
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

QString lineText(int index)
{
    using namespace Catalogue;
    // Garbled frames decode mostly as limit and radio replies.
    switch (index % 3) {
    case 0:
        return QString::fromLatin1(Texts::RadioReceived);
    case 1:
        return QString::fromLatin1(Texts::LimitReceivedPrefix) +
               QString::fromLatin1(BandNames[index % BandNames.size()]) +
               QString::fromLatin1(Texts::LimitReceivedSuffix);
    default:
        return QString::fromLatin1(Texts::LimitWritten);
    }
}

struct Growth
{
    long long heap;
    long long resident;
};

template <typename Fill> Growth measure(Fill fill)
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    const long long heap = heapBytes();
    const long long resident = residentBytes();
    fill();
    QCoreApplication::processEvents();
    // Memory freed while filling but kept by the allocator is not what the lines cost.
    malloc_trim(0);
    return {heapBytes() - heap, residentBytes() - resident};
}

void print(const char* what, const Growth& growth, int lines)
{
    std::printf("%-28s heap %8.1f MB  %6.0f B/line   resident %8.1f MB  %6.0f B/line\n", what,
                growth.heap / 1e6, double(growth.heap) / lines, growth.resident / 1e6,
                double(growth.resident) / lines);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : DefaultLines;
    if (lines <= 0) {
        std::fprintf(stderr, "usage: tolvane-logcost [LINES]\n");
        return 2;
    }

    TfmMain window(TComm::createDefault());
    window.show();

    QStringList plain;
    const Growth text = measure([&] {
        for (int i = 0; i < lines; ++i)
            plain.append(lineText(i));
    });
    const Growth log = measure([&] {
        for (int i = 0; i < lines; ++i)
            window.LogMessage(lineText(i));
    });

    std::printf("%d log lines\n", lines);
    print("the texts in a string list", text, lines);
    print("the window's message log", log, lines);
    return 0;
}
