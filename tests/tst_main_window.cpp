// The main window driven tick by tick against a fake serial port: start state, rate search,
// keep-alive, link loss, the connection sequence, the reply dispatcher and the three pages.

#include "accessibility/Announcer.h"
#include "decoder/MessageCatalogue.h"
#include "main_window/WindowCatalogue.h"
#include "support/MainWindowRig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace Catalogue;

// Every test builds its own TMainWindowRig, so no window state, sent frame, log line or dialog
// call carries over from one test to the next. Each data-driven test pairs a _data method, which
// adds the rows, with the method of the same name, which runs once per row. Sent frames are
// compared as the literal text on the wire, such as "[R51T03H03]\r". The 51 in such a frame
// follows the radio number: index 0 sends to 50, index 1 to 51 and index 3 to 53.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startState();
    void namedControls_data();
    void namedControls();
    void captions_data();
    void captions();
    void fieldsAreAnnouncedByTheirLabels();
    void rateSearchSchedule();
    void mainTimerWakesOnlyForWork_data();
    void mainTimerWakesOnlyForWork();
    void searchWithoutAnswerFallsBackToDisconnected();
    void openFailureShowsCauseAndRemedy_data();
    void openFailureShowsCauseAndRemedy();
    void longPortNameFitsTheLabel();
    void disableClosesThePort();
    void connectSequence();
    void keepAliveAndLinkLoss();
    void answerAfterSearchGivesUpTurnsLampGreenWithoutReads();
    void firstTickListsDisableBeforeThePorts_data();
    void firstTickListsDisableBeforeThePorts();
    void portListFollowsNamesAndKeepsTheOpenPort();
    void pulledPortComesBackByItself_data();
    void pulledPortComesBackByItself();
    void clickOnAnotherPortDuringReads();
    void closeDuringReadsEndsAfterSequence();
    void dispatcher_data();
    void dispatcher();
    void civNoticesAndField();
    void framesDuringNoticeAreHandledAfterInOrder();
    void logKeepsEveryLineAndFollowsTheEnd();
    void radioRecordApplied_data();
    void radioRecordApplied();
    void outOfRangeTypeAndRateKeepEarlierValues();
    void loadEmptiesCivUntilAnIcomRecord();
    void radioSave_data();
    void radioSave();
    void radioWrittenFollowsNewRadioNumber();
    void antennas();
    void limits();
    void limitEntryRejectsBadInput_data();
    void limitEntryRejectsBadInput();
    void resetQuestions_data();
    void resetQuestions();
};

// Checks the window as built, with no tick run, and then after exactly one tick. These are the
// defaults every other test starts from. Radio 1 is why frames go to address 51, and the checks
// show the first tick scans the ports but opens none.
void TestMainWindow::startState()
{
    TMainWindowRig rig;
    QVERIFY(rig.log().isEmpty());
    QCOMPARE(rig.combo("cbRadioNumber")->currentText(), QString("Radio 1"));
    QCOMPARE(rig.combo("cbRadioType")->currentText(), QString("Undefined"));
    QCOMPARE(rig.combo("cbRadioType")->count(), int(RadioTypeNames.size()));
    QCOMPARE(rig.combo("cbBaudRate")->currentText(), QString("1200"));
    QCOMPARE(rig.combo("cbAuxRS232")->currentText(), QString("Disable"));
    QCOMPARE(rig.child<QSpinBox>("edSwitch")->value(), 1);
    // No target button is checked at start. That is why an untouched save sends FF in the target
    // byte (see the "right after start" row of radioSave_data).
    for (int i = 0; i < int(TargetNames.size()); ++i)
        QVERIFY(!rig.child<QRadioButton>(QString("rbTarget%1").arg(i))->isChecked());
    QCOMPARE(rig.child<QTabWidget>("ConfigPages")->currentWidget()->objectName(), QString("TabSheet1"));
    QCOMPARE(rig.form->windowTitle(), QString("Tolvane Decoder Setup v1.2"));
    // The menu bar adds its height on top; the rest keeps its size.
    QCOMPARE(rig.form->size(), QSize(865, 333 + rig.form->menuBar()->sizeHint().height()));
    QVERIFY(!(rig.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(rig.child<QLabel>("lblComm")->text(), QString("Disabled"));

    // The link timeout is 0 at start, so the first tick shows the lamp red; the first scan lists the ports.
    rig.tick();
    QCOMPARE(rig.lamp(), QString("Disconected"));
    QCOMPARE(rig.lampColour(), QColor(255, 0, 0));
    QCOMPARE(rig.portEntries(), QStringList({"Disable", "/dev/ttyUSB0"}));
    // Highlighted from the start, so the list's focus shows; highlighting chose nothing.
    QCOMPARE(rig.ports->currentRow(), 0);
    QCOMPARE(rig.port->openCalls, 0);
}

// Each row names a widget by objectName and the exact class it must have. The rig and the other
// tests find widgets by these names, so renaming a control breaks them all.
void TestMainWindow::namedControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char*, const char*>> controls = {{"gbComm", "QGroupBox"},
                                                             {"ledComm", "QLabel"},
                                                             {"lblComm", "QLabel"},
                                                             {"CommListBox", "QListWidget"},
                                                             {"BitBtn1", "QPushButton"},
                                                             {"ConfigPages", "QTabWidget"},
                                                             {"TabSheet1", "QWidget"},
                                                             {"TabSheet2", "QWidget"},
                                                             {"TabSheet4", "QWidget"},
                                                             {"gbMessages", "QGroupBox"},
                                                             {"MsgMemo", "QPlainTextEdit"},
                                                             {"StatusBar", "QStatusBar"},
                                                             {"gbRadio", "QGroupBox"},
                                                             {"cbRadioNumber", "QComboBox"},
                                                             {"cbRadioType", "QComboBox"},
                                                             {"edCIV", "QLineEdit"},
                                                             {"cbBaudRate", "QComboBox"},
                                                             {"cbPolling", "QCheckBox"},
                                                             {"cbTimeout", "QCheckBox"},
                                                             {"cbAuxRS232", "QComboBox"},
                                                             {"edSwitch", "QSpinBox"},
                                                             {"rbSelectMode", "QGroupBox"},
                                                             {"btnRadioDefaults", "QPushButton"},
                                                             {"btnRadioSave", "QPushButton"},
                                                             {"btnRadioLoad", "QPushButton"},
                                                             {"gbAntennas", "QGroupBox"},
                                                             {"btnAntennaDefaults", "QPushButton"},
                                                             {"btnAntSave", "QPushButton"},
                                                             {"btnAntennaLoad", "QPushButton"},
                                                             {"gbBandLimits", "QGroupBox"},
                                                             {"btnDefaultLimts", "QPushButton"},
                                                             {"btnLoadLimits", "QPushButton"}};
    for (const auto& [name, className] : controls)
        QTest::newRow(name) << QString(name) << QString(className);
    // The twelve bands, in the order the band and limit frames number them: 160 is band 1 and 6 is
    // band 12. So band 07 is 20M and band 05 is 40M (see dispatcher_data and limits). Each band
    // has an antenna spin box "se" and a limit field "ed", which gives 24 rows.
    for (const char* band : {"160", "80", "75", "60", "40", "30", "20", "17", "15", "12", "10", "6"}) {
        QTest::addRow("se%s", band) << QString("se%1").arg(band) << QString("QSpinBox");
        QTest::addRow("ed%s", band) << QString("ed%1").arg(band) << QString("QLineEdit");
    }
}

// The class name must match exactly, so a subclass of the expected widget fails the row.
void TestMainWindow::namedControls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    TMainWindowRig rig;
    QWidget* widget = rig.form->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString(widget->metaObject()->className()), className);
}

