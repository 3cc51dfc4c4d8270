/*
 * Builds a message box from the designer form, with the message font sized by ScaledPixelSize from
 * the dialog's own font and a fixed client size passed to setUpMessageBox.
 */
#include "dialogs/Notifier.h"

#include "dialogs/DialogFrame.h"
#include "ui_Notifier.h"

namespace {
constexpr QSize ClientSize{320, 104};
} // namespace

TfmNotifier::TfmNotifier(QWidget* parent) : TMessageDialog(parent), ui(std::make_unique<Ui::TfmNotifier>())
{
    ui->setupUi(this);
    QFont messageFont = font();
    messageFont.setPixelSize(ScaledPixelSize(MessagePixelSize, *this));
    setUpMessageBox(ClientSize, messageFont, ui->Msg, ui->BitBtn1);
}

TfmNotifier::~TfmNotifier() = default;
