#pragma once
// TAppFileDialogs: the real windows behind TFileDialogs, children of the main window. The table of
// changes is made when first needed.

#include "dialogs/FileDialogs.h"
#include "dialogs/LazyDialog.h"

#include <QPointer>

class QProgressDialog;
class QWidget;
class TfmSetupChanges;

class TAppFileDialogs : public TFileDialogs
{
public:
    explicit TAppFileDialogs(QWidget* mainWindow);
    ~TAppFileDialogs() override;

    QString AskSaveFileName(const QString& suggestedName) override;
    QString AskOpenFileName(const QString& title) override;
    bool AskRestore(const QString& fileName, const QString& parts,
                    const QList<TSetupDifference>& changes) override;
    void ShowComparison(const QString& fileName, const QList<TSetupDifference>& differences) override;

    void BeginProgress(const QString& title, int total) override;
    void SetProgress(int done, const QString& text) override;
    bool ProgressCancelled() const override;
    void EndProgress() override;

private:
    QPointer<QWidget> m_window;
    TLazyDialog<TfmSetupChanges> m_changes;
    QPointer<QProgressDialog> m_progress;
    // The folder of the last file chosen, where the next chooser starts.
    QString m_folder;
};
