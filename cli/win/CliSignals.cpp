#include "cli/CliSignals.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>

#include <windows.h>

namespace {

// Windows runs the console handler on a thread of its own.
std::atomic<int> g_lastSignal = 0;
QPointer<TSignalWatch> g_watch;

BOOL WINAPI onConsoleControl(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        return FALSE;
    const int signalNumber = type == CTRL_C_EVENT ? SIGINT : SIGTERM;
    g_lastSignal = signalNumber;
    if (TSignalWatch* watch = g_watch)
        QMetaObject::invokeMethod(
            watch, [watch, signalNumber] { emit watch->caught(signalNumber); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

TSignalWatch::TSignalWatch(QObject* parent) : QObject(parent)
{
    g_watch = this;
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

TSignalWatch::~TSignalWatch()
{
    SetConsoleCtrlHandler(onConsoleControl, FALSE);
    g_watch = nullptr;
}

int TSignalWatch::lastSignal()
{
    return g_lastSignal;
}

void TSignalWatch::readSignals() {}

// Windows has neither signal: a failed write returns its error already.
void ReportWriteFailuresAsErrors() {}

// A pipe's lost reader shows at the next write.
bool StandardOutputReaderGone()
{
    return false;
}

TInputLine::TInputLine(QObject* parent) : QObject(parent)
{
    // The console has no notifier: a thread of its own waits for the line. It is left to end with
    // the program when the question ends first.
    QPointer<TInputLine> self(this);
    std::thread([self] {
        std::string text;
        std::getline(std::cin, text);
        const QByteArray line = QByteArray::fromStdString(text) + '\n';
        if (TInputLine* input = self)
            QMetaObject::invokeMethod(
                input,
                [self, line] {
                    if (self) {
                        self->m_line = line;
                        self->finish();
                    }
                },
                Qt::QueuedConnection);
    }).detach();
}

void TInputLine::finish()
{
    m_done = true;
    emit done();
}
