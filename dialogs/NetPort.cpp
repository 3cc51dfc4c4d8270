#include "dialogs/NetPort.h"

#include "link/NetworkPortName.h"
#include "ui_NetPort.h"

#include <QPushButton>

TfmNetPort::TfmNetPort(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfmNetPort>())
{
    ui->setupUi(this);
    ui->lblForms->setText(QStringLiteral("Enter ") + NetworkPortNameForms() + QLatin1Char('.'));
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TfmNetPort::~TfmNetPort() = default;

bool TfmNetPort::AskNetworkPort(QString& entry)
{
    if (isVisible())
        return false;
    ui->edAddress->setText(entry);
    ui->edAddress->selectAll();
    ui->edAddress->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted)
        return false;
    entry = ui->edAddress->text().trimmed();
    return true;
}
