// Reply dispatcher of the main window: live status, confirmations and notices. The decoder's
// replies come recognised and filtered from TReplies.

#include "accessibility/Announcer.h"
#include "decoder/MessageCatalogue.h"
#include "decoder/Replies.h"
#include "dialogs/Dialogs.h"
#include "main_window/MainForm.h"
#include "main_window/WindowCatalogue.h"
#include "ui_MainForm.h"

#include <QLabel>

using namespace Catalogue;

void TfmMain::connectReplies()
{
    // Each catalogue text gets its own slot, which looks up the translation only when the reply
    // arrives. The slot keeps the text as a pointer, so the pointer must stay valid as long as the
    // connection does; the catalogue's string literals do.
    const auto log = [this](const char* text) {
        return [this, text] { LogMessage(Texts::translated(text)); };
    };
    const TReplies* replies = Replies.get();
    connect(replies, &TReplies::bandData, this, &TfmMain::ShowBandData);
    connect(replies, &TReplies::pingAnswered, this, &TfmMain::OnPingReply);
    connect(replies, &TReplies::defaultsDone, this, &TfmMain::ShowDefaultsDone);
    connect(replies, &TReplies::antennasReceived, this, &TfmMain::ApplyAntennaConfig);
    connect(replies, &TReplies::antennasWritten, this, log(Texts::AntennasWritten));
    connect(replies, &TReplies::radioReceived, this, &TfmMain::ApplyRadioConfig);
    // Where a confirmed radio write moves the address is the session's to say (FormCreate).
    connect(replies, &TReplies::radioWritten, this, log(Texts::RadioWritten));
    connect(replies, &TReplies::limitReceived, this, &TfmMain::ApplyBandLimit);
    // Unlike the other write confirmations, a limit write also speaks a hint once, because the
    // field still shows the old limit.
    connect(replies, &TReplies::limitWritten, this, [this] {
        LogMessage(Texts::translated(Texts::LimitWritten));
        Announcer->AnnounceOnce(Texts::translated(Texts::LimitWrittenHint));
    });
    connect(replies, &TReplies::civSearchStarted, this,
            [this] { Dialogs->ShowNotice(Texts::translated(Texts::CivSearch)); });
    connect(replies, &TReplies::civFound, this, &TfmMain::ShowCivFound);
    connect(replies, &TReplies::firmwareReceived, this, &TfmMain::ShowFirmware);
}

void TfmMain::ShowBandData(const TBandData& data)
{
    setStatusPanel(0, data.bandText());
    // A frequency of 0 or less shows the no-frequency text instead of a number. For example, 14074
    // is shown as "14074 KHz".
    setStatusPanel(1, data.KHz > 0 ? QString::number(data.KHz) + Texts::translated(Texts::KHzSuffix)
                                   : Texts::translated(Texts::NoFrequency));
}

void TfmMain::ShowFirmware(const QString& version)
{
    setStatusPanel(2, Texts::translated(Texts::FirmwarePrefix) + version);
}

void TfmMain::ShowCivFound(std::uint8_t civ)
{
    // The same text goes into the CI-V field. A later radio Save for an Icom type then reads and
    // sends the address that was found.
    const QString address = CivText(civ);
    Dialogs->ShowNotice(Texts::translated(Texts::CivFound) + address);
    ui->edCIV->setText(address);
}

void TfmMain::ShowDefaultsDone(int what)
{
    // DefaultsDoneText gives null for a code it has no text for. Such a reply is neither logged
    // nor announced.
    if (const char* text = DefaultsDoneText(what)) {
        LogMessage(Texts::translated(text));
        Announcer->AnnounceOnce(Texts::translated(Texts::DefaultsDoneHint));
    }
}
