// The main window's "File" menu: the decoder's whole setup saved to a file, restored from one, and
// compared with one.

#include "decoder/SetupOperations.h"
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

// The progress window's title while the session does the job.
QString progressTitle(TSetupJob job)
{
    switch (job) {
    case TSetupJob::Read:
        return QStringLiteral("Reading the decoder");
    case TSetupJob::Write:
        return QStringLiteral("Restoring");
    case TSetupJob::ReadBack:
        return QStringLiteral("Verifying");
    }
    return QString();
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

bool TfmMain::waitForSession(TSetupJob job)
{
    const QString title = progressTitle(job);
    int done = 0;
    QString next;
    const auto connection = connect(Session.get(), &TDecoderSession::progress, this,
                                    [&](int stepsDone, int, const QString& step) {
                                        done = stepsDone;
                                        next = step;
                                    });
    FileDialogs->BeginProgress(title, int(Session->result().Steps.size()));
    // The progress window is updated here, outside the packet handler, since it may run events.
    while (Session->isBusy()) {
        FileDialogs->SetProgress(done, next.isEmpty() ? title : title + QStringLiteral(": ") + next);
        if (FileDialogs->ProgressCancelled())
            Session->cancel();
        PumpEvents();
    }
    FileDialogs->EndProgress();
    disconnect(connection);
    // Cancel stops the session, not the operation: the window is never interrupted.
    return true;
}

TSetupWait TfmMain::prepareSession()
{
    // Requests go where the window's own go, as it sends them now.
    Session->setAddress(static_cast<std::uint8_t>(DeviceAddress & 0xFF));
    return [this](TSetupJob job) { return waitForSession(job); };
}

std::optional<TDecoderSetup> TfmMain::readWholeSetup(const QString& failurePrefix)
{
    const TSetupOutcome read = ReadWholeSetup(*Session, prepareSession());
    if (read.ok())
        return read.Read.Setup;
    const QString text = failurePrefix + read.Read.readFailure();
    if (read.Read.Cancelled)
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
    const std::optional<TDecoderSetup> setup =
        readWholeSetup(QStringLiteral("Setup not saved to %1: ").arg(name));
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
    const std::optional<TDecoderSetup> decoder =
        readWholeSetup(QStringLiteral("Not compared with %1: ").arg(name));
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
    const std::optional<TDecoderSetup> before =
        readWholeSetup(QStringLiteral("Nothing restored from %1: ").arg(name));
    if (!before)
        return;
    const QString parts = DescribeParts(wanted);
    if (!FileDialogs->AskRestore(name, parts, CompareSetups(*before, wanted))) {
        LogMessage(QStringLiteral("Nothing restored from %1: cancelled").arg(name), TSpeech::Result);
        return;
    }

    const TSetupOutcome restored = RestoreSetup(*Session, wanted, prepareSession());
    const QString text =
        RestoreText(restored, {QStringLiteral("Restore from %1").arg(name),
                               QStringLiteral("Restored from %1: %2").arg(name, parts), true});
    // A read-back stopped by Cancel is the user's choice, not an error.
    if (restored.ok() || restored.Read.Cancelled)
        LogMessage(text, TSpeech::Result);
    else
        logAndShowError(text);
}
