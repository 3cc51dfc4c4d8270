/*
 * Scripted file dialogs for tests. Both file choosers take from one queue of paths, giving empty
 * (read as cancelled) when none is left. The restore question takes from its own queue, and what
 * each window was given is kept in public fields for the test to check.
 */
#include "support/ScriptedFileDialogs.h"

namespace {
QString take(std::deque<QString>& answers)
{
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}
} // namespace

QString TScriptedFileDialogs::AskSaveFileName(const QString& suggestedName)
{
    Choosers << QStringLiteral("save ") + suggestedName;
    return take(Files);
}

QString TScriptedFileDialogs::AskOpenFileName(const QString& title)
{
    Choosers << QStringLiteral("open ") + title;
    return take(Files);
}

bool TScriptedFileDialogs::AskRestore(const QString&, const QString& parts,
                                      const QList<TSetupDifference>& changes)
{
    // What the restore question showed is kept before it answers, so a test can check it even when
    // the answer is No.
    RestoreParts = parts;
    RestoreChanges = changes;
    if (RestoreAnswers.empty())
        return false;
    const bool yes = RestoreAnswers.front();
    RestoreAnswers.pop_front();
    return yes;
}

void TScriptedFileDialogs::ShowComparison(const QString&, const QList<TSetupDifference>& differences)
{
    Comparisons << differences;
}

void TScriptedFileDialogs::BeginProgress(const QString& title, int)
{
    ProgressTitles << title;
    ProgressOpen = true;
    Done = 0;
}

void TScriptedFileDialogs::SetProgress(int done, const QString&)
{
    Done = done;
}

bool TScriptedFileDialogs::ProgressCancelled() const
{
    // Cancel is reported only after CancelAfterSteps, once SetProgress reaches that step, and only
    // while the latest progress window is titled Restoring; BeginProgress resets the step count to
    // 0.
    return CancelAt >= 0 && Done >= CancelAt && ProgressTitles.last() == QLatin1String("Restoring");
}

void TScriptedFileDialogs::EndProgress()
{
    ProgressOpen = false;
}