void TestMainWindow::captions_data()
{
    QTest::addColumn<QString>("name");
    // The caption, group title or page title as it reads at start (the pages' titles say their values
    // are not read yet until the first read); for a list, its items joined by '|'.
    QTest::addColumn<QString>("text");
    // Items of a combo box are listed in index order. Several tests choose items by index, so
    // reordering them changes what those indexes select.
    const QList<QPair<const char*, const char*>> texts = {
        {"gbComm", "Connection"},
        {"lblComm", "Disabled"},
        {"BitBtn1", "Close App"},
        {"TabSheet1", "Radio"},
        {"TabSheet2", "Antennas"},
        {"TabSheet4", "Band Limits"},
        {"gbMessages", "Messages"},
        {"gbRadio", "Radio Setup (not read yet)"},
        {"lblNumber", "Number"},
        {"cbRadioNumber", "Undefined|Radio 1|Radio 2|Radio 3|Radio 4"},
        {"lblType", "Type"},
        {"cbRadioType",
         "Undefined|Band Data|Icom|Kenwood (IF)|Kenwood (FA)|Yaesu (IF)|Yaesu (FA)|FT-840|FT-847|"
         "FT-920|FT-1000MP|TenTec Orion|Flex on USB"},
        {"lblCIV", "CI-V"},
        {"lblCIVHint1", "Enter FF for"},
        {"lblCIVHint2", "Auto-detect"},
        {"lblBaud", "Baud"},
        {"cbBaudRate", "1200|2400|4800|9600|19200|38400|57600"},
        {"cbPolling", "Radio Polling"},
        {"cbTimeout", "Radio Timeout"},
        {"lblAux", "Aux RS-232"},
        {"cbAuxRS232", "Disable|Kenwood (FA)|Kenwood (IF)|Yaesu (FA)|Yaesu (IF)"},
        {"lblSwitch", "Switch #"},
        {"rbSelectMode", "Target"},
        {"rbTarget0", "PC App"},
        {"rbTarget1", "Switch"},
        {"rbTarget2", "Brevin"},
        {"rbTarget3", "Corla"},
        {"rbTarget4", "Feno-4"},
        {"rbTarget5", "Hask-9"},
        {"rbTarget6", "Jurm-3"},
        {"btnRadioDefaults", "Defaults"},
        {"btnRadioSave", "Save"},
        {"btnRadioLoad", "Load"},
        {"gbAntennas", "Default Antennas (not read yet)"},
        {"btnAntennaDefaults", "Defaults"},
        {"btnAntSave", "Save"},
        {"btnAntennaLoad", "Load"},
        {"gbBandLimits", "Band Limits (not read yet)"},
        {"lblLimitCaption1", "Upper frequency limit for each band (KHz)"},
        {"lblLimitCaption2", "Lower limit  is upper limit of the next lower band"},
        {"btnDefaultLimts", "Set to Defaults"},
        {"btnLoadLimits", "Load"}};
    for (const auto& [name, text] : texts)
        QTest::newRow(name) << QString(name) << QString(text);
    for (const char* band : {"160", "80", "75", "60", "40", "30", "20", "17", "15", "12", "10", "6"}) {
        QTest::addRow("lblAnt%s", band) << QString("lblAnt%1").arg(band) << QString("%1:").arg(band);
        QTest::addRow("lblLimit%s", band) << QString("lblLimit%1").arg(band) << QString("%1:").arg(band);
    }
}

// Reads the caption by the widget's kind, tried in order. QAbstractButton covers push buttons,
// check boxes and radio buttons alike.
void TestMainWindow::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    TMainWindowRig rig;
    QWidget* widget = rig.child<QWidget>(name);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        shown = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        shown = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        shown = group->title();
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        shown = items.join(QLatin1Char('|'));
    } else {
        auto* pages = rig.child<QTabWidget>("ConfigPages");
        shown = pages->tabText(pages->indexOf(widget));
    }
    QCOMPARE(withoutAccessKey(shown), text);
}

// A field passes when at least one label has it as its buddy and reads the expected text. The two
// antenna spin boxes are also checked for a full accessible name, which the bare "160:" label does
// not give.
void TestMainWindow::fieldsAreAnnouncedByTheirLabels()
{
    TMainWindowRig rig;
    const QList<QPair<const char*, const char*>> buddies = {{"cbRadioNumber", "Number"},
                                                            {"cbRadioType", "Type"},
                                                            {"edCIV", "CI-V"},
                                                            {"cbBaudRate", "Baud"},
                                                            {"cbAuxRS232", "Aux RS-232"},
                                                            {"edSwitch", "Switch #"},
                                                            {"se160", "160:"},
                                                            {"se6", "6:"},
                                                            {"ed20", "20:"}};
    // findChildren searches recursively, so labels inside group boxes and tab pages are included.
    const QList<QLabel*> labels = rig.form->findChildren<QLabel*>();
    for (const auto& [field, text] : buddies) {
        QWidget* widget = rig.child<QWidget>(field);
        const bool found = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->buddy() == widget && withoutAccessKey(label->text()) == text;
        });
        QVERIFY2(found, field);
    }
    QCOMPARE(rig.child<QSpinBox>("se160")->accessibleName(), QString("Antenna for 160M"));
    QCOMPARE(rig.child<QSpinBox>("se6")->accessibleName(), QString("Antenna for 6M"));
    // The port list has no labelled buddy among the rows above. Only a non-empty accessible name
    // is required of it, whatever its wording.
    QVERIFY(!rig.child<QListWidget>("CommListBox")->accessibleName().isEmpty());
}

// The search tries 7 rates, 4 slots per rate and 4 ticks per slot, which is 112 ticks. Pings go
// out on a slot's first tick, and the countdown shown on the lamp is 7 minus the rate's index. For
// example, 19200 is index 2: its pings leave on ticks 33, 37 and 41 after the choice, and the lamp
// reads "Connecting...5".
void TestMainWindow::rateSearchSchedule()
{
    TMainWindowRig rig;
    rig.tick();
    rig.choosePort(1);
    QVERIFY(rig.port->isOpen());
    QCOMPARE(rig.lamp(), QString("Connecting...7"));
    QCOMPARE(rig.lampColour(), QColor(240, 240, 144));
    QCOMPARE(rig.child<QLabel>("lblComm")->text(), QString("Using /dev/ttyUSB0"));

    // A ping every 4th tick, three per rate; the fourth slot steps down to the next slower rate.
    const QList<int> rates = {57600, 38400, 19200, 9600, 4800, 2400, 1200};
    for (int r = 0; r < rates.size(); ++r) {
        for (int slot = 0; slot < 4; ++slot) {
            // The sent list is cleared before each tick, so sentFrames holds only what that single
            // tick wrote.
            rig.clearSent();
            rig.tick();
            if (slot < 3) {
                QCOMPARE(rig.sentFrames(), QList<QByteArray>({"[R51T03H03]\r"}));
                QCOMPARE(rig.port->baudRate, rates[r]);
                QCOMPARE(rig.lamp(), QString("Connecting...%1").arg(7 - r));
            } else {
                QVERIFY(rig.sentFrames().isEmpty());
            }
            rig.clearSent();
            // The other three ticks of every slot must stay silent. This pins a slot to exactly 4
            // ticks.
            rig.ticks(3);
            QVERIFY(rig.sentFrames().isEmpty());
        }
    }
}

