#pragma once
// Shared by the fuzz programs: a failed invariant ends the run with a message libFuzzer keeps beside the
// input that caused it, and the Qt application the widget and link targets need.

#include <QByteArray>

// Aborts with the message when the condition is false: libFuzzer saves the input as a crash.
#define FUZZ_CHECK(condition, message)                                                                       \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            fuzzFailure(#condition, message, __FILE__, __LINE__);                                            \
    } while (false)

[[noreturn]] void fuzzFailure(const char* condition, const char* message, const char* file, int line);

// Creates the application once: QApplication on the offscreen platform when widgets are needed,
// QCoreApplication otherwise. Qt's own warnings (a failing handler, a closed port) are silenced.
void startFuzzApplication(bool widgets);
