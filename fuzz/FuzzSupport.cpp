#include "FuzzSupport.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char* condition, const char* message, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, message, condition);
    std::abort();
}

void startFuzzApplication(bool widgets)
{
    // Never destroyed: at exit Qt's own globals go first, and a later destructor would crash.
    static QCoreApplication* app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ACCESSIBILITY", "0");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
    });
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (widgets)
        app = new QApplication(argc, argv);
    else
        app = new QCoreApplication(argc, argv);
}
