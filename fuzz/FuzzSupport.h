#pragma once
// Shared by the fuzz programs: a failed invariant ends the run with a message libFuzzer keeps beside the
// input that caused it, and the Qt application the widget and link targets need.

#include <QByteArray>
#include <QCoreApplication>

// Aborts with the message when the condition is false: libFuzzer saves the input as a crash.
#define FUZZ_CHECK(condition, message)                                                                       \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            fuzzFailure(#condition, message, __FILE__, __LINE__);                                            \
    } while (false)

[[noreturn]] void fuzzFailure(const char* condition, const char* message, const char* file, int line);

// Readies the process for a Qt application: the offscreen platform, and Qt's own warnings (a failing
// handler, a closed port) silenced.
void prepareFuzzApplication();

// Creates the application once: a QApplication where widgets are needed, a QCoreApplication otherwise.
template <typename Application = QCoreApplication> void startFuzzApplication()
{
    // Never destroyed: at exit Qt's own globals go first, and a later destructor would crash.
    static QCoreApplication* app = nullptr;
    if (app)
        return;
    prepareFuzzApplication();
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    app = new Application(argc, argv);
}