// The rows bound the schedule read in the test. A connected link wakes at least every
// KEEPALIVE_POLL_TICKS + 1 ticks. Searching, or having a line to speak, wakes every tick.
void TestMainWindow::mainTimerWakesOnlyForWork_data()
{
    // The ticks the main timer sleeps through, the one with work included: 0 sleeps until woken.
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::newRow("no port open") << "closed" << 0 << 0;
    QTest::newRow("rate search") << "searching" << 1 << 1;
    QTest::newRow("connected, idle") << "connected" << 2 << KEEPALIVE_POLL_TICKS + 1;
    QTest::newRow("decoder silent, lamp red") << "silent" << 2 << KEEPALIVE_POLL_TICKS + 1;
    QTest::newRow("a log line to speak") << "speaking" << 1 << 1;
}

void TestMainWindow::mainTimerWakesOnlyForWork()
{
    QFETCH(QString, state);
    QFETCH(int, fewest);
    QFETCH(int, most);

    TMainWindowRig rig;
    rig.tick();
    if (state == "searching") {
        rig.choosePort(1);
    } else if (state != "closed") {
        // rig.connect leaves the link connected. "silent" then waits past the link timeout so the
        // lamp turns red. "speaking" receives an antennas-written frame, which logs "Antenna
        // assignments updated" (see dispatcher_data) and leaves a fresh line to speak.
        rig.connect();
        // The reads' waits and the spoken lines are over.
        rig.ticks(TAnnouncer::MaxWaitTicks);
        if (state == "silent")
            rig.ticks(MainTimer::LINK_TIMEOUT_TICKS + TAnnouncer::MaxWaitTicks);
        if (state == "speaking")
            rig.receive("[TA3R0151H00]");
    }
    // The timer is enabled only while its schedule is read and disabled again at once. Otherwise
    // it would run on its own, and the rig could no longer drive every tick by hand.
    const auto scheduledNow = [&rig] {
        rig.form->setMainTimerEnabled(true);
        const int ticks = rig.form->mainTimer().scheduledTicks();
        rig.form->setMainTimerEnabled(false);
        return ticks;
    };
    // Two ticks in a row: a keep-alive is due on one of them at most.
    const int first = scheduledNow();
    rig.tick();
    const int scheduled = std::max(first, scheduledNow());
    QVERIFY2(scheduled >= fewest && scheduled <= most, qPrintable(QString::number(scheduled)));
}

// After the choice, the pings at 1200 leave on ticks 97, 101 and 105. Tick 109 is that rate's
// empty fourth slot, and there the search gives up. So 108 ticks still show "Connecting...1", and
// the next tick shows the lamp red.
void TestMainWindow::searchWithoutAnswerFallsBackToDisconnected()
{
    TMainWindowRig rig;
    rig.tick();
    rig.choosePort(1);
    rig.ticks(108);
    QCOMPARE(rig.lamp(), QString("Connecting...1"));
    rig.tick();
    QCOMPARE(rig.lamp(), QString("Disconected"));
    QCOMPARE(rig.form->linkState(), lsDisconnected);
    // The port stays open at 1200 bit/s and keep-alive pings go on every 46th tick.
    QVERIFY(rig.port->isOpen());
    QCOMPARE(rig.port->baudRate, 1200);
    rig.clearSent();
    // 92 ticks span exactly two 46-tick periods, so two pings are sent whatever the phase of the
    // keep-alive counter.
    rig.ticks(46 * 2);
    QCOMPARE(rig.sentFrames().size(), 2);
}

// Each row gives the kind of failure, the system's error text and the second line the operator
// should see. Rows of kind Other show the system's text unchanged, and an empty text is replaced
// by a fixed sentence.
void TestMainWindow::openFailureShowsCauseAndRemedy_data()
{
    QTest::addColumn<TOpenFailure>("failure");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("explanation");

#ifdef Q_OS_WIN
    // Windows has no device groups or lock files: the remedies name only what Windows does.
    QTest::newRow("access denied") << TOpenFailure::AccessDenied << "Access is denied"
                                   << "Permission denied: Windows does not let your user open /dev/ttyUSB0.";
    QTest::newRow("busy") << TOpenFailure::Busy << "Access is denied"
                          << "/dev/ttyUSB0 is in use by another program (Windows gives a serial port to "
                             "one program at a time). Close that program, then choose the port again.";
#else
    // The fake device does not exist, so no group can be read from it; the real port's tests
    // cover the group and the program holding the port.
    QTest::newRow("access denied") << TOpenFailure::AccessDenied << "Permission denied"
                                   << "Permission denied: your user may not open /dev/ttyUSB0.";
    QTest::newRow("busy")
        << TOpenFailure::Busy << "Permission denied"
        << "/dev/ttyUSB0 is in use by another program (a terminal program, a modem or GPS "
           "service, or another copy of this tool). Close that program, then choose the port "
           "again.";
#endif
    QTest::newRow("gone")
        << TOpenFailure::NotPresent << "No such file or directory"
        << "/dev/ttyUSB0 is no longer present: it was unplugged or renamed since the list was "
           "drawn. Plug it in again, or choose another port.";
    QTest::newRow("remote port refused") << TOpenFailure::Other << "Connection refused by 10.0.0.5:2217"
                                         << "Connection refused by 10.0.0.5:2217";
    QTest::newRow("no reason given") << TOpenFailure::Other << ""
                                     << "The system gave no reason.";
}

// The failure is set up after the first tick, so the port list exists and row 1 is /dev/ttyUSB0.
// The dialog shows the two-line message whole, while the log gets one line per part. The window
// stays disconnected and its label keeps "Disabled".
void TestMainWindow::openFailureShowsCauseAndRemedy()
{
    QFETCH(TOpenFailure, failure);
    QFETCH(QString, errorText);
    QFETCH(QString, explanation);

    TMainWindowRig rig;
    rig.tick();
    rig.port->openSucceeds = false;
    rig.port->failure = failure;
    rig.port->error = errorText;
    rig.choosePort(1);

    const QString message = "Error opening /dev/ttyUSB0\n" + explanation;
    QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>({{TDialogKind::Error, message, ""}}));
    QCOMPARE(rig.log(), message.split('\n'));
    QCOMPARE(rig.form->linkState(), lsDisconnected);
    QCOMPARE(rig.child<QLabel>("lblComm")->text(), QString("Disabled"));
    QVERIFY(!rig.port->isOpen());
}

