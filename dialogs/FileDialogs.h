#pragma once
// The windows of the main window's "File" menu: file choosers, the list of changes (for a restore's
// question and for a comparison) and the progress of a read or write. TAppFileDialogs shows the real
// windows, tests answer with a script.

#include "decoder/SetupFile.h"

#include <QList>
#include <QString>

class TFileDialogs
{
public:
    virtual ~TFileDialogs() = default;
    // Empty when the user cancelled.
    virtual QString AskSaveFileName(const QString& suggestedName) = 0;
    virtual QString AskOpenFileName(const QString& title) = 0;
    // True when the user chose to restore these changes.
    virtual bool AskRestore(const QString& fileName, const QString& parts,
                            const QList<TSetupDifference>& changes) = 0;
    virtual void ShowComparison(const QString& fileName, const QList<TSetupDifference>& differences) = 0;

    // A read or write of the decoder under way: total steps, and a cancel button.
    virtual void BeginProgress(const QString& title, int total) = 0;
    virtual void SetProgress(int done, const QString& text) = 0;
    virtual bool ProgressCancelled() const = 0;
    virtual void EndProgress() = 0;
};
