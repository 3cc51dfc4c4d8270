#pragma once
// Runs one checked tolvane-cli command against the decoder: opens the port, finds the link rate,
// then reads or writes through the decoder session. Results go to out, progress and errors to err.

#include "cli/CliOptions.h"

#include <QTextStream>

#include <functional>

class TComm;

class TCliRunner
{
public:
    TCliRunner(const TCliOptions& options, QTextStream& out, QTextStream& err);

    // Asks a yes/no question on err and reads the answer; the program reads standard input.
    std::function<bool(const QString& question)> Ask;
    // True once the user pressed Ctrl+C.
    std::function<bool()> Interrupted;

    int run();

private:
    int listPorts();
    // Opens the port and finds the rate; an exit code other than ExitDone on failure.
    int connect(TComm& comm);
    bool waitFor(const std::function<bool()>& done, int timeoutMs);
    void progress(const QString& text);
    int fail(int code, const QString& text);

    const TCliOptions& m_options;
    QTextStream& m_out;
    QTextStream& m_err;
};