// The rig lists only this port, so row 1 is the long name. The label's visible text must fit its
// contents width, while the accessible name and the tooltip carry the full name.
void TestMainWindow::longPortNameFitsTheLabel()
{
    const QString name = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    TMainWindowRig rig({name});
    rig.tick();
    rig.choosePort(1);
    auto* label = rig.child<QLabel>("lblComm");
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QCOMPARE(label->accessibleName(), "Using " + name);
    QCOMPARE(label->toolTip(), "Using " + name);
}

// Choosing row 0, "Disable", closes the port and clears status panel 0. 100 ticks is more than two
// keep-alive periods, so the check shows no ping follows.
void TestMainWindow::disableClosesThePort()
{
    TMainWindowRig rig;
    rig.connect();
    rig.choosePort(0);
    QVERIFY(!rig.port->isOpen());
    QCOMPARE(rig.lamp(), QString("Disconected"));
    QCOMPARE(rig.child<QLabel>("lblComm")->text(), QString("Disabled"));
    QVERIFY(rig.form->statusPanel(0).isEmpty());
    rig.clearSent();
    rig.ticks(100);
    QVERIFY(rig.sentFrames().isEmpty());
}

// After 33 ticks the third rate, 19200, has sent its first ping. The answer comes at that rate, so
// the log names 19200. The three reads go to address 50 because radio number index 0 was chosen.
// 15 ticks pass for three waits of 5 ticks each.
void TestMainWindow::connectSequence()
{
    TMainWindowRig rig;
    rig.combo("cbRadioNumber")->setCurrentIndex(0); // "Undefined" talks to 50 hex
    rig.tick();
    rig.choosePort(1);
    rig.ticks(1 + 16 * 2); // the third rate's first ping has gone out
    QCOMPARE(rig.port->baudRate, 19200);
    rig.clearSent();
    const int before = rig.tickCount();
    rig.receive("[T87R0150H00M03]");
    QCOMPARE(rig.log(), QStringList({"Connected at 19200 baud"}));
    // One keep-alive ping leaves during the first wait, then the three reads, each after 5 ticks.
    QCOMPARE(rig.sentFrames(),
             QList<QByteArray>({"[R50T03H03]\r", "[R50T07H]\r", "[R50T0AH]\r", "[R50T1BH00]\r"}));
    QCOMPARE(rig.lamp(), QString("Connected"));
    QCOMPARE(rig.lampColour(), QColor(0, 255, 0));
    QCOMPARE(rig.form->linkState(), lsConnected);
    // Each of the three waits ends on its fifth tick.
    QCOMPARE(rig.tickCount() - before, 15);
}

// 138 ticks hold three keep-alive periods of 46 ticks. Every ping goes to 51 and carries the byte
// 03 that the answer echoes.
void TestMainWindow::keepAliveAndLinkLoss()
{
    TMainWindowRig rig;
    rig.connect();
    rig.clearSent();
    rig.ticks(46 * 3);
    QCOMPARE(rig.sentFrames().size(), 3);
    for (const QByteArray& frame : rig.sentFrames())
        QCOMPARE(frame, QByteArray("[R51T03H03]\r"));

    // 300 ticks after the last answer the lamp is still green; the 301st turns it red.
    rig.receive("[T87R0151H00M03]");
    rig.ticks(300);
    QCOMPARE(rig.lamp(), QString("Connected"));
    rig.tick();
    QCOMPARE(rig.lamp(), QString("Disconected"));
    // The next answer turns it green again without reading the configuration.
    rig.clearSent();
    rig.receive("[T87R0151H00M03]");
    QCOMPARE(rig.lamp(), QString("Connected"));
    QVERIFY(rig.sentFrames().isEmpty());
}

// 110 ticks is past tick 109, where the search gives up. A late answer then only turns the lamp
// green. The configuration is not read, and no "Connected at" line is logged.
void TestMainWindow::answerAfterSearchGivesUpTurnsLampGreenWithoutReads()
{
    TMainWindowRig rig;
    rig.tick();
    rig.choosePort(1);
    rig.ticks(110);
    rig.clearSent();
    rig.clearLog(); // the line saying nobody answered
    rig.receive("[T87R0151H00M03]");
    QCOMPARE(rig.lamp(), QString("Connected"));
    QVERIFY(rig.log().isEmpty());
    QVERIFY(rig.sentFrames().isEmpty());
}

void TestMainWindow::firstTickListsDisableBeforeThePorts_data()
{
    QTest::addColumn<QStringList>("systemPorts");
    QTest::newRow("no ports") << QStringList();
    QTest::newRow("ports in the system's order") << QStringList({"/dev/ttyUSB1", "/dev/ttyACM0"});
}

