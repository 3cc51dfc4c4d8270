#include "cli/Interrupts.h"

#include <atomic>

#include <windows.h>

namespace {

// Windows runs the handler on a thread of its own.
std::atomic<bool> g_interrupted = false;

BOOL WINAPI onConsoleControl(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        return FALSE;
    g_interrupted = true;
    return TRUE;
}

} // namespace

void WatchInterrupts()
{
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

bool Interrupted()
{
    return g_interrupted;
}
