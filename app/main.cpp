// Start-up of the tool: the main window, whose dialogs are made when first needed; the event loop runs
// until the main window closes.

#include "accessibility/AccessibleFactory.h"
#include "app/StartOptions.h"
#include "dialogs/AppDialogs.h"
#include "dialogs/AppFileDialogs.h"
#include "emulator/launcher/DemoEmulator.h"
#include "i18n/Language.h"
#include "link/DeviceLink.h"
#include "main_window/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    // Help and version are printed on a console or over ssh too, where no display can be opened.
    const bool textOnly = TStartOptions::asksForTextOnly(rawArguments);
    if (textOnly)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane-setup"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    InstallAccessibleInterfaces();
    // Before any text is made: the help text, the window and its dialogs speak the operator's language.
    const QString languageWarning = Language::install(Language::requestedOnCommandLine(rawArguments));
    if (!languageWarning.isEmpty())
        std::fprintf(stderr, "tolvane-setup: %s\n", qPrintable(languageWarning));
    // Lets the desktop match the window to its menu entry and show the installed icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tolvane-setup")));

    TStartOptions options;
    if (!options.parse(QApplication::arguments()))
        return options.exitCode();
    // Qt took an option this tool did not know as Qt's: the window would open with no display.
    if (textOnly) {
        std::fprintf(stderr, "tolvane-setup: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "main", "an option was not understood; \"tolvane-setup --help\" lists them")));
        return 2;
    }

    QStringList extraPorts = options.extraPorts();
    std::unique_ptr<TDemoEmulator> demo;
    QString demoError;
    if (options.demo()) {
        // The demo decoder keeps its configuration between runs, as a real one does.
        demo = std::make_unique<TDemoEmulator>();
        QStringList arguments;
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!dataDir.isEmpty() && QDir().mkpath(dataDir))
            arguments << QStringLiteral("--state")
                      << QDir(dataDir).filePath(QStringLiteral("demo-decoder.state"));
        if (!demo->start(arguments)) {
            demoError =
                QCoreApplication::translate("main", "Demo decoder not started: ") + demo->errorString();
            std::fprintf(stderr, "%s\n", qPrintable(demoError));
        }
    }

    TfmMain window(TComm::createDefault(extraPorts));
    TAppDialogs dialogs(&window);
    window.setDialogs(&dialogs);
    TAppFileDialogs fileDialogs(&window);
    window.setFileDialogs(&fileDialogs);
    if (demo && demo->isRunning())
        window.setDemoPort(demo->portName());
    window.placeOnScreen();
    window.show();
    if (!demoError.isEmpty())
        QTimer::singleShot(0, &window, [&dialogs, demoError] { dialogs.ShowError(demoError); });
    return QApplication::exec();
}
