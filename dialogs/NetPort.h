#pragma once
// TfmNetPort: entry of a network port's name (rfc2217://HOST:PORT, tcp://HOST:PORT, or over TLS). Whether the
// entry is well formed is for the caller to judge.

#include <QDialog>

#include <memory>

namespace Ui {
class TfmNetPort;
}

class TfmNetPort : public QDialog
{
    Q_OBJECT
public:
    explicit TfmNetPort(QWidget* parent);
    ~TfmNetPort() override;

    // Opens with entry in the field; true when the user confirmed with OK or Enter, the field's text
    // (trimmed) then in entry.
    bool AskNetworkPort(QString& entry);

private:
    void fitToText();

    std::unique_ptr<Ui::TfmNetPort> ui;
};
