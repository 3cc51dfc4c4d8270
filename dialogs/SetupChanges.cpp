/*
 * Shows one table of settings in two modes that share fill(): AskRestore asks before a restore and
 * returns whether Restore was chosen, while ShowComparison only reports and hides Restore. Each
 * mode sets the title, the summary, whether Restore is visible and the Cancel or Close text before
 * exec(), so the same dialog object can serve either mode in turn. The summary also becomes the
 * dialog's accessible description.
 */
#include "dialogs/SetupChanges.h"

#include "dialogs/DialogFrame.h"
#include "ui_SetupChanges.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

TfmSetupChanges::TfmSetupChanges(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfmSetupChanges>())
{
    ui->setupUi(this);
    // Columns share the table's width equally; the row numbers are hidden because the setting name
    // already identifies each row.
    ui->tblChanges->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tblChanges->verticalHeader()->setVisible(false);
    // Tab leaves the table for the buttons; the arrows walk its cells.
    ui->tblChanges->setTabKeyNavigation(false);
    connect(ui->btnRestore, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmSetupChanges::~TfmSetupChanges() = default;

// When PressFocusedButton reports the key as handled, QDialog never sees it; every other key gets
// the default dialog handling.
void TfmSetupChanges::keyPressEvent(QKeyEvent* event)
{
    // Escape keeps QDialog's meaning: Cancel, or Close for a comparison.
    if (PressFocusedButton(*this, *event))
        return;
    QDialog::keyPressEvent(event);
}

void TfmSetupChanges::fill(const QString& summary, const QList<TSetupDifference>& rows)
{
    ui->lblSummary->setText(summary);
    // Setting the row count first keeps every setItem below in range, and rows left from an
    // earlier call beyond the new count are dropped.
    ui->tblChanges->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const TSetupDifference& d = rows[row];
        // A value that is a word ("Band Data", "Undefined") reads as the page's lists show it.
        const QString cells[] = {d.Setting,
                                 QCoreApplication::translate("Catalogue", d.Decoder.toUtf8().constData()),
                                 QCoreApplication::translate("Catalogue", d.File.toUtf8().constData())};
        // Three columns in order: the setting, the decoder's value, the file's value. The table
        // takes ownership of each new item.
        for (int column = 0; column < 3; ++column)
            ui->tblChanges->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // With no rows only the summary remains, as for the "holds every setting" comparison.
    ui->tblChanges->setVisible(!rows.isEmpty());
    setAccessibleDescription(summary);
}

bool TfmSetupChanges::AskRestore(const QString& fileName, const QString& parts,
                                 const QList<TSetupDifference>& changes)
{
    setWindowTitle(tr("Restore Setup"));
    // %n takes the plural form from the number of changes; %1 becomes the parts and %2 the file
    // name.
    fill(tr("Write %1 from %2 to the decoder?\n%n of the decoder's settings will change:", nullptr,
            int(changes.size()))
             .arg(parts, fileName),
         changes);
    ui->btnRestore->setVisible(true);
    ui->btnCancel->setText(tr("Cancel"));
    // The safe answer has the focus, as in every question of the tool.
    ui->btnCancel->setFocus(Qt::OtherFocusReason);
    return exec() == QDialog::Accepted;
}

void TfmSetupChanges::ShowComparison(const QString& fileName, const QList<TSetupDifference>& differences)
{
    setWindowTitle(tr("Compare with File"));
    // Three wordings: none differ, exactly one differs, or %n differ.
    const QString summary =
        differences.isEmpty() ? tr("The decoder holds every setting of %1.").arg(fileName)
        : differences.size() == 1
            ? tr("1 setting of %1 differs from the decoder's:").arg(fileName)
            : tr("%n settings of %1 differ from the decoder's:", nullptr, int(differences.size()))
                  .arg(fileName);
    fill(summary, differences);
    ui->btnRestore->setVisible(false);
    ui->btnCancel->setText(tr("Close"));
    ui->btnCancel->setFocus(Qt::OtherFocusReason);
    // The answer is not used, because the only button shown is Close.
    exec();
}
