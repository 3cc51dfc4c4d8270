#include "dialogs/NetPort.h"

#include "dialogs/DialogFrame.h"
#include "link/NetworkPortName.h"
#include "ui_NetPort.h"

#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace {
// The window's width at the default font.
constexpr int DesignWidth = 420;
} // namespace

TfmNetPort::TfmNetPort(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfmNetPort>())
{
    ui->setupUi(this);
    ui->lblForms->setText(
        tr("Enter %1.", "%1 lists the forms of a network port's name").arg(NetworkPortNameForms()));
    ui->edAddress->setMinimumWidth(FieldWidthFor(*ui->edAddress, ui->edAddress->placeholderText()));
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TfmNetPort::~TfmNetPort() = default;

void TfmNetPort::fitToText()
{
    // The instruction wraps: the window is as wide as designed, wider in proportion to a larger
    // font, and as high as the wrapped lines need. It may grow, never shrink below that.
    layout()->activate();
    const int width = std::max(layout()->totalMinimumSize().width(), ScaledPixelSize(DesignWidth, *this));
    const QSize size(width, layout()->totalHeightForWidth(width));
    setMinimumSize(size);
    resize(size);
}

bool TfmNetPort::AskNetworkPort(QString& entry)
{
    if (isVisible())
        return false;
    fitToText();
    ui->edAddress->setText(entry);
    ui->edAddress->selectAll();
    ui->edAddress->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted)
        return false;
    entry = ui->edAddress->text().trimmed();
    return true;
}
