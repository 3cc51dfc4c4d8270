// The three configuration pages of the main window: radio setup, default antennas, band limits.

#include "decoder/DecoderSetup.h"
#include "decoder/MessageCatalogue.h"
#include "dialogs/Dialogs.h"
#include "main_window/MainForm.h"
#include "main_window/WindowCatalogue.h"
#include "ui_MainForm.h"

#include <QButtonGroup>
#include <QGroupBox>

using namespace Catalogue;

int TfmMain::radioTypeIndex() const
{
    return itemIndex(ui->cbRadioType);
}

int TfmMain::targetIndex() const
{
    return TargetGroup->checkedId();
}

void TfmMain::selectTarget(int index)
{
    if (QAbstractButton* button = TargetGroup->button(index))
        button->setChecked(true);
}

bool TfmMain::pageLinkReady()
{
    // The reads right after the first answer (lsLoading) count as connected.
    if (LinkState == lsConnected || LinkState == lsLoading)
        return true;
    LogMessage(tr(Texts::NotConnected));
    return false;
}

void TfmMain::forgetPageValues()
{
    for (QGroupBox* page : {ui->gbRadio, ui->gbAntennas, ui->gbBandLimits})
        markValuesRead(page, false);
}

void TfmMain::markValuesRead(QGroupBox* page, bool read)
{
    // The title says it, so the window's starting values are not taken for the decoder's; screen
    // readers hear it as the group's name. The controls stay usable: the radio number chooses the
    // address the port is searched with, and a decoder that does not answer a read can still be
    // written.
    const char* const plainTitle = "plainTitle";
    if (!page->property(plainTitle).isValid())
        page->setProperty(plainTitle, page->title());
    const QString title = page->property(plainTitle).toString();
    page->setTitle(read ? title : tr("%1 (not read yet)").arg(title));
}

bool TfmMain::readCivByte(std::uint8_t& civ)
{
    const std::optional<std::uint8_t> value = ParseCiv(ui->edCIV->text());
    if (!value) {
        Dialogs->ShowError(Texts::translated(Texts::CivError));
        return false;
    }
    civ = *value;
    return true;
}

void TfmMain::btnRadioSaveClick()
{
    std::uint8_t civ = 0;
    if (radioTypeIndex() == ICOM_TYPE) {
        if (!readCivByte(civ))
            return;
    } else {
        ui->edCIV->setText(QString::fromLatin1(Texts::CivZero));
    }

    TRadioSetup radio;
    radio.Number = itemIndex(ui->cbRadioNumber);
    radio.Type = radioTypeIndex();
    radio.Rate = itemIndex(ui->cbBaudRate);
    radio.Civ = civ;
    radio.Polling = ui->cbPolling->isChecked();
    radio.Timeout = ui->cbTimeout->isChecked();
    radio.Aux = itemIndex(ui->cbAuxRS232);
    radio.Switch = ui->edSwitch->value();
    radio.Target = targetIndex();
    sendToDevice(CMD_WRITE_RADIO, Payload::radioRecord(radio));
}

void TfmMain::askAndResetDefaults(const char* question, std::uint8_t what)
{
    if (Dialogs->AskYesNo(Texts::translated(question), QString()))
        sendToDevice(CMD_DEFAULTS, Payload::defaults(what));
}

void TfmMain::btnRadioDefaultsClick()
{
    askAndResetDefaults(Texts::AskRadioDefaults, DEFAULTS_RADIO);
}

void TfmMain::ApplyRadioConfig(const std::optional<TRadioSetup>& radio)
{
    LogMessage(Texts::translated(Texts::RadioReceived));
    if (!radio)
        return;
    markValuesRead(ui->gbRadio, true);
    ui->cbRadioNumber->setCurrentIndex(radio->Number);
    // An unknown type or rate leaves the page's choice as it is.
    if (radio->Type < int(RadioTypeNames.size()))
        ui->cbRadioType->setCurrentIndex(radio->Type);
    if (radio->Rate < ui->cbBaudRate->count())
        ui->cbBaudRate->setCurrentIndex(radio->Rate);
    if (radioTypeIndex() == ICOM_TYPE)
        ui->edCIV->setText(CivText(radio->Civ));
    ui->cbPolling->setChecked(radio->Polling);
    ui->cbTimeout->setChecked(radio->Timeout);
    ui->cbAuxRS232->setCurrentIndex(radio->Aux);
    ui->edSwitch->setValue(radio->Switch);
    selectTarget(radio->Target);
}

void TfmMain::btnAntSaveClick()
{
    TAntennas antennas{};
    for (int i = 0; i < BAND_COUNT; ++i)
        antennas[i] = AntennaEdits[i]->value();
    sendToDevice(CMD_WRITE_ANTENNAS, Payload::antennas(antennas));
}

void TfmMain::btnAntennaDefaultsClick()
{
    askAndResetDefaults(Texts::AskAntennaDefaults, DEFAULTS_ANTENNAS);
}

void TfmMain::ApplyAntennaConfig(const std::optional<TAntennas>& antennas)
{
    LogMessage(Texts::translated(Texts::AntennaReceived));
    if (!antennas)
        return;
    markValuesRead(ui->gbAntennas, true);
    for (int i = 0; i < BAND_COUNT; ++i)
        AntennaEdits[i]->setValue((*antennas)[i]); // the box keeps 9 and up at 8
}

void TfmMain::btnDefaultLimtsClick()
{
    askAndResetDefaults(Texts::AskLimitDefaults, DEFAULTS_LIMITS);
}

bool TfmMain::readLimit(QLineEdit* edit, int& kHz)
{
    const int band = edit->property("tag").toInt();
    QString text = edit->text();
    // A rejected entry opens the dialog again with what was typed, until OK with a valid number or Cancel.
    while (Dialogs->AskLimit(QString::fromLatin1(BandNames[band - 1]), text)) {
        text = Dialogs->LimitText();
        bool ok = false;
        const int value = text.trimmed().toInt(&ok, 10);
        if (ok && IsValidLimit(value)) {
            kHz = value;
            return true;
        }
        Dialogs->ShowError(Texts::translated(Texts::LimitError));
    }
    return false;
}

void TfmMain::ed160Click(QLineEdit* sender)
{
    const int band = sender->property("tag").toInt();
    if (!isValidBand(band))
        return;
    int kHz = 0;
    if (!readLimit(sender, kHz))
        return;
    sendToDevice(CMD_WRITE_LIMIT, Payload::limit(band, kHz));
}

void TfmMain::ApplyBandLimit(const TBandLimit& limit)
{
    LimitEdits[limit.Band - 1]->setText(QString::number(limit.KHz));
    markValuesRead(ui->gbBandLimits, true);
    LogMessage(Texts::translated(Texts::LimitReceivedPrefix) +
               QString::fromLatin1(BandNames[limit.Band - 1]) +
               Texts::translated(Texts::LimitReceivedSuffix));
}
