/*
 * Holds the window's dialog boxes, each built on the main window, and passes each message or
 * question to its box. When a box comes back null, messages are dropped, questions answer false
 * and LimitText answers an empty string.
 */
#include "dialogs/AppDialogs.h"

#include "dialogs/Confirm.h"
#include "dialogs/ErrorDlg.h"
#include "dialogs/GetFreq.h"
#include "dialogs/NetPort.h"
#include "dialogs/Notifier.h"

TAppDialogs::TAppDialogs(QWidget* mainWindow)
    : fmError(mainWindow), fmNotifier(mainWindow), fmConfirm(mainWindow), fmGetFreq(mainWindow),
      fmNetPort(mainWindow)
{
}

void TAppDialogs::ShowError(const QString& text)
{
    if (TfmError* box = fmError.get())
        box->ShowError(text);
}

void TAppDialogs::ShowNotice(const QString& text)
{
    if (TfmNotifier* box = fmNotifier.get())
        box->ShowNotice(text);
}

bool TAppDialogs::AskYesNo(const QString& firstLine, const QString& secondLine)
{
    TfmConfirm* box = fmConfirm.get();
    return box && box->AskYesNo(firstLine, secondLine);
}

bool TAppDialogs::AskLimit(const QString& bandName, const QString& currentText)
{
    TfmGetFreq* box = fmGetFreq.get();
    // LimitText later reads the entry from this same box, so it belongs after an AskLimit that
    // returned true.
    return box && box->AskLimit(bandName, currentText);
}

QString TAppDialogs::LimitText() const
{
    const TfmGetFreq* box = fmGetFreq.made();
    return box ? box->LimitText() : QString();
}

bool TAppDialogs::AskNetworkPort(QString& entry)
{
    TfmNetPort* box = fmNetPort.get();
    return box && box->AskNetworkPort(entry);
}
