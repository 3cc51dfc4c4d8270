#include "dialogs/AppFileDialogs.h"

#include "dialogs/SetupChanges.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace {
const QString FileFilter = QStringLiteral("Decoder setups (*.json);;All files (*)");
}

TAppFileDialogs::TAppFileDialogs(QWidget* mainWindow)
    : m_window(mainWindow), m_changes(new TfmSetupChanges(mainWindow)), m_folder(QDir::homePath())
{
}

TAppFileDialogs::~TAppFileDialogs() = default;

QString TAppFileDialogs::AskSaveFileName(const QString& suggestedName)
{
    const QString path = QFileDialog::getSaveFileName(m_window, QStringLiteral("Save Setup to File"),
                                                      QDir(m_folder).filePath(suggestedName), FileFilter);
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

QString TAppFileDialogs::AskOpenFileName(const QString& title)
{
    const QString path = QFileDialog::getOpenFileName(m_window, title, m_folder, FileFilter);
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

bool TAppFileDialogs::AskRestore(const QString& fileName, const QString& parts,
                                 const QList<TSetupDifference>& changes)
{
    return m_changes && m_changes->AskRestore(fileName, parts, changes);
}

void TAppFileDialogs::ShowComparison(const QString& fileName, const QList<TSetupDifference>& differences)
{
    if (m_changes)
        m_changes->ShowComparison(fileName, differences);
}

void TAppFileDialogs::BeginProgress(const QString& title, int total)
{
    EndProgress();
    m_progress = new QProgressDialog(title, QStringLiteral("Cancel"), 0, total, m_window);
    m_progress->setWindowTitle(title);
    m_progress->setWindowModality(Qt::WindowModal);
    // Short reads finish before a window would only flicker.
    m_progress->setMinimumDuration(300);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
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
    if (m_progress)
        m_progress->deleteLater();
    m_progress = nullptr;
}
