#pragma once
// TfmMain: the main window. It starts the device link, keeps the port list on screen, runs the
// link-rate search (TRateSearch), keeps the link alive, dispatches the decoder's replies and runs the three
// configuration pages.

#include "decoder/DecoderSetup.h"
#include "decoder/SetupOperations.h"
#include "link/DeviceLink.h"
#include "link/TickTimer.h"

#include <QIcon>
#include <QMainWindow>
#include <QStyle>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QSpinBox;
class TAnnouncer;
class THelpWindow;
class TDecoderSession;
class TRateSearch;
class TDialogs;
class TFileDialogs;
class TReplies;
struct TBandData;

namespace Ui {
class TfmMain;
}

enum TLinkState : int
{
    lsDisconnected = 0,
    lsConnecting = 1,
    lsConnected = 3,
    lsLoading = 4
};

class TfmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfmMain(std::unique_ptr<TComm> comm, QWidget* parent = nullptr);
    ~TfmMain() override;

    // The application's dialogs; created after the window, as children of it.
    void setDialogs(TDialogs* dialogs) { Dialogs = dialogs; }
    // Lists the port name as the demo decoder's and says in the log how to connect to it.
    void setDemoPort(const QString& name);
    // The windows of the "File" menu; without them its actions do nothing.
    void setFileDialogs(TFileDialogs* dialogs) { FileDialogs = dialogs; }

    // How a log line reaches a screen reader: with the lines around it; by itself, after them (the
    // result of an action); or not at all, since an error box shows it and is read.
    enum class TSpeech
    {
        Gathered,
        Result,
        InBox
    };
    void LogMessage(const QString& text, TSpeech speech = TSpeech::Gathered);
    // Logs the line and shows it (or the box's own text, if given) in the error box.
    void logAndShowError(const QString& line, const QString& shown = QString());

    // Centres the window on its screen's available area, smaller if the screen is too small for it;
    // then its contents scroll.
    void placeOnScreen();

    // Connection manager.
    void SetLinkState(TLinkState state);
    void CommListBoxClick();
    void Timer1Timer();
    void OnPingReply();
    void Delay(int ticks);
    void btnRadioLoadClick();
    void btnAntennaLoadClick();
    void btnLoadLimitsClick();
    // Asks for a network port's name and lists it after the system's ports.
    void AddNetworkPortClick();

    // Pages.
    void btnRadioSaveClick();
    void btnRadioDefaultsClick();
    void btnAntSaveClick();
    void btnAntennaDefaultsClick();
    void btnDefaultLimtsClick();
    void ed160Click(QLineEdit* sender);

    // "File" menu (MainFormFiles.cpp).
    void mnuSaveSetupClick();
    void mnuRestoreSetupClick();
    void mnuCompareClick();
    TDecoderSession& session() { return *Session; }

    // Stops the 50 ms main timer, for tests that call Timer1Timer themselves.
    void setMainTimerEnabled(bool on);
    const TTickTimer& mainTimer() const { return Timer1; }
    // Runs events until the next main tick, inside Delay and the File menu's waits; tests replace it
    // to drive ticks.
    std::function<void()> PumpEvents;

    // The style's glyph of a stock button kind (close, ignore, yes, retry, OK).
    QIcon stockGlyph(QStyle::StandardPixmap glyph);

    TComm& comm() { return *Comm; }
    TLinkState linkState() const { return LinkState; }
    int deviceAddress() const { return DeviceAddress; }
    int baudIndex() const;
    QString statusPanel(int index) const;
    // What screen readers were last told without a focus change (connection results, log lines).
    TAnnouncer& announcer() const { return *Announcer; }
    QStringList logLines() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // Ticks from now that have nothing to do (TTickTimer::NoWork: none in sight).
    int idleTicks() const;
    void waitForTick();
    void endTickWait();
    void connectControls();
    void setupStatusBar();
    void setStatusPanel(int index, const QString& text);
    void showStatusAsStale();
    void setupAccessibility();
    void setupButtonGlyphs();
    void fitToContents();
    void scrollContents();
    void turnPage(int step);
    bool pageShortcutEvent(QEvent* event);
    bool portListEvent(QEvent* event);
    bool portListMouseEvent(QEvent* event);
    bool targetKeyEvent(QAbstractButton* button, QEvent* event);
    void refreshPortList();
    void connectPortWatch();
    QListWidgetItem* portEntry(const TPortInfo& port) const;
    static QString demoEntryText(const QString& name);
    void showPortState(const QString& text);
    void reportNoAnswer();
    void reportOpenFailure(const QString& name, const QString& explanation);
    void setupPortListMenu();
    void popUpPortListMenu(const QPoint& at);
    void sendToDevice(std::uint8_t command, const QByteArray& payload = {});
    void askAndResetDefaults(const char* question, std::uint8_t what);

    // Reply dispatcher: the window's answers to the decoder's replies.
    void connectReplies();
    void ShowBandData(const TBandData& data);
    void ShowFirmware(const QString& version);
    void ShowCivFound(std::uint8_t civ);
    void ShowDefaultsDone(int what);
    void ApplyRadioConfig(const std::optional<TRadioSetup>& radio);
    void ApplyAntennaConfig(const std::optional<TAntennas>& antennas);
    void ApplyBandLimit(const TBandLimit& limit);

    void setupFileMenu();
    // "Help" menu (MainFormHelp.cpp).
    enum class THelpTopic
    {
        Keys,
        Start,
        About
    };
    void setupHelpMenu();
    void showHelp(THelpTopic topic);
    bool requireConnection();
    // True when the decoder answers; otherwise says in the log that it must be connected first.
    bool pageLinkReady();
    // A page's values count as the decoder's once read from the decoder now chosen; until then its
    // title says they are not read yet.
    void forgetPageValues();
    void markValuesRead(QGroupBox* page, bool read);
    // Points the session at the window's address; returns how the window waits for the session.
    TSetupWait prepareSession();
    // Waits for the session's job with the progress window, whose Cancel stops the session.
    bool waitForSession(TSetupJob job);
    // Reads the decoder's whole setup; on failure logs why and returns nothing.
    // Before a restore, the file it will write (see ReadBeforeRestore).
    std::optional<TDecoderSetup> readWholeSetup(const QString& failurePrefix,
                                                const TDecoderSetup* restoring = nullptr);

    // The read lines logged since the File operation under way began.
    QStringList m_operationLines;

    static int itemIndex(const QComboBox* box);
    int radioTypeIndex() const;
    int targetIndex() const;
    void selectTarget(int index);
    bool readCivByte(std::uint8_t& civ);
    bool readLimit(QLineEdit* edit, int& kHz);

    std::unique_ptr<Ui::TfmMain> ui;
    std::unique_ptr<TComm> Comm;
    TDialogs* Dialogs = nullptr;
    TFileDialogs* FileDialogs = nullptr;
    std::unique_ptr<TReplies> Replies;
    std::unique_ptr<TDecoderSession> Session;
    std::unique_ptr<TRateSearch> RateSearch;
    TTickTimer Timer1;
    // The event loop of the innermost waitForTick, which the next tick ends.
    QEventLoop* m_tickLoop = nullptr;
    QButtonGroup* TargetGroup = nullptr;
    std::array<QLabel*, 3> StatusPanels{};
    QMenu* PortListMenu = nullptr;
    TAnnouncer* Announcer = nullptr;

    TLinkState LinkState = lsDisconnected;
    int LinkTimeout = 0;
    // Ticks until the next keep-alive ping; the rate search keeps its own while it runs.
    int PollTicks = 0;
    std::array<QSpinBox*, 12> AntennaEdits{};
    std::array<QLineEdit*, 12> LimitEdits{};
    int DelayTicks = 0;
    int DeviceAddress = 0;

    // The highlighted port when the mouse was pressed in the list, and a double-click's release to skip.
    int m_pressedPortRow = -1;
    bool m_ignorePortRelease = false;
    // Counts port choices, so a configuration read that a new choice interrupted stops there.
    quint64 m_connectionSerial = 0;
    QString m_demoPort;
    std::array<THelpWindow*, 3> m_helpWindows{};
    // The port of the last rate search, named when nothing answered there.
    QString m_searchedPort;
};
