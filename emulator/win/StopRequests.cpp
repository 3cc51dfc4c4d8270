#include "emulator/StopRequests.h"

#include <QWinEventNotifier>

#include <windows.h>

namespace {

constexpr DWORD StdinChunk = 256;
constexpr DWORD ReaderStopWaitMs = 1000;

// Set by the console's control handler, which Windows runs on a thread of its own; the event loop
// watches it.
HANDLE g_consoleStop = nullptr;

BOOL WINAPI onConsoleControl(DWORD)
{
    SetEvent(g_consoleStop);
    return TRUE;
}

// Windows cannot wait on an anonymous pipe, so a thread reads standard input and sets an event at
// its end. It touches nothing but the two handles.
DWORD WINAPI readUntilClosed(void* closedEvent)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[StdinChunk];
    DWORD n = 0;
    while (ReadFile(input, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    }
    SetEvent(static_cast<HANDLE>(closedEvent));
    return 0;
}

} // namespace

struct TStopRequests::TPlatform
{
    std::unique_ptr<QWinEventNotifier> Console;
    HANDLE StdinClosed = nullptr;
    HANDLE Reader = nullptr;
    std::unique_ptr<QWinEventNotifier> Stdin;
};

TStopRequests::TStopRequests(QObject* parent) : QObject(parent), m_platform(std::make_unique<TPlatform>()) {}

TStopRequests::~TStopRequests()
{
    if (m_platform->Console) {
        SetConsoleCtrlHandler(onConsoleControl, FALSE);
        m_platform->Console.reset();
    }
    m_platform->Stdin.reset();
    if (m_platform->Reader) {
        CancelSynchronousIo(m_platform->Reader);
        // A reader that does not stop still holds the event: both stay for the process's end.
        if (WaitForSingleObject(m_platform->Reader, ReaderStopWaitMs) != WAIT_OBJECT_0)
            return;
        CloseHandle(m_platform->Reader);
    }
    if (m_platform->StdinClosed)
        CloseHandle(m_platform->StdinClosed);
}

void TStopRequests::start()
{
    if (!g_consoleStop)
        g_consoleStop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (g_consoleStop && SetConsoleCtrlHandler(onConsoleControl, TRUE)) {
        m_platform->Console = std::make_unique<QWinEventNotifier>(g_consoleStop);
        connect(m_platform->Console.get(), &QWinEventNotifier::activated, this,
                [this] { emit stopRequested("stop signal"); });
    }

    if (GetFileType(GetStdHandle(STD_INPUT_HANDLE)) != FILE_TYPE_PIPE)
        return;
    m_platform->StdinClosed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!m_platform->StdinClosed)
        return;
    m_platform->Reader = CreateThread(nullptr, 0, readUntilClosed, m_platform->StdinClosed, 0, nullptr);
    if (!m_platform->Reader)
        return;
    m_platform->Stdin = std::make_unique<QWinEventNotifier>(m_platform->StdinClosed);
    connect(m_platform->Stdin.get(), &QWinEventNotifier::activated, this, [this] {
        m_platform->Stdin->setEnabled(false);
        emit stopRequested("stdin closed");
    });
}
