#include "cli/CliMain.h"

#include "cli/CliOptions.h"
#include "cli/CliRunner.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void onInterrupt(int)
{
    g_interrupted = 1;
}

} // namespace

int CliMain(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    const TCliParse parse = ParseCliArguments(QCoreApplication::arguments().mid(1));
    if (!parse.Help.isEmpty()) {
        out << parse.Help;
        return Cli::ExitDone;
    }
    if (!parse.Options) {
        err << "tolvane-cli: " << parse.Error << Qt::endl;
        return Cli::ExitUsage;
    }

    // Ctrl+C ends a watch, and stops a restore between two writes.
    struct sigaction action
    {
    };
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    TCliRunner runner(*parse.Options, out, err);
    runner.Interrupted = [] { return g_interrupted != 0; };
    runner.Ask = [&err](const QString& question) {
        err << question << " [y/N] " << Qt::flush;
        QTextStream in(stdin);
        const QString answer = in.readLine().trimmed().toLower();
        return answer == QLatin1String("y") || answer == QLatin1String("yes");
    };
    const int code = runner.run();
    out.flush();
    return code;
}
