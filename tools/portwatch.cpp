// Figures of the idle port watch, for scripts/measure-idle:
//
//   tolvane-portwatch scan      CPU per scan of the tool's lister, beside QSerialPortInfo
//   tolvane-portwatch window    a bare Qt window that does nothing, the idle baseline
//
// The scan figures are thread CPU time, averaged over many scans.

#include "link/PlatformPorts.h"
#include "link/QtPortLister.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

constexpr int ToolScans = 2000;
constexpr int QtScans = 20;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <typename Scan> double microsecondsPerScan(int scans, const Scan& scan)
{
    const double start = threadCpuSeconds();
    for (int i = 0; i < scans; ++i)
        scan();
    return (threadCpuSeconds() - start) / scans * 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("scan")) {
        const auto lister = CreatePlatformPortLister();
        const double tool = microsecondsPerScan(ToolScans, [&] { lister->ports(); });
        const double qt = microsecondsPerScan(QtScans, [] { TQtPortLister::listNow(); });
        std::printf("CPU per scan: tool's lister %.1f us, QSerialPortInfo (before) %.1f us\n", tool, qt);
        return 0;
    }
    if (mode == QLatin1String("window")) {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(400, 300);
        window.show();
        return QApplication::exec();
    }
    std::fprintf(stderr, "usage: tolvane-portwatch scan|window\n");
    return 2;
}