// Before the first tick the list is empty. Afterwards "Disable" comes first and the system's ports
// follow unsorted; the second row puts ttyUSB1 ahead of ttyACM0 to catch any sorting.
void TestMainWindow::firstTickListsDisableBeforeThePorts()
{
    QFETCH(QStringList, systemPorts);
    TMainWindowRig rig(systemPorts);
    QVERIFY(rig.portEntries().isEmpty());

    rig.tick();

    QCOMPARE(rig.portEntries(), QStringList("Disable") + systemPorts);
    QCOMPARE(rig.ports->item(0)->toolTip(), QString("Disable"));
    QVERIFY(rig.ports->item(0)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
}

// The swap keeps the number of names the same, so a refresh that compared only counts would miss
// it. 21 ticks are enough for the next scan. A port with details shows "name - description
// (manufacturer)". Its tooltip and accessible description add the serial number, while a port
// without details keeps its plain name and an empty description.
void TestMainWindow::portListFollowsNamesAndKeepsTheOpenPort()
{
    TMainWindowRig rig({"/dev/ttyUSB0", "/dev/ttyUSB1"});
    rig.connect();
    const int opens = rig.port->openCalls;
    const int closes = rig.port->closeCalls;
    QCOMPARE(rig.ports->item(1)->toolTip(), QString("/dev/ttyUSB0"));
    QVERIFY(rig.ports->item(1)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());

    // One adapter pulled and another plugged within a scan: the same count, other names.
    rig.lister->names = QStringList({"/dev/ttyUSB0", "/dev/ttyACM0"});
    rig.lister->details["/dev/ttyACM0"] = TPortInfo{{}, "FT232R USB UART", "FTDI", "A10K3X9B"};
    rig.ticks(21);

    QCOMPARE(rig.portEntries(),
             QStringList({"Disable", "/dev/ttyUSB0", "/dev/ttyACM0 - FT232R USB UART (FTDI)"}));
    QCOMPARE(rig.ports->item(2)->toolTip(),
             QString("/dev/ttyACM0 - FT232R USB UART (FTDI)\nserial A10K3X9B"));
    QCOMPARE(rig.ports->item(2)->data(Qt::AccessibleDescriptionRole).toString(), QString("serial A10K3X9B"));
    // The refresh neither touched the open port nor ran the port choice.
    QVERIFY(rig.port->isOpen());
    QCOMPARE(rig.port->openCalls, opens);
    QCOMPARE(rig.port->closeCalls, closes);
    QCOMPARE(rig.port->portName, QString("/dev/ttyUSB0"));
    QCOMPARE(rig.lamp(), QString("Connected"));
    QCOMPARE(rig.child<QLabel>("lblComm")->toolTip(), QString("Using /dev/ttyUSB0"));
}

void TestMainWindow::pulledPortComesBackByItself_data()
{
    QTest::addColumn<QString>("returnsAs");
    QTest::addColumn<bool>("disableMeanwhile");
    QTest::newRow("same name") << "/dev/ttyUSB0" << false;
    QTest::newRow("same adapter, new name") << "/dev/ttyUSB1" << false;
    QTest::newRow("Disable ends the watch") << "/dev/ttyUSB0" << true;
}

void TestMainWindow::pulledPortComesBackByItself()
{
    QFETCH(QString, returnsAs);
    QFETCH(bool, disableMeanwhile);
    TMainWindowRig rig;
    const TPortInfo adapter{{}, "FT232R USB UART", "FTDI", "A10K3X9B"};
    rig.lister->details["/dev/ttyUSB0"] = adapter;
    rig.connect();
    QCOMPARE(rig.lamp(), QString("Connected"));

    // Emitted by hand, in the way the serial port signals a vanished device. The window must log
    // it, close the port and turn the lamp red at once.
    emit rig.port->deviceLost();
    QCOMPARE(rig.log(), QStringList{"Port /dev/ttyUSB0 lost"});
    QVERIFY(!rig.port->isOpen());
    QCOMPARE(rig.lamp(), QString("Disconected"));
    const int opens = rig.port->openCalls;
    rig.lister->names.clear();
    // 42 ticks with no port listed must bring no attempt to open it again.
    rig.ticks(42);
    QCOMPARE(rig.port->openCalls, opens);
    if (disableMeanwhile)
        rig.choosePort(0);

    rig.lister->names = QStringList{returnsAs};
    // The returning port carries the adapter details it had before going. The "new name" row
    // depends on these details alone, since the name differs.
    rig.lister->details[returnsAs] = adapter;
    rig.clearSent();
    rig.ticks(21);
    if (disableMeanwhile) {
        QCOMPARE(rig.port->openCalls, opens);
        QVERIFY(!rig.port->isOpen());
        return;
    }
    QVERIFY(rig.port->isOpen());
    QCOMPARE(rig.port->portName, returnsAs);
    // Reopening starts the rate search again from the fastest rate.
    QCOMPARE(rig.port->openRates.last(), 57600);
    QCOMPARE(rig.log().last(), "Port " + returnsAs + " back");
    // Keep-alive pings only; the answer turns the lamp green without reading the pages again.
    rig.receive("[T87R0151H00M03]");
    rig.ticks(50);
    QCOMPARE(rig.lamp(), QString("Connected"));
    QVERIFY(!rig.sentFrames().isEmpty());
    for (const QByteArray& frame : rig.sentFrames())
        QVERIFY2(frame.startsWith("[R51T03"), frame.constData());
}

// After one tick of the first wait, the third tick of the received frame's handling picks the
// other port. The firmware frame read in the same chunk must not reach panel 2. No radio read
// (T07) may go out, and the new port starts its own search at the top rate.
void TestMainWindow::clickOnAnotherPortDuringReads()
{
    TMainWindowRig rig({"/dev/ttyUSB0", "/dev/ttyUSB1"});
    rig.tick();
    rig.choosePort(1);
    rig.tick();
    // During the first wait the operator picks the other port.
    // The answer came in one read with a firmware frame behind it: that frame belongs to the old port.
    rig.onTick(3, [&] { rig.choosePort(2); });
    rig.receive("[T87R0151H00M03]\r[TCBR0151H00M312E3037]");
    QVERIFY(rig.form->statusPanel(2).isEmpty());
    QCOMPARE(rig.port->portName, QString("/dev/ttyUSB1"));
    QCOMPARE(rig.form->linkState(), lsConnecting);
    QCOMPARE(rig.lamp(), QString("Connecting...7"));
    QVERIFY(!rig.sentFrames().contains("[R51T07H]\r"));
}

// The close button is clicked on the second tick of the first wait. The window hides then, but the
// three reads still go out in their usual order.
void TestMainWindow::closeDuringReadsEndsAfterSequence()
{
    TMainWindowRig rig;
    rig.form->show();
    rig.tick();
    rig.choosePort(1);
    rig.tick();
    rig.onTick(2, [&] { rig.click("BitBtn1"); });
    rig.receive("[T87R0151H00M03]");
    QVERIFY(!rig.form->isVisible());
    // The reads still went out after the window closed.
    QCOMPARE(rig.sentFrames().mid(rig.sentFrames().size() - 3),
             QByteArrayList({"[R51T07H]\r", "[R51T0AH]\r", "[R51T1BH00]\r"}));
}

// The panels are the three status-bar texts: band, frequency and firmware. Each row lists the log
// lines the frame adds and the panel texts that follow.
void TestMainWindow::dispatcher_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("panels");

    const QStringList none = {"", "", ""};
    // Band byte 07 is 20M, and the last two bytes read as one number: 0x0D68 is 3432 and 0x36C9 is
    // 14025. Band 0D lies past the twelve bands, so it shows "No band data" while its frequency
    // still shows. A payload one byte short changes nothing at all.
    QTest::newRow("band data") << QByteArray("[T13R0151H00M000700000D68]") << QStringList()
                               << QStringList({"20M", "3432 KHz", ""});
    QTest::newRow("band data 14025") << QByteArray("[T13R0151H00M0007000036C9]") << QStringList()
                                     << QStringList({"20M", "14025 KHz", ""});
    QTest::newRow("no band, no frequency") << QByteArray("[T13R0151H00M000000000000]") << QStringList()
                                           << QStringList({"No band data", "No Frequency", ""});
    QTest::newRow("band 13") << QByteArray("[T13R0151H00M000D00000001]") << QStringList()
                             << QStringList({"No band data", "1 KHz", ""});
    QTest::newRow("short band data ignored")
        << QByteArray("[T13R0151H00M0007000036]") << QStringList() << none;
    // These rows differ only in the byte after R01. Frames with 20, 40 or 10 there are dropped,
    // while 75 and 51 are handled.
    QTest::newRow("route 20 ignored") << QByteArray("[TA9R0120H00]") << QStringList() << none;
    QTest::newRow("route 40 ignored") << QByteArray("[TA9R0140H00]") << QStringList() << none;
    QTest::newRow("route 10 ignored") << QByteArray("[TA9R0110H00]") << QStringList() << none;
    QTest::newRow("route 75 passes") << QByteArray("[TA9R0175H00]")
                                     << QStringList({"Radio configuration updated"}) << none;
    QTest::newRow("radio written") << QByteArray("[TA9R0151H00]")
                                   << QStringList({"Radio configuration updated"}) << none;
    QTest::newRow("antennas written")
        << QByteArray("[TA3R0151H00]") << QStringList({"Antenna assignments updated"}) << none;
    QTest::newRow("limit written") << QByteArray("[TABR0151H00]") << QStringList({"Band limit updated"})
                                   << none;
    QTest::newRow("radio defaults") << QByteArray("[TA1R0151H00M01]")
                                    << QStringList({"Radio setup set to defaults"}) << none;
    QTest::newRow("antenna defaults")
        << QByteArray("[TA1R0151H00M02]") << QStringList({"Antenna assignments set to defaults"}) << none;
    QTest::newRow("limit defaults") << QByteArray("[TA1R0151H00M05]")
                                    << QStringList({"Band limits set to defaults"}) << none;
    // Only the codes 01, 02 and 05 are logged. They match the bytes the three reset buttons send
    // (see resetQuestions_data).
    QTest::newRow("defaults 3") << QByteArray("[TA1R0151H00M03]") << QStringList() << none;
    QTest::newRow("defaults empty") << QByteArray("[TA1R0151H00]") << QStringList() << none;
    // The firmware payload is shown as text after the prefix. Markup stays literal because panel 2
    // is plain text, as the test checks. Control bytes are dropped: 31 0D 0A 2E 07 32 1B leaves
    // "1.2".
    QTest::newRow("firmware") << QByteArray("[TCBR0151H00M312E3037]") << QStringList()
                              << QStringList({"", "", "Tolvane Firmware Version:  1.07"});
    QTest::newRow("firmware rich text") << QByteArray("[TCBR0151H00M3C623E783C2F623E]") << QStringList()
                                        << QStringList({"", "", "Tolvane Firmware Version:  <b>x</b>"});
    QTest::newRow("firmware controls") << QByteArray("[TCBR0151H00M310D0A2E07321B]") << QStringList()
                                       << QStringList({"", "", "Tolvane Firmware Version:  1.2"});
    QTest::newRow("ping empty") << QByteArray("[T87R0151H00]") << QStringList() << none;
    QTest::newRow("ping wrong byte") << QByteArray("[T87R0151H00M04]") << QStringList() << none;
    QTest::newRow("unknown code") << QByteArray("[T55R0151H00M01]") << QStringList() << none;
    // Limit frames need a band from 1 to 12 and a full two-byte value. Anything else leaves the
    // fields and the log as they were.
    QTest::newRow("limit band 0 ignored") << QByteArray("[TAAR0151H00M001234]") << QStringList() << none;
    QTest::newRow("limit band 13 ignored") << QByteArray("[TAAR0151H00M0D1234]") << QStringList() << none;
    QTest::newRow("limit short ignored") << QByteArray("[TAAR0151H00M0712]") << QStringList() << none;
}

