// The main window's packet handler on any packet, on the offscreen platform with scripted dialogs:
// replies of every kind with any routes and payloads, raw lines, ticks, button clicks, and packets that
// come in while a dialog is up. No text of the device may reach a widget as rich text or carry control
// characters, and nothing may crash.

#include "FuzzSupport.h"
#include "decoder/MessageCatalogue.h"
#include "support/MainWindowRig.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace {

using namespace Catalogue;

// Bounds on one operation's payload, raw line and tick count, and on how deeply operations nest
// inside dialogs.
constexpr std::size_t MaxPayloadLength = 48;
constexpr std::size_t MaxRawLineLength = 80;
constexpr int MaxTicks = 40;
constexpr int MaxNesting = 2;

// Reply codes the window handles; receivePacket() takes one of these when its first boolean is
// true, and any byte otherwise.
constexpr std::array<std::uint8_t, 12> ReplyCodes = {
    RPL_BAND_DATA,     RPL_PING,  RPL_DEFAULTS_DONE, RPL_ANTENNAS,   RPL_ANTENNAS_WRITTEN, RPL_RADIO,
    RPL_RADIO_WRITTEN, RPL_LIMIT, RPL_LIMIT_WRITTEN, RPL_CIV_SEARCH, RPL_CIV_FOUND,        RPL_FIRMWARE};

// Object names of the buttons that a Click operation presses through the rig.
const std::array<const char*, 8> Buttons = {"btnRadioLoad",   "btnRadioSave",   "btnRadioDefaults",
                                            "btnAntennaLoad", "btnAntSave",     "btnAntennaDefaults",
                                            "btnLoadLimits",  "btnDefaultLimts"};

enum Operation
{
    Packet,
    RawLine,
    Ticks,
    Click,
    // The last entry, used as the upper bound of the operation choice in operate().
    OperationCount
};

bool hasControlCharacters(const QString& text)
{
    for (QChar c : text) {
        // Flags C0 controls below 0x20, DEL at 0x7F and the C1 range 0x80 to 0x9F.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return true;
    }
    return false;
}

bool shownAsRichText(const QLabel* label)
{
    // AutoText counts as rich only when Qt's guess on the current text says so.
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

class Run
{
public:
    explicit Run(FuzzedDataProvider& input) : m_input(input)
    {
        // The window's own texts, as the form sets them up: only they may be rich.
        for (const QLabel* label : m_rig.form->findChildren<QLabel*>())
            m_ownTexts[label] = label->text();
        // These snapshots are taken before any operation, so checkWidgets() skips text and
        // tooltips the form set itself and checks changed ones and any widget created later.
        for (const QWidget* widget : m_rig.form->findChildren<QWidget*>())
            m_ownToolTips[widget] = widget->toolTip();

        // An operation run here nests inside the dialog's display; MaxNesting caps the depth at 2,
        // and each nested call first needs input left and a true boolean.
        m_rig.dialogs.SetWhileShowing([this](const TDialogCall&) {
            // Replies keep arriving while the user reads a dialog.
            if (m_nesting < MaxNesting && m_input.remaining_bytes() > 0 && m_input.ConsumeBool()) {
                ++m_nesting;
                operate();
                --m_nesting;
            }
        });
        // Whether the rig connects first is taken from the input.
        if (m_input.ConsumeBool())
            m_rig.connect();
    }

    void operate()
    {
        switch (m_input.ConsumeIntegralInRange<int>(0, OperationCount - 1)) {
        case Packet:
            receivePacket();
            break;
        case RawLine: {
            const std::string line = m_input.ConsumeRandomLengthString(MaxRawLineLength);
            m_rig.receive(QByteArray(line.data(), qsizetype(line.size())));
            break;
        }
        case Ticks:
            m_rig.ticks(m_input.ConsumeIntegralInRange<int>(1, MaxTicks));
            break;
        case Click:
            // The answer is set before the click, so any yes/no dialog the click raises gets it.
            m_rig.dialogs.AnswerYesNo(m_input.ConsumeBool());
            m_rig.click(QString::fromLatin1(
                Buttons[m_input.ConsumeIntegralInRange<std::size_t>(0, Buttons.size() - 1)]));
            break;
        }
        // Runs after every operation, nested ones included, so a bad text is caught right after
        // the step that made it.
        checkWidgets();
    }

private:
    void receivePacket()
    {
        const std::uint8_t command = m_input.ConsumeBool() ? m_input.PickValueInArray(ReplyCodes)
                                                           : m_input.ConsumeIntegral<std::uint8_t>();
        const auto route1 = m_input.ConsumeIntegral<std::uint8_t>();
        auto route2 = m_input.ConsumeIntegral<std::uint8_t>();
        // Sets the ROUTE_MASK bits of the second route byte when the input asks, so routes with
        // and without those bits are fed.
        if (m_input.ConsumeBool())
            route2 |= ROUTE_MASK;
        const auto hByte = m_input.ConsumeIntegral<std::uint8_t>();
        const std::string payload = m_input.ConsumeRandomLengthString(MaxPayloadLength);
        QByteArray frame = BuildReplyFrame(command, route1, route2, hByte,
                                           QByteArray(payload.data(), qsizetype(payload.size())));
        // Drops the carriage return that ends the frame, as the line fuzzer does before ParseLine.
        frame.chop(1);
        m_rig.receive(frame);
    }

    void checkWidgets() const
    {
        for (const QLabel* label : m_rig.form->findChildren<QLabel*>()) {
            const auto own = m_ownTexts.find(label);
            // A label whose text still equals its snapshot keeps the form's own text and may be
            // rich; a label missing from the snapshot is always checked.
            if (own != m_ownTexts.end() && own->second == label->text())
                continue;
            FUZZ_CHECK(!shownAsRichText(label), "a changed label text shown as rich text");
            FUZZ_CHECK(!hasControlCharacters(label->text()), "control characters in a label");
        }
        for (const QWidget* widget : m_rig.form->findChildren<QWidget*>()) {
            const auto own = m_ownToolTips.find(widget);
            if (own != m_ownToolTips.end() && own->second == widget->toolTip())
                continue;
            FUZZ_CHECK(!Qt::mightBeRichText(widget->toolTip()), "a changed tooltip that reads as rich text");
        }
        // Field and log text is checked every time, with no snapshot exemption.
        for (const QLineEdit* edit : m_rig.form->findChildren<QLineEdit*>())
            FUZZ_CHECK(!hasControlCharacters(edit->text()), "control characters in a field");
        for (const QString& line : m_rig.log())
            FUZZ_CHECK(!hasControlCharacters(line), "control characters in the log");
    }

    FuzzedDataProvider& m_input;
    TMainWindowRig m_rig;
    std::map<const QLabel*, QString> m_ownTexts;
    std::map<const QWidget*, QString> m_ownToolTips;
    int m_nesting = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Widgets need a QApplication, which is created once for all runs.
    startFuzzApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Run run(input);
    // Operations continue until every input byte is used; each input gets a fresh Run and so a
    // fresh rig.
    while (input.remaining_bytes() > 0)
        run.operate();
    return 0;
}
