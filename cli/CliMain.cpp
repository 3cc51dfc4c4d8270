#include "cli/CliMain.h"

#include "cli/CliOptions.h"
#include "cli/CliRunner.h"
#include "cli/CliSignals.h"
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QTextStream>

int CliMain(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    // --lang may stand anywhere: it chooses the language of every message, the help included.
    QStringList arguments = QCoreApplication::arguments();
    const QString languageWarning = Language::install(Language::takeFromCommandLine(arguments));
    if (!languageWarning.isEmpty())
        err << "tolvane-cli: " << languageWarning << Qt::endl;

    const TCliParse parse = ParseCliArguments(arguments.mid(1));
    if (!parse.Help.isEmpty()) {
        out << parse.Help;
        return Cli::ExitDone;
    }
    if (!parse.Options) {
        err << "tolvane-cli: " << parse.Error << Qt::endl;
        return Cli::ExitUsage;
    }

    TCliRunner runner(*parse.Options, out, err);
    // Ctrl+C and SIGTERM end any wait: a question, the rate search, a read; a write stops after
    // the step under way.
    TSignalWatch signalWatch;
    QObject::connect(&signalWatch, &TSignalWatch::caught,
                     [&runner](int signalNumber) { runner.interrupt(signalNumber); });
    const int code = runner.run();
    out.flush();
    return code;
}
