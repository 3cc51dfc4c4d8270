#pragma once
// TAppDialogs: the tool's real dialogs behind TDialogs. The windows are children of the main
// window, which owns them; each is made hidden when first needed and reused for every later call.

#include "dialogs/Dialogs.h"
#include "dialogs/LazyDialog.h"

class QWidget;
class TfmError;
class TfmNotifier;
class TfmConfirm;
class TfmGetFreq;
class TfmNetPort;

class TAppDialogs : public TDialogs
{
public:
    // mainWindow becomes the parent and owner of the dialogs.
    explicit TAppDialogs(QWidget* mainWindow);

    void ShowError(const QString& text) override;
    void ShowNotice(const QString& text) override;
    bool AskYesNo(const QString& firstLine, const QString& secondLine) override;
    bool AskLimit(const QString& bandName, const QString& currentText) override;
    QString LimitText() const override;
    bool AskNetworkPort(QString& entry) override;

private:
    // Guarded: once the main window has gone, nothing is shown and every question is answered No.
    TLazyDialog<TfmError> fmError;
    TLazyDialog<TfmNotifier> fmNotifier;
    TLazyDialog<TfmConfirm> fmConfirm;
    TLazyDialog<TfmGetFreq> fmGetFreq;
    TLazyDialog<TfmNetPort> fmNetPort;
};
