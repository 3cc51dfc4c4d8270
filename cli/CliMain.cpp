#include "cli/CliMain.h"

#include "cli/CliOptions.h"
#include "cli/CliRunner.h"
#include "cli/CliSignals.h"
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Standard output or error under a text stream. A write counts only when all of it reached the
// system; otherwise it fails with the system's reason ("No space left on device", "File too
// large", "Broken pipe"), where a QFile would report a short write as done and lose the reason.
class TStandardStream : public QIODevice
{
public:
    explicit TStandardStream(std::FILE* file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        errno = 0;
        if (std::fwrite(data, 1, size_t(size), m_file) == size_t(size) && std::fflush(m_file) == 0)
            return size;
        setErrorString(QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO)));
        return -1;
    }

private:
    std::FILE* m_file;
};

} // namespace

int CliMain(int argc, char* argv[])
{
    ReportWriteFailuresAsErrors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    TStandardStream outDevice(stdout);
    TStandardStream errDevice(stderr);
    QTextStream out(&outDevice);
    QTextStream err(&errDevice);

    // --lang may stand anywhere: it chooses the language of every message, the help included.
    QStringList arguments = QCoreApplication::arguments();
    const QString languageWarning = Language::install(Language::takeFromCommandLine(arguments));
    if (!languageWarning.isEmpty())
        err << "tolvane-cli: " << languageWarning << Qt::endl;

    const TCliParse parse = ParseCliArguments(arguments.mid(1));
    if (!parse.Help.isEmpty()) {
        out << parse.Help;
        return TCliRunner::finishOutput(out, err, Cli::ExitDone);
    }
    if (!parse.Options) {
        err << "tolvane-cli: " << parse.Error << Qt::endl;
        return Cli::ExitUsage;
    }

    TCliRunner runner(*parse.Options, out, err);
    // Ctrl+C, SIGTERM and SIGHUP end any wait: a question, the rate search, a read; a write stops
    // after the step under way.
    TSignalWatch signalWatch;
    QObject::connect(&signalWatch, &TSignalWatch::caught,
                     [&runner](int signalNumber) { runner.interrupt(signalNumber); });
    return runner.run();
}
