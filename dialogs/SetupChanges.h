#pragma once
// TfmSetupChanges: a table of settings with the decoder's value and the file's, for the question
// before a restore (Restore or Cancel) and for a comparison (Close).

#include "decoder/SetupFile.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfmSetupChanges;
}

class TfmSetupChanges : public QDialog
{
    Q_OBJECT
public:
    explicit TfmSetupChanges(QWidget* parent);
    ~TfmSetupChanges() override;

    // Modal; true when the user chose Restore.
    bool AskRestore(const QString& fileName, const QString& parts, const QList<TSetupDifference>& changes);
    void ShowComparison(const QString& fileName, const QList<TSetupDifference>& differences);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(const QString& summary, const QList<TSetupDifference>& rows);

    std::unique_ptr<Ui::TfmSetupChanges> ui;
};