// The frame arrives on a connected link, with the log and sent list cleared first, so only the
// line's own effects are compared. No row may answer with a frame or a dialog.
void TestMainWindow::dispatcher()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, log);
    QFETCH(QStringList, panels);
    TMainWindowRig rig;
    rig.connect();
    rig.clearLog();
    rig.clearSent();
    rig.receive(line);
    QCOMPARE(rig.log(), log);
    QCOMPARE(rig.panels(), panels);
    QVERIFY(rig.dialogs.Shown().isEmpty());
    QVERIFY(rig.sentFrames().isEmpty());
    QCOMPARE(rig.child<QLabel>("StatusBarPanel2")->textFormat(), Qt::PlainText);
}

// C8 asks the operator to turn the knob, and C9 with one byte reports the address found. That
// address also fills the CI-V box in hex.
void TestMainWindow::civNoticesAndField()
{
    TMainWindowRig rig;
    rig.connect();
    rig.receive("[TC8R0151H00]");
    rig.receive("[TC9R0151H00M94]");
    rig.receive("[TC9R0151H00]"); // no address: ignored
    QCOMPARE(rig.dialogs.Shown(),
             QList<TDialogCall>({{TDialogKind::Notice, "Turn VFO knob to acquire Icom CI-V address", ""},
                                 {TDialogKind::Notice, "Icom CI-V address set to 94", ""}}));
    QCOMPARE(rig.child<QLineEdit>("edCIV")->text(), QString("94"));
}

// The dialog stub feeds two frames and runs ticks while the notice is up. The log stays empty
// until the notice closes. settle then lets the queued frames be handled, each once and in arrival
// order.
void TestMainWindow::framesDuringNoticeAreHandledAfterInOrder()
{
    TMainWindowRig rig;
    rig.connect();
    rig.clearLog();
    // While the notice is up, two more frames arrive; they wait and are handled once, in order.
    rig.dialogs.SetWhileShowing([&](const TDialogCall&) {
        rig.port->feed("[TA3R0151H00]\r[TABR0151H00]\r");
        rig.ticks(2);
        QVERIFY(rig.log().isEmpty());
    });
    rig.receive("[TC8R0151H00]");
    rig.dialogs.SetWhileShowing({});
    rig.settle();
    QCOMPARE(rig.log(), QStringList({"Antenna assignments updated", "Band limit updated"}));
}

void TestMainWindow::logKeepsEveryLineAndFollowsTheEnd()
{
    TMainWindowRig rig;
    rig.form->show();
    auto* bar = rig.child<QPlainTextEdit>("MsgMemo")->verticalScrollBar();

    // Lines share blocks of the log's document: many lines, an empty one among them, read back in order.
    QStringList expected;
    for (int i = 0; i < 100; ++i)
        expected.append(i == 37 ? QString() : QStringLiteral("line %1").arg(i));
    for (const QString& line : expected)
        rig.form->LogMessage(line);
    QCOMPARE(rig.log(), expected);
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    // A reader who scrolled up stays where he is.
    bar->setValue(0);
    rig.form->LogMessage(QStringLiteral("later"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(rig.log().last(), QStringLiteral("later"));

    // After clearLog the first line must not come back behind an empty line.
    rig.clearLog();
    rig.form->LogMessage(QStringLiteral("first"));
    rig.form->LogMessage(QStringLiteral("second"));
    QCOMPARE(rig.log(), QStringList({"first", "second"}));
}

// Bytes are the lead 03, then radio number, type index, rate index, CI-V, polling, timeout, aux
// index, switch and target index. The full record gives radio 2, Icom (type 2), 38400 (rate 5),
// CI-V 94, polling on, aux 1 Kenwood (FA), switch 3 and target 4 Feno-4. Rejected rows leave every
// start value in place.
void TestMainWindow::radioRecordApplied_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>(
        "expected"); // number, type, rate, civ, polling, timeout, aux, switch, target

    QTest::newRow("full record") << QByteArray::fromHex("03020205940100010304")
                                 << QStringList({"Radio 2", "Icom", "38400", "94", "1", "0", "Kenwood (FA)",
                                                 "3", "Feno-4"});
    QTest::newRow("radio 0 rejected")
        << QByteArray::fromHex("03000205940100010304")
        << QStringList({"Radio 1", "Undefined", "1200", "", "0", "0", "Disable", "1", ""});
    QTest::newRow("radio 5 rejected")
        << QByteArray::fromHex("03050205940100010304")
        << QStringList({"Radio 1", "Undefined", "1200", "", "0", "0", "Disable", "1", ""});
    QTest::newRow("lead byte 2 rejected")
        << QByteArray::fromHex("02020205940100010304")
        << QStringList({"Radio 1", "Undefined", "1200", "", "0", "0", "Disable", "1", ""});
    QTest::newRow("7 bytes rejected")
        << QByteArray::fromHex("03020205940100")
        << QStringList({"Radio 1", "Undefined", "1200", "", "0", "0", "Disable", "1", ""});
    // Type 0D and rate 07 name no item, so both keep the earlier values, here the start values.
    // Aux 05, switch 09 and target 07 fall back to Disable, 1 and PC App. CI-V stays empty because
    // the type is not Icom.
    QTest::newRow("type 13 kept, out of range fall back")
        << QByteArray::fromHex("03030D07940101050907")
        << QStringList({"Radio 3", "Undefined", "1200", "", "1", "1", "Disable", "1", "PC App"});
    QTest::newRow("not Icom leaves CI-V")
        << QByteArray::fromHex("03040605940001040200")
        << QStringList({"Radio 4", "Yaesu (FA)", "38400", "", "0", "1", "Yaesu (IF)", "2", "PC App"});
    // An 8-byte record has no switch or target byte, so switch 1 and PC App are used. A 9-byte
    // record has the switch but still no target.
    QTest::newRow("8 bytes: switch 1, target PC App")
        << QByteArray::fromHex("0301020FFF010102")
        << QStringList({"Radio 1", "Icom", "1200", "FF", "1", "1", "Kenwood (IF)", "1", "PC App"});
    QTest::newRow("9 bytes") << QByteArray::fromHex("030101060001000004")
                             << QStringList({"Radio 1", "Band Data", "57600", "", "1", "0", "Disable", "4",
                                             "PC App"});
}

// The record is sent as the payload of an A8 frame from address 51. Each accepted and rejected row
// alike logs the same single line.
void TestMainWindow::radioRecordApplied()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, expected);
    TMainWindowRig rig;
    rig.connect();
    rig.clearLog();
    rig.receive("[TA8R0151H00M" + record.toHex().toUpper() + "]");
    QCOMPARE(rig.log(), QStringList({"Radio configuration received"}));
    QCOMPARE(rig.radioPage(), expected);
}

