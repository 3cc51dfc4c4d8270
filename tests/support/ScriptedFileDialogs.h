#pragma once
// TScriptedFileDialogs: a TFileDialogs for tests. File choosers return the scripted paths (empty:
// cancelled), the restore question answers as scripted (No by default), and everything shown is kept.

#include "dialogs/FileDialogs.h"

#include <QStringList>

#include <deque>

class TScriptedFileDialogs : public TFileDialogs
{
public:
    // Next answers of the file choosers, in order.
    void AnswerFile(const QString& path) { Files.push_back(path); }
    void AnswerRestore(bool yes) { RestoreAnswers.push_back(yes); }
    // The progress window's Cancel is pressed once this many steps are done.
    void CancelAfterSteps(int steps) { CancelAt = steps; }

    QString AskSaveFileName(const QString& suggestedName) override;
    QString AskOpenFileName(const QString& title) override;
    bool AskRestore(const QString& fileName, const QString& parts,
                    const QList<TSetupDifference>& changes) override;
    void ShowComparison(const QString& fileName, const QList<TSetupDifference>& differences) override;
    void BeginProgress(const QString& title, int total) override;
    void SetProgress(int done, const QString& text) override;
    bool ProgressCancelled() const override;
    void EndProgress() override;

    // What the windows showed.
    QStringList Choosers;
    QList<TSetupDifference> RestoreChanges;
    QString RestoreParts;
    QList<QList<TSetupDifference>> Comparisons;
    QStringList ProgressTitles;
    bool ProgressOpen = false;

private:
    std::deque<QString> Files;
    std::deque<bool> RestoreAnswers;
    int CancelAt = -1;
    int Done = 0;
};
