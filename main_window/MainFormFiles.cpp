// The main window's "File" menu: the decoder's whole setup saved to a file, restored from one, and
// compared with one.

#include "decoder/SetupFile.h"
#include "decoder/SetupOperations.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FileDialogs.h"
#include "main_window/MainForm.h"
#include "main_window/WindowCatalogue.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// The name offered in the save dialog before the user picks a place.
const QString SuggestedFileName = QStringLiteral("tolvane-setup.json");

// The progress window's title while the session does the job.
QString progressTitle(TSetupJob job)
{
    switch (job) {
    case TSetupJob::Read:
        return TfmMain::tr("Reading the decoder");
    case TSetupJob::Write:
        return TfmMain::tr("Restoring");
    case TSetupJob::ReadBack:
        return TfmMain::tr("Verifying");
    }
    // Reached only for a value outside the three jobs, which gives an empty title.
    return QString();
}

} // namespace

void TfmMain::setupFileMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    // setupPortListMenu finds this menu by this object name and puts its own entry before the
    // second-to-last action, the separator above Quit.
    menu->setObjectName(QStringLiteral("mnuFile"));
    menu->setAccessibleName(tr("File"));
    // The texts are only marked with QT_TR_NOOP, so translation tools pick them up; tr translates
    // them when each action is built.
    struct TItem
    {
        const char* name;
        const char* text;
        const char* description;
        QKeySequence keys;
        void (TfmMain::*slot)();
    };
    const TItem items[] = {
        {"actSaveSetup", QT_TR_NOOP("&Save Setup to File..."),
         QT_TR_NOOP("Reads the whole setup from the decoder and saves it to a file"), QKeySequence::Save,
         &TfmMain::mnuSaveSetupClick},
        {"actRestoreSetup", QT_TR_NOOP("&Restore Setup from File..."),
         QT_TR_NOOP("Writes a setup file to the decoder after showing what will change"), QKeySequence::Open,
         &TfmMain::mnuRestoreSetupClick},
        {"actCompareSetup", QT_TR_NOOP("&Compare with File..."),
         QT_TR_NOOP("Shows the settings that differ between the decoder and a file"),
         QKeySequence(Qt::CTRL | Qt::Key_D), &TfmMain::mnuCompareClick},
    };
    for (const TItem& item : items) {
        QAction* action = menu->addAction(tr(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.keys);
        action->setStatusTip(tr(item.description));
        action->setToolTip(tr(item.description));
        // The pointer to the member slot is copied into the lambda, so each action calls its own
        // handler through ->*.
        connect(action, &QAction::triggered, this, [this, slot = item.slot] {
            (this->*slot)();
            // The keyboard comes back to the main window when the action's last window closes,
            // also where the window system leaves no window active.
            activateWindow();
        });
    }
    menu->addSeparator();
    QAction* quit = menu->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("actQuit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setStatusTip(tr("Closes the tool"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

// The three File actions use this check. The pages use pageLinkReady, which also accepts
// lsLoading.
bool TfmMain::requireConnection()
{
    // Nothing goes to a port that has not answered.
    if (LinkState == lsConnected)
        return true;
    Dialogs->ShowError(tr(Texts::NotConnected));
    return false;
}

// Runs its own event loop until the session stops. It shows progress as done steps out of the
// number of steps in the session's result. It asks the session to stop on Cancel, and returns true
// even when a cancel or failure happened.
bool TfmMain::waitForSession(TSetupJob job)
{
    const QString title = progressTitle(job);
    int done = 0;
    QString next;
    // The lambda captures done and next by reference, so it must be disconnected before this
    // method returns, as happens below.
    const auto connection = connect(Session.get(), &TDecoderSession::progress, this,
                                    [&](int stepsDone, int, const QString& step) {
                                        done = stepsDone;
                                        next = step;
                                    });
    // The maximum is read once, before the loop, from the steps the session's result holds at this
    // point.
    FileDialogs->BeginProgress(title, int(Session->result().Steps.size()));
    // The progress window is updated here, outside the packet handler, since it may run events.
    while (Session->isBusy()) {
        FileDialogs->SetProgress(done, next.isEmpty() ? title : title + QStringLiteral(": ") + next);
        // The session is only asked to stop here. The loop keeps waiting until isBusy turns false.
        if (FileDialogs->ProgressCancelled())
            Session->cancel();
        PumpEvents();
    }
    FileDialogs->EndProgress();
    disconnect(connection);
    // Cancel stops the session, not the operation: the window is never interrupted.
    return true;
}

// Gives the Setup operations their wait callback. Each call also points the session at the low
// byte of DeviceAddress (for example 0x1A2 becomes 0xA2) and empties m_operationLines.
TSetupWait TfmMain::prepareSession()
{
    // Requests go where the window's own go, as it sends them now.
    Session->setAddress(static_cast<std::uint8_t>(DeviceAddress & 0xFF));
    m_operationLines.clear();
    return [this](TSetupJob job) { return waitForSession(job); };
}

// A non-null restoring selects the read made before a restore; otherwise the whole setup is read.
// On failure the text is the prefix followed by readFailure(). A cancel is only logged as a
// result, while any other failure is also shown, and either way nullopt comes back.
std::optional<TDecoderSetup> TfmMain::readWholeSetup(const QString& failurePrefix,
                                                     const TDecoderSetup* restoring)
{
    const TSetupOutcome read = restoring ? ReadBeforeRestore(*Session, *restoring, prepareSession())
                                         : ReadWholeSetup(*Session, prepareSession());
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
    // With no FileDialogs, or no connected decoder, the action does nothing.
    if (!FileDialogs || !requireConnection())
        return;
    const QString path = FileDialogs->AskSaveFileName(SuggestedFileName);
    // An empty path means the dialog was cancelled, and nothing has been read yet.
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const std::optional<TDecoderSetup> setup = readWholeSetup(tr("Setup not saved to %1: ").arg(name));
    if (!setup)
        return;
    // An empty string from SaveSetupFile means the file was written.
    const QString error = SaveSetupFile(path, *setup);
    if (!error.isEmpty()) {
        logAndShowError(tr("Setup not saved: ") + error, error);
        return;
    }
    LogMessage(tr("Setup saved to ") + name, TSpeech::Result);
}

void TfmMain::mnuCompareClick()
{
    if (!FileDialogs || !requireConnection())
        return;
    const QString path = FileDialogs->AskOpenFileName(tr("Compare with File"));
    if (path.isEmpty())
        return;
    // The file is loaded and checked before the decoder is read, so a bad file costs no traffic.
    const TSetupReadResult file = LoadSetupFile(path);
    if (!file.Setup) {
        logAndShowError(tr("Not compared: ") + file.Error, file.Error);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const std::optional<TDecoderSetup> decoder = readWholeSetup(tr("Not compared with %1: ").arg(name));
    if (!decoder)
        return;
    const QList<TSetupDifference> differences = CompareSetups(*decoder, *file.Setup);
    // For example, 0 gives "no differences", 1 gives "1 difference", and 3 gives "%n differences"
    // with %n set to 3.
    const QString found = differences.isEmpty()     ? tr("no differences")
                          : differences.size() == 1 ? tr("1 difference")
                                                    : tr("%n differences", nullptr, int(differences.size()));
    LogMessage(tr("Compared with %1: %2").arg(name, found), TSpeech::Result);
    FileDialogs->ShowComparison(name, differences);
}

void TfmMain::mnuRestoreSetupClick()
{
    if (!FileDialogs || !requireConnection())
        return;
    const QString path = FileDialogs->AskOpenFileName(tr("Restore Setup from File"));
    if (path.isEmpty())
        return;
    // A bad file is refused before anything is sent.
    const TSetupReadResult file = LoadSetupFile(path);
    if (!file.Setup) {
        logAndShowError(tr("Nothing restored: ") + file.Error, file.Error);
        return;
    }
    const TDecoderSetup& wanted = *file.Setup;
    const QString name = QFileInfo(path).fileName();
    const std::optional<TDecoderSetup> before =
        readWholeSetup(tr("Nothing restored from %1: ").arg(name), &wanted);
    if (!before)
        return;
    // Nothing to change: no question over an empty list, and nothing sent.
    if (DecoderHoldsSetup(*before, wanted)) {
        LogMessage(tr("The decoder already holds every setting of %1; nothing written").arg(name),
                   TSpeech::Result);
        return;
    }
    const QString parts = DescribeParts(wanted);
    // A false answer means the user declined after seeing the differences. It is logged as a
    // result, and nothing is sent.
    if (!FileDialogs->AskRestore(name, parts, CompareSetups(*before, wanted))) {
        LogMessage(tr("Nothing restored from %1: cancelled").arg(name), TSpeech::Result);
        return;
    }

    const TSetupOutcome restored = RestoreSetup(*Session, wanted, prepareSession());
    const QString text = RestoreText(
        restored, {tr("Restore from %1").arg(name), tr("Restored from %1: %2").arg(name, parts), true});
    // A read-back stopped by Cancel is the user's choice, not an error.
    if (restored.ok() || restored.Read.Cancelled)
        LogMessage(text, TSpeech::Result);
    else
        logAndShowError(text);
}
