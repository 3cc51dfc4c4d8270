#include "dialogs/AppFileDialogs.h"

#include "dialogs/SetupChanges.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace {
QString fileFilter()
{
    return QCoreApplication::translate("TAppFileDialogs", "Decoder setups (*.json);;All files (*)");
}
} // namespace

TAppFileDialogs::TAppFileDialogs(QWidget* mainWindow)
    : m_window(mainWindow), m_changes(mainWindow), m_progress(new QProgressDialog(mainWindow)),
      m_folder(QDir::homePath())
{
    // One progress window, reused for every read and write, hidden between them.
    m_progress->setObjectName(QStringLiteral("ProgressWindow"));
    m_progress->setCancelButtonText(QCoreApplication::translate("TAppFileDialogs", "Cancel"));
    m_progress->setWindowModality(Qt::WindowModal);
    // Short reads finish before a window would only flicker.
    m_progress->setMinimumDuration(300);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->reset();
    m_progress->hide();
}

TAppFileDialogs::~TAppFileDialogs() = default;

QString TAppFileDialogs::AskSaveFileName(const QString& suggestedName)
{
    const QString path = QFileDialog::getSaveFileName(
        m_window, QCoreApplication::translate("TAppFileDialogs", "Save Setup to File"),
        QDir(m_folder).filePath(suggestedName), fileFilter());
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

QString TAppFileDialogs::AskOpenFileName(const QString& title)
{
    const QString path = QFileDialog::getOpenFileName(m_window, title, m_folder, fileFilter());
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

bool TAppFileDialogs::AskRestore(const QString& fileName, const QString& parts,
                                 const QList<TSetupDifference>& changes)
{
    TfmSetupChanges* dialog = m_changes.get();
    return dialog && dialog->AskRestore(fileName, parts, changes);
}

void TAppFileDialogs::ShowComparison(const QString& fileName, const QList<TSetupDifference>& differences)
{
    if (TfmSetupChanges* dialog = m_changes.get())
        dialog->ShowComparison(fileName, differences);
}

void TAppFileDialogs::BeginProgress(const QString& title, int total)
{
    if (!m_progress)
        return;
    m_progress->reset();
    m_progress->setWindowTitle(title);
    // Screen readers name the window by this when it opens and when it closes.
    m_progress->setAccessibleName(title);
    m_progress->setLabelText(title);
    m_progress->setRange(0, total);
    m_progress->setValue(0);
}

void TAppFileDialogs::SetProgress(int done, const QString& text)
{
    if (!m_progress)
        return;
    m_progress->setLabelText(text);
    m_progress->setValue(done);
}

bool TAppFileDialogs::ProgressCancelled() const
{
    return m_progress && m_progress->wasCanceled();
}

void TAppFileDialogs::EndProgress()
{
    if (!m_progress)
        return;
    // Hidden now, with its show timer stopped, before any other window opens: a window released
    // for deletion later stays up over the next modal window, whose event loop does not delete it,
    // and its pending show timer would even bring it up there.
    m_progress->reset();
    m_progress->hide();
}
