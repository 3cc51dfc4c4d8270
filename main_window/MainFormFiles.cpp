// The main window's "File" menu: the decoder's whole setup saved to a file, restored from one, and
// compared with one.

#include "decoder/DecoderSession.h"
#include "decoder/SetupFile.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FileDialogs.h"
#include "main_window/MainForm.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString SuggestedFileName = QStringLiteral("tolvane-setup.json");
const QString NotConnected = QStringLiteral(
    "The decoder must be connected first: choose its port under Connection and wait until the lamp says "
    "Connected.");

QString differenceText(const TSetupDifference& d)
{
    return QStringLiteral("%1: decoder %2, file %3").arg(d.Setting, d.Decoder, d.File);
}

} // namespace

void TfmMain::setupFileMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&File"));
    menu->setObjectName(QStringLiteral("mnuFile"));
    menu->setAccessibleName(QStringLiteral("File"));
    struct TItem
    {
        const char* name;
        const char* text;
        const char* description;
        QKeySequence keys;
        void (TfmMain::*slot)();
    };
    const TItem items[] = {
        {"actSaveSetup", "&Save Setup to File...",
         "Reads the whole setup from the decoder and saves it to a file", QKeySequence::Save,
         &TfmMain::mnuSaveSetupClick},
        {"actRestoreSetup", "&Restore Setup from File...",
         "Writes a setup file to the decoder after showing what will change", QKeySequence::Open,
         &TfmMain::mnuRestoreSetupClick},
        {"actCompareSetup", "&Compare with File...",
         "Shows the settings that differ between the decoder and a file", QKeySequence(Qt::CTRL | Qt::Key_D),
         &TfmMain::mnuCompareClick},
    };
    for (const TItem& item : items) {
        QAction* action = menu->addAction(QString::fromLatin1(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.keys);
        action->setStatusTip(QString::fromLatin1(item.description));
        action->setToolTip(QString::fromLatin1(item.description));
        connect(action, &QAction::triggered, this, [this, slot = item.slot] {
            (this->*slot)();
            // The keyboard comes back to the main window when the action's last window closes,
            // also where the window system leaves no window active.
            activateWindow();
        });
    }
    menu->addSeparator();
    QAction* quit = menu->addAction(QStringLiteral("&Quit"));
    quit->setObjectName(QStringLiteral("actQuit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setStatusTip(QStringLiteral("Closes the tool"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

bool TfmMain::requireConnection()
{
    // Nothing goes to a port that has not answered.
    if (LinkState == lsConnected)
        return true;
    Dialogs->ShowError(NotConnected);
    return false;
}

bool TfmMain::runSession(const QString& title, const std::function<bool()>& start)
{
    int done = 0;
    QString next;
    const auto connection = connect(Session.get(), &TDecoderSession::progress, this,
                                    [&](int stepsDone, int, const QString& step) {
                                        done = stepsDone;
                                        next = step;
                                    });
    Session->setAddress(static_cast<std::uint8_t>(DeviceAddress & 0xFF));
    const bool started = start();
    if (started) {
        FileDialogs->BeginProgress(title, int(Session->result().Steps.size()));
        // The progress window is updated here, outside the packet handler, since it may run events.
        while (Session->isBusy()) {
            FileDialogs->SetProgress(done, next.isEmpty() ? title : title + QStringLiteral(": ") + next);
            if (FileDialogs->ProgressCancelled())
                Session->cancel();
            PumpEvents();
        }
        FileDialogs->EndProgress();
    }
    disconnect(connection);
    return started;
}

std::optional<TDecoderSetup> TfmMain::readWholeSetup(const QString& title, const QString& failurePrefix)
{
    if (!runSession(title, [this] { return Session->startRead(); }))
        return std::nullopt;
    const TSessionResult& result = Session->result();
    if (result.Ok)
        return result.Setup;
    const QString text = failurePrefix + result.readFailure();
    if (result.Cancelled)
        LogMessage(text, TSpeech::Result);
    else
        logAndShowError(text);
    return std::nullopt;
}

void TfmMain::mnuSaveSetupClick()
{
    if (!FileDialogs || !requireConnection())
        return;
    const QString path = FileDialogs->AskSaveFileName(SuggestedFileName);
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const std::optional<TDecoderSetup> setup = readWholeSetup(
        QStringLiteral("Reading the decoder"), QStringLiteral("Setup not saved to %1: ").arg(name));
    if (!setup)
        return;
    const QString error = SaveSetupFile(path, *setup);
    if (!error.isEmpty()) {
        logAndShowError(QStringLiteral("Setup not saved: ") + error, error);
        return;
    }
    LogMessage(QStringLiteral("Setup saved to ") + name, TSpeech::Result);
}

void TfmMain::mnuCompareClick()
{
    if (!FileDialogs || !requireConnection())
        return;
    const QString path = FileDialogs->AskOpenFileName(QStringLiteral("Compare with File"));
    if (path.isEmpty())
        return;
    const TSetupReadResult file = LoadSetupFile(path);
    if (!file.Setup) {
        logAndShowError(QStringLiteral("Not compared: ") + file.Error, file.Error);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const std::optional<TDecoderSetup> decoder = readWholeSetup(
        QStringLiteral("Reading the decoder"), QStringLiteral("Not compared with %1: ").arg(name));
    if (!decoder)
        return;
    const QList<TSetupDifference> differences = CompareSetups(*decoder, *file.Setup);
    const QString found = differences.isEmpty() ? QStringLiteral("no differences")
                          : differences.size() == 1
                              ? QStringLiteral("1 difference")
                              : QStringLiteral("%1 differences").arg(differences.size());
    LogMessage(QStringLiteral("Compared with %1: %2").arg(name, found), TSpeech::Result);
    FileDialogs->ShowComparison(name, differences);
}

void TfmMain::mnuRestoreSetupClick()
{
    if (!FileDialogs || !requireConnection())
        return;
    const QString path = FileDialogs->AskOpenFileName(QStringLiteral("Restore Setup from File"));
    if (path.isEmpty())
        return;
    // A bad file is refused before anything is sent.
    const TSetupReadResult file = LoadSetupFile(path);
    if (!file.Setup) {
        logAndShowError(QStringLiteral("Nothing restored: ") + file.Error, file.Error);
        return;
    }
    const TDecoderSetup& wanted = *file.Setup;
    const QString name = QFileInfo(path).fileName();
    const std::optional<TDecoderSetup> before = readWholeSetup(
        QStringLiteral("Reading the decoder"), QStringLiteral("Nothing restored from %1: ").arg(name));
    if (!before)
        return;
    const QString parts = DescribeParts(wanted);
    if (!FileDialogs->AskRestore(name, parts, CompareSetups(*before, wanted))) {
        LogMessage(QStringLiteral("Nothing restored from %1: cancelled").arg(name), TSpeech::Result);
        return;
    }

    runSession(QStringLiteral("Restoring"), [this, &wanted] { return Session->startWrite(wanted); });
    const TSessionResult written = Session->result();
    if (!written.Ok) {
        const QString text =
            QStringLiteral("Restore from %1 %2; %3")
                .arg(name, written.Cancelled ? QStringLiteral("cancelled") : QStringLiteral("stopped"),
                     written.writeReport());
        logAndShowError(text);
        return;
    }

    // Only what the decoder sends back counts as restored.
    const std::optional<TDecoderSetup> after = readWholeSetup(
        QStringLiteral("Verifying"),
        QStringLiteral("Written %1 to the decoder from %2, but not verified: ").arg(parts, name));
    if (!after)
        return;
    const QList<TSetupDifference> left = CompareSetups(*after, wanted);
    if (!left.isEmpty()) {
        QStringList lines;
        for (const TSetupDifference& d : left)
            lines << differenceText(d);
        const QString text =
            QStringLiteral("Restore from %1 not verified: the decoder holds other values: %2")
                .arg(name, lines.join(QStringLiteral("; ")));
        logAndShowError(text);
        return;
    }
    LogMessage(QStringLiteral("Restored from %1: %2; verified").arg(name, parts), TSpeech::Result);
}