// The first record sets Icom and 38400, so the second can show that out-of-range type and rate
// keep those values. The other fields of the second record still apply.
void TestMainWindow::outOfRangeTypeAndRateKeepEarlierValues()
{
    TMainWindowRig rig;
    rig.connect();
    rig.receive("[TA8R0151H00M03020205940100010304]");
    QCOMPARE(rig.radioPage().mid(1, 2), QStringList({"Icom", "38400"}));
    // Type 13 and rate 7 name no item: both keep what the earlier record set; the rest applies.
    rig.receive("[TA8R0151H00M03030D07950101020205]");
    QCOMPARE(rig.radioPage(),
             QStringList({"Radio 3", "Icom", "38400", "95", "1", "1", "Kenwood (IF)", "2", "Hask-9"}));
}

// Load sends the radio read and empties the CI-V box at once. Only an Icom record (type 02) fills
// the box again.
void TestMainWindow::loadEmptiesCivUntilAnIcomRecord()
{
    TMainWindowRig rig;
    rig.connect();
    auto* civ = rig.child<QLineEdit>("edCIV");
    civ->setText("94");
    rig.clearSent();
    rig.click("btnRadioLoad");
    QCOMPARE(rig.sentFrames(), QByteArrayList({"[R51T07H]\r"}));
    QVERIFY(civ->text().isEmpty());
    rig.receive("[TA8R0151H00M03010505940100010304]"); // Yaesu (IF): the box stays empty
    QVERIFY(civ->text().isEmpty());
    rig.receive("[TA8R0151H00M03010205A40100010304]");
    QCOMPARE(civ->text(), QString("A4"));
}

// The payload has the same layout as a received radio record. "Right after start" sends CI-V 00
// and target FF, and the box is rewritten to "00".
void TestMainWindow::radioSave_data()
{
    QTest::addColumn<std::function<void(TMainWindowRig&)>>("edit");
    QTest::addColumn<QByteArray>("payload"); // empty: nothing sent
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("civAfter");

    using Edit = std::function<void(TMainWindowRig&)>;
    QTest::newRow("right after start")
        << Edit([](TMainWindowRig&) {}) << QByteArray::fromHex("03 01 00 00 00 00 00 00 01 FF") << QString()
        << QString("00");
    // Radio 4 is 04 and Icom is 02. Rate index 6 (57600) is 06, aux 4 (Yaesu (IF)) is 04 and
    // target 6 (Jurm-3) is 06. "a4" goes out as A4 while the box keeps the text as typed.
    QTest::newRow("every field") << Edit([](TMainWindowRig& rig) {
        rig.combo("cbRadioNumber")->setCurrentIndex(4);
        rig.combo("cbRadioType")->setCurrentIndex(2);
        rig.child<QLineEdit>("edCIV")->setText("a4");
        rig.combo("cbBaudRate")->setCurrentIndex(6);
        rig.child<QCheckBox>("cbPolling")->setChecked(true);
        rig.child<QCheckBox>("cbTimeout")->setChecked(true);
        rig.combo("cbAuxRS232")->setCurrentIndex(4);
        rig.child<QSpinBox>("edSwitch")->setValue(4);
        rig.child<QRadioButton>("rbTarget6")->setChecked(true);
    }) << QByteArray::fromHex("03 04 02 06 A4 01 01 04 04 06")
                                 << QString() << QString("a4");
    QTest::newRow("Icom FF") << Edit([](TMainWindowRig& rig) {
        rig.combo("cbRadioType")->setCurrentIndex(2);
        rig.child<QLineEdit>("edCIV")->setText("FF");
        rig.child<QRadioButton>("rbTarget1")->setChecked(true);
    }) << QByteArray::fromHex("03 01 02 00 FF 00 00 00 01 01")
                             << QString() << QString("FF");
    // For Icom the box must hold exactly two hex digits. Otherwise nothing is sent, an error is
    // shown and the typed text stays.
    QTest::newRow("Icom one digit") << Edit([](TMainWindowRig& rig) {
        rig.combo("cbRadioType")->setCurrentIndex(2);
        rig.child<QLineEdit>("edCIV")->setText("5");
    }) << QByteArray() << QString(Texts::CivError)
                                    << QString("5");
    QTest::newRow("Icom not hex") << Edit([](TMainWindowRig& rig) {
        rig.combo("cbRadioType")->setCurrentIndex(2);
        rig.child<QLineEdit>("edCIV")->setText("GZ");
    }) << QByteArray() << QString(Texts::CivError)
                                  << QString("GZ");
    QTest::newRow("Icom three digits") << Edit([](TMainWindowRig& rig) {
        rig.combo("cbRadioType")->setCurrentIndex(2);
        rig.child<QLineEdit>("edCIV")->setText("0FF");
    }) << QByteArray() << QString(Texts::CivError)
                                       << QString("0FF");
    // For a type other than Icom, CI-V goes out as 00 whatever was typed, and the box then shows
    // "00".
    QTest::newRow("Yaesu clears CI-V") << Edit([](TMainWindowRig& rig) {
        rig.combo("cbRadioType")->setCurrentIndex(5);
        rig.child<QLineEdit>("edCIV")->setText("94");
    }) << QByteArray::fromHex("03 01 05 00 00 00 00 00 01 FF")
                                       << QString() << QString("00");
}

