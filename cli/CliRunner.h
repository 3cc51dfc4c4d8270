#pragma once
// Runs one checked tolvane-cli command against the decoder: opens the port, finds the link rate,
// then reads or writes through the decoder session. Results go to out, progress and errors to err.
// Every wait blocks in the event loop, so a signal (interrupt) ends it at once.

#include "cli/CliOptions.h"
#include "decoder/DecoderSetup.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

class TComm;
class TDecoderSession;
class TReplies;
struct TRestoreWording;
enum class TSetupJob;

class TCliRunner
{
public:
    TCliRunner(const TCliOptions& options, QTextStream& out, QTextStream& err);
    ~TCliRunner();

    // Runs the command; its exit code, or 1 when its output could not be written.
    int run();
    // Flushes both streams and reports a write that failed ("cannot write to standard output:
    // No space left on device"); returns code, or 1 when code was 0 and a write failed.
    // outputSaid: the failure of standard output was told already.
    static int finishOutput(QTextStream& out, QTextStream& err, int code, bool outputSaid = false);
    // SIGINT or SIGTERM arrived: the wait under way ends, a write stops after the step under way,
    // and the run ends with the shell's status for the signal.
    void interrupt(int signalNumber);

private:
    int listPorts();
    int probe();
    int show();
    int backup();
    int diff();
    int restore();
    int set();
    int reset();
    int watch();

    // Each false return has told what went wrong and set the exit code.
    bool loadFile(std::optional<TDecoderSetup>& setup);
    bool connect();
    // Before a restore, the file it will write (see ReadBeforeRestore).
    bool readSetup(std::optional<TDecoderSetup>& setup, const TDecoderSetup* restoring = nullptr);
    // Writes, reads back and says the verdict; returns the exit code.
    int writeAndVerify(const TDecoderSetup& wanted, const TRestoreWording& wording);
    // Waits for the session's job to end, or until an interrupt: a read then stops at once, a write
    // after the step under way. False when interrupted.
    bool waitForSession(TSetupJob job);
    // Runs events until done() holds (true), the time is up or an interrupt came (false). A
    // negative timeout waits without a limit.
    bool waitFor(const std::function<bool()>& done, int timeoutMs);
    // A yes/no question on the terminal; nothing when interrupted.
    std::optional<bool> ask(const QString& question);

    // True once standard output took a write it could not pass on, or its reader went away: said
    // once, and the run ends with 1.
    bool outputBroken();
    void progress(const QString& text);
    // Says what went wrong; returns the exit code, kept for the run's end.
    int fail(int code, const QString& text);
    // The same with the exit code for the signal that came.
    int failInterrupted(const QString& text);
    bool interrupted() const { return m_signal != 0; }

    const TCliOptions& m_options;
    QTextStream& m_out;
    QTextStream& m_err;
    int m_exitCode = Cli::ExitDone;
    bool m_outputBroken = false;
    // The first signal's number, and how many came: a wait ends on a signal that came during it.
    int m_signal = 0;
    int m_signalCount = 0;
    std::unique_ptr<TComm> m_comm;
    std::unique_ptr<TDecoderSession> m_session;
    std::unique_ptr<TReplies> m_replies;
};
