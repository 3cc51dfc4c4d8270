/*
 * Implements FUZZ_CHECK's failure report and the setup run before the fuzz programs create their
 * Qt application.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char* condition, const char* message, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, message, condition);
    std::abort();
}

void prepareFuzzApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ACCESSIBILITY", "0");
    // Drops every Qt message except a fatal one, which is printed and then aborts so libFuzzer
    // records a crash.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
    });
}