// Both outcomes are checked together: either exactly one write frame and no dialog, or no frame
// and exactly one error dialog. The CI-V box is checked in both cases.
void TestMainWindow::radioSave()
{
    QFETCH(std::function<void(TMainWindowRig&)>, edit);
    QFETCH(QByteArray, payload);
    QFETCH(QString, error);
    QFETCH(QString, civAfter);
    TMainWindowRig rig;
    rig.connect();
    rig.clearSent();
    rig.clearLog();
    edit(rig);
    rig.click("btnRadioSave");
    if (payload.isEmpty()) {
        QVERIFY(rig.sentFrames().isEmpty());
        QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>({{TDialogKind::Error, error, ""}}));
    } else {
        QCOMPARE(rig.sentFrames(), QList<QByteArray>({BuildFrame(0x51, CMD_WRITE_RADIO, payload)}));
        QVERIFY(rig.dialogs.Shown().isEmpty());
    }
    QCOMPARE(rig.child<QLineEdit>("edCIV")->text(), civAfter);
}

// The radio number changes to 3 at once, but loads still go to 51. After the decoder confirms a
// written setup (TA9), the next load goes to 53.
void TestMainWindow::radioWrittenFollowsNewRadioNumber()
{
    TMainWindowRig rig;
    rig.connect();
    rig.combo("cbRadioNumber")->setCurrentIndex(3);
    rig.clearSent();
    rig.click("btnRadioLoad"); // the address changes only when the decoder confirms a written setup
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({"[R51T07H]\r"}));
    rig.receive("[TA9R0151H00]");
    rig.clearSent();
    rig.click("btnRadioLoad");
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({"[R53T07H]\r"}));
}

// Before any read, all twelve antenna bytes are zero. An 11-byte payload is logged but not
// applied. Of 13 bytes, the first twelve are used: 0C is limited to 8 and the last byte is unused.
// se6 is the twelfth byte, so setting it to 5 changes only the last byte.
void TestMainWindow::antennas()
{
    TMainWindowRig rig;
    rig.connect();
    rig.clearSent();
    rig.click("btnAntSave");
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({BuildFrame(0x51, CMD_WRITE_ANTENNAS, QByteArray(12, 0))}));

    rig.clearLog();
    rig.receive("[TA2R0151H00M0102030405060708010203]"); // 11 bytes: logged, nothing applied
    QCOMPARE(rig.log(), QStringList({"Antenna configuration received"}));
    QCOMPARE(rig.antennas(), QList<int>(12, 0));
    rig.receive("[TA2R0151H00M01020304050607080C00020304]"); // 13 bytes, 12 shows as 8
    QCOMPARE(rig.antennas(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 8, 0, 2, 3}));

    rig.clearSent();
    rig.child<QSpinBox>("se6")->setValue(5);
    rig.click("btnAntSave");
    QCOMPARE(rig.sentFrames(),
             QList<QByteArray>({BuildFrame(0x51, CMD_WRITE_ANTENNAS,
                                           QByteArray::fromHex("01 02 03 04 05 06 07 08 08 00 02 05"))}));
    rig.clearSent();
    rig.click("btnAntennaLoad");
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({"[R51T0AH]\r"}));
}

void TestMainWindow::limits()
{
    TMainWindowRig rig;
    rig.connect();
    rig.clearLog();
    // Band 07 is 20M, and 0x37B4 is 14260.
    rig.receive("[TAAR0151H00M0737B4]");
    QCOMPARE(rig.child<QLineEdit>("ed20")->text(), QString("14260"));
    QCOMPARE(rig.log(), QStringList({"Upper limit for 20M received"}));

    // Entering 7300 for 40M writes 05 1C 84; the field keeps its text until the limits are read again.
    rig.receive("[TAAR0151H00M051C20]");
    rig.clearSent();
    rig.dialogs.AnswerLimit(true, "7300");
    rig.clickField("ed40");
    QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>({{TDialogKind::Limit, "40M", "7200"}}));
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({"[R51T1CH051C84]\r"}));
    QCOMPARE(rig.child<QLineEdit>("ed40")->text(), QString("7200"));

    rig.clearSent();
    rig.dialogs.ClearCalls();
    rig.dialogs.AnswerLimit(false, "1234");
    rig.clickField("ed160");
    QVERIFY(rig.sentFrames().isEmpty());

    // Keyboard users open the entry with Enter.
    rig.dialogs.AnswerLimit(true, "65535");
    // The window must be shown for the key press to reach the field. 65535 for band 0C (6M) is
    // sent as FF FF.
    rig.form->show();
    QTest::keyClick(rig.child<QLineEdit>("ed6"), Qt::Key_Return);
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({"[R51T1CH0CFFFF]\r"}));

    rig.clearSent();
    rig.click("btnLoadLimits");
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({"[R51T1BH00]\r"}));
}

// Rejected are an empty entry, a non-digit, one past the largest two-byte value, and a number too
// large even for int.
void TestMainWindow::limitEntryRejectsBadInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a number") << QString("7x00");
    QTest::newRow("above 65535") << QString("65536");
    QTest::newRow("far above") << QString("99999999999");
}

// Two answers are queued and used in order: the bad text is accepted first, and the reopened entry
// is then cancelled. So exactly three dialogs appear.
void TestMainWindow::limitEntryRejectsBadInput()
{
    QFETCH(QString, text);
    TMainWindowRig rig;
    rig.connect();
    rig.clearSent();
    // A rejected entry explains why and opens the entry again with what was typed.
    rig.dialogs.AnswerLimit(true, text);
    rig.dialogs.AnswerLimit(false, QString());
    rig.clickField("ed80");
    QVERIFY(rig.sentFrames().isEmpty());
    // ed80 has not been read yet, so the first entry shows an empty current text. The reopened one
    // shows what was typed.
    QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>({{TDialogKind::Limit, "80M", ""},
                                                      {TDialogKind::Error, Texts::LimitError, ""},
                                                      {TDialogKind::Limit, "80M", text}}));
}

void TestMainWindow::resetQuestions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("radio") << QString("btnRadioDefaults")
                           << QString("Set radio configuration to factory defaults?")
                           << QByteArray("[R51T08H01]\r");
    QTest::newRow("antennas") << QString("btnAntennaDefaults")
                              << QString("Reset antenna assignements to factory defaults?")
                              << QByteArray("[R51T08H02]\r");
    QTest::newRow("limits") << QString("btnDefaultLimts") << QString("Reset Band Limits to factory defaults?")
                            << QByteArray("[R51T08H05]\r");
}

// "No" sends nothing, and "Yes" sends exactly the one reset frame. The question is asked both
// times with the same text.
void TestMainWindow::resetQuestions()
{
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QByteArray, frame);
    TMainWindowRig rig;
    rig.connect();
    rig.clearSent();
    rig.dialogs.AnswerYesNo(false);
    rig.click(button);
    QVERIFY(rig.sentFrames().isEmpty());
    rig.dialogs.AnswerYesNo(true);
    rig.click(button);
    QCOMPARE(rig.sentFrames(), QList<QByteArray>({frame}));
    const TDialogCall asked{TDialogKind::YesNo, question, ""};
    QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>({asked, asked}));
}

// The window needs a widget application. QTEST_MAIN creates one when Qt Widgets is linked, while
// the pseudo-terminal test needs none.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
