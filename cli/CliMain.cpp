#include "cli/CliMain.h"

#include "cli/CliOptions.h"
#include "cli/CliRunner.h"
#include "cli/Interrupts.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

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

    WatchInterrupts();
    TCliRunner runner(*parse.Options, out, err);
    runner.Interrupted = Interrupted;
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
