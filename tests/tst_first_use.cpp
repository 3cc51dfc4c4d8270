// What a first-time user meets in the main window: ports that say what they are, the demo decoder
// named as such with a hint what to do, a search without answer that says why, page buttons and
// values before any decoder answered, the port list's first highlight, and the Help windows.

#include "accessibility/Announcer.h"
#include "dialogs/HelpWindow.h"
#include "main_window/PortListDelegate.h"
#include "main_window/WindowCatalogue.h"
#include "support/MainWindowRig.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

// The exact log line that the page-button test expects when a button is clicked before any decoder
// has answered.
const QString NotConnected = QString::fromLatin1(Texts::NotConnected);

// Everything the announcer says while the rig runs ticks: what a screen reader hears.
QStringList spokenDuring(TMainWindowRig& rig, int ticks)
{
    // The spy is attached before the ticks run, so it catches every text spoken during them; the
    // first argument of each signal is the spoken text.
    QSignalSpy spy(&rig.form->announcer(), &TAnnouncer::spoken);
    rig.ticks(ticks);
    QStringList texts;
    for (const QList<QVariant>& call : spy)
        texts << call.at(0).toString();
    return texts;
}

QStringList groupTitles(const TMainWindowRig& rig)
{
    QStringList titles;
    // These are the three page group boxes, looked up by object name in the order Radio, Antennas,
    // Band Limits; the expected lists in the page-title test use the same order.
    for (const char* name : {"gbRadio", "gbAntennas", "gbBandLimits"})
        titles << rig.child<QGroupBox>(QString::fromLatin1(name))->title();
    return titles;
}

THelpWindow* openHelpWindow()
{
    // Only a visible help window counts, so a window that was opened earlier and then hidden is
    // skipped; returns null when none is shown, which lets QTRY_VERIFY poll on it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<THelpWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class TestFirstUse : public QObject
{
    Q_OBJECT
private slots:
    void portEntriesSayWhatThePortIs_data();
    void portEntriesSayWhatThePortIs();
    void longEntriesKeepThePortName_data();
    void longEntriesKeepThePortName();
    void demoEntryNamesTheDecoderAndSaysWhatToDo();
    void searchWithoutAnswerSaysWhyAndIsSpoken();
    void pageButtonsBeforeTheDecoderAnswersSaySo_data();
    void pageButtonsBeforeTheDecoderAnswersSaySo();
    void pagesSayNotReadYetUntilRead();
    void portListHighlightsAnEntryFromTheStart();
    void helpWindowsByKeys_data();
    void helpWindowsByKeys();
    void keyboardShortcutsNameEveryMenuShortcut();
};

// Each row maps what the lister knows about the port to the list text, tooltip and accessible
// description it should produce. With a description, maker and serial number, the entry reads
// "name - description (maker)", and the tooltip adds the serial on a second line. The built-in
// flag (the fifth field) gives "built-in serial port". An empty TPortInfo leaves only the bare
// name and an empty description.
void TestFirstUse::portEntriesSayWhatThePortIs_data()
{
    QTest::addColumn<TPortInfo>("details");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("description");

    QTest::newRow("USB adapter") << TPortInfo{{}, "FT232R USB UART", "FTDI", "A10K3X9B"}
                                 << "/dev/ttyUSB0 - FT232R USB UART (FTDI)"
                                 << "/dev/ttyUSB0 - FT232R USB UART (FTDI)\nserial A10K3X9B"
                                 << "serial A10K3X9B";
    QTest::newRow("built-in") << TPortInfo{{}, {}, {}, {}, true} << "/dev/ttyUSB0 - built-in serial port"
                              << "/dev/ttyUSB0 - built-in serial port"
                              << "";
    QTest::newRow("nothing known") << TPortInfo{} << "/dev/ttyUSB0"
                                   << "/dev/ttyUSB0"
                                   << "";
}

void TestFirstUse::portEntriesSayWhatThePortIs()
{
    QFETCH(TPortInfo, details);
    QFETCH(QString, entry);
    QFETCH(QString, toolTip);
    QFETCH(QString, description);
    // The lister's details are keyed by port name, and the tick lets the window read them into its
    // list.
    TMainWindowRig rig;
    rig.lister->details[QStringLiteral("/dev/ttyUSB0")] = details;
    rig.tick();

    // Row 0 is always "Disable", so the one real port sits at row 1.
    QCOMPARE(rig.portEntries(), QStringList({"Disable", entry}));
    QCOMPARE(rig.ports->item(1)->toolTip(), toolTip);
    QCOMPARE(rig.ports->item(1)->data(Qt::AccessibleDescriptionRole).toString(), description);
    // The port opens by its name; the caption names the port, not the description.
    rig.choosePort(1);
    QCOMPARE(rig.port->portName, QString("/dev/ttyUSB0"));
    QCOMPARE(rig.child<QLabel>("lblComm")->toolTip(), QString("Using /dev/ttyUSB0"));
}

// The widths are counted in average character widths, and the start and end checks show where the
// text was cut. At 24 characters the description loses its end, so "/dev/ttyUSB0 - " stays and an
// ellipsis (U+2026) closes the text. A long name with no description keeps both ends, "rfc22" and
// ":7451". An empty shortText means there is no short form. With the demo entry, the short form
// "Demo (/dev/pts/12)" is used when the whole text does not fit in 21 characters.
void TestFirstUse::longEntriesKeepThePortName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<int>("widthInChars");
    QTest::addColumn<QString>("startsWith");
    QTest::addColumn<QString>("endsWith");

    const QString dots(QChar(0x2026));
    QTest::newRow("fits") << "/dev/ttyUSB0"
                          << "/dev/ttyUSB0 - CP2102 (Silabs)"
                          << "" << 80 << "/dev/ttyUSB0 - CP2102 (Silabs)"
                          << "/dev/ttyUSB0 - CP2102 (Silabs)";
    QTest::newRow("the description is cut at its end")
        << "/dev/ttyUSB0"
        << "/dev/ttyUSB0 - FT232R USB UART (Future Technology Devices International)"
        << "" << 24 << "/dev/ttyUSB0 - " << dots;
    QTest::newRow("a long name is cut in its middle") << "rfc2217://decoder.station.example.org:7451"
                                                      << "rfc2217://decoder.station.example.org:7451"
                                                      << "" << 20 << "rfc22"
                                                      << ":7451";
    QTest::newRow("the demo entry, whole") << "/dev/pts/12"
                                           << "Demo decoder (/dev/pts/12)"
                                           << "Demo (/dev/pts/12)" << 40 << "Demo decoder (/dev/pts/12)"
                                           << "Demo decoder (/dev/pts/12)";
    QTest::newRow("the demo entry, short") << "/dev/pts/12"
                                           << "Demo decoder (/dev/pts/12)"
                                           << "Demo (/dev/pts/12)" << 21 << "Demo (/dev/pts/12)"
                                           << "Demo (/dev/pts/12)";
}

void TestFirstUse::longEntriesKeepThePortName()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortText);
    QFETCH(int, widthInChars);
    QFETCH(QString, startsWith);
    QFETCH(QString, endsWith);
    const QFontMetrics metrics(QApplication::font());
    // For example, with 24 characters the limit is 24 times the font's average character width;
    // the application font is used so the limit matches the metrics passed in.
    const int width = metrics.averageCharWidth() * widthInChars;

    const QString shown = ElidedPortText(name, text, shortText, metrics, width);

    // Whatever ElidedPortText chooses must fit the width, and on failure the message prints the
    // shown text.
    QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
    QVERIFY2(shown.startsWith(startsWith), qPrintable(shown));
    QVERIFY2(shown.endsWith(endsWith), qPrintable(shown));
}

void TestFirstUse::demoEntryNamesTheDecoderAndSaysWhatToDo()
{
    TMainWindowRig rig;
    rig.form->setDemoPort(QStringLiteral("/dev/pts/7"));
    rig.tick();

    // The demo port is listed after the real port, as row 2.
    QCOMPARE(rig.portEntries(), QStringList({"Disable", "/dev/ttyUSB0", "Demo decoder (/dev/pts/7)"}));
    // The log holds exactly this one hint and nothing else.
    QCOMPARE(rig.log(), QStringList("Choose the demo decoder in the Connection list to connect"));
    rig.choosePort(2);
    QCOMPARE(rig.port->portName, QString("/dev/pts/7"));
    QCOMPARE(rig.child<QLabel>("lblComm")->toolTip(), QString("Using /dev/pts/7"));
}

void TestFirstUse::searchWithoutAnswerSaysWhyAndIsSpoken()
{
    TMainWindowRig rig;
    rig.tick();
    // The expected line below names radio 2 for this index.
    rig.combo("cbRadioNumber")->setCurrentIndex(2);
    rig.choosePort(1);
    // Clearing the log leaves only what the search writes.
    rig.clearLog();

    // Seven rates, three pings each, a ping every fourth tick: about 90 ticks. The announcer's gap
    // follows.
    const QStringList spoken = spokenDuring(rig, 200);

    // The line names the port, the radio number and the range of rates tried, from the highest
    // rate to the lowest.
    const QString line = "No decoder answered on /dev/ttyUSB0 as radio 2 at 57600 to 1200 baud. Check "
                         "that this is the decoder's port, that its cable is plugged in and the decoder "
                         "has power, and that the Radio page's Number is the decoder's radio number.";
    QCOMPARE(rig.lamp(), QString("Disconected"));
    QCOMPARE(rig.log(), QStringList(line));
    // Joining with '|' lets one contains() search all the spoken texts, and on failure the message
    // prints all of them.
    QVERIFY2(spoken.join('|').contains(line), qPrintable(spoken.join('|')));
}

void TestFirstUse::pageButtonsBeforeTheDecoderAnswersSaySo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("searching");
    // Each of the eight buttons gets two rows: one with no port chosen, and one with a port chosen
    // but no answer received yet.
    for (const char* button : {"btnRadioLoad", "btnRadioSave", "btnRadioDefaults", "btnAntennaLoad",
                               "btnAntSave", "btnAntennaDefaults", "btnLoadLimits", "btnDefaultLimts"}) {
        QTest::addRow("%s, no port", button) << QString::fromLatin1(button) << false;
        QTest::addRow("%s, searching", button) << QString::fromLatin1(button) << true;
    }
}

void TestFirstUse::pageButtonsBeforeTheDecoderAnswersSaySo()
{
    QFETCH(QString, button);
    QFETCH(bool, searching);
    TMainWindowRig rig;
    rig.tick();
    // Choosing row 1 starts a search; since the rig never receives anything here, no decoder
    // answers.
    if (searching)
        rig.choosePort(1);
    // Clearing both lists leaves only what the click itself sends or logs.
    rig.clearSent();
    rig.clearLog();

    rig.click(button);

    // A line in the log, no box to dismiss, nothing sent.
    QCOMPARE(rig.log(), QStringList(NotConnected));
    QVERIFY(rig.dialogs.Shown().isEmpty());
    QVERIFY(rig.sentFrames().isEmpty());
}

void TestFirstUse::pagesSayNotReadYetUntilRead()
{
    TMainWindowRig rig;
    // Every page title carries the "(not read yet)" suffix until that page's data has been
    // received.
    const QStringList unread = {"Radio Setup (not read yet)", "Default Antennas (not read yet)",
                                "Band Limits (not read yet)"};
    QCOMPARE(groupTitles(rig), unread);

    // The first answer alone reads nothing yet.
    rig.connect();
    QCOMPARE(groupTitles(rig), unread);
    // The first of these frames removes the suffix from Radio Setup only; the next two together
    // remove it from the other two pages.
    rig.receive("[TA8R0151H00M03020205940100010304]");
    QCOMPARE(groupTitles(rig),
             QStringList({"Radio Setup", "Default Antennas (not read yet)", "Band Limits (not read yet)"}));
    rig.receive("[TA2R0151H00M01020304050607080102030405]");
    rig.receive("[TAAR0151H00M0737B4]");
    QCOMPARE(groupTitles(rig), QStringList({"Radio Setup", "Default Antennas", "Band Limits"}));

    // Another port: what the pages hold came from the decoder given up.
    rig.choosePort(0);
    QCOMPARE(groupTitles(rig), unread);
}

void TestFirstUse::portListHighlightsAnEntryFromTheStart()
{
    TMainWindowRig rig({"/dev/ttyUSB0", "/dev/ttyUSB1"});
    rig.tick();
    // Row 0, "Disable", is highlighted before the user does anything.
    QCOMPARE(rig.ports->currentRow(), 0);

    // A port plugged in before the highlighted one: the highlight stays on its port.
    rig.ports->setCurrentRow(2);
    rig.lister->names = QStringList({"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1"});
    // The test runs 21 ticks before checking that the list shows the lister's new names.
    rig.ticks(21);
    QCOMPARE(rig.portEntries(), QStringList({"Disable", "/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1"}));
    // The highlight follows its port by name, so after the insert above it, /dev/ttyUSB1 is
    // highlighted at row 3.
    QCOMPARE(rig.ports->currentItem()->text(), QString("/dev/ttyUSB1"));
    // Moving the highlight chose nothing.
    QCOMPARE(rig.port->openCalls, 0);
}

// menuKey is the letter pressed in the Help menu opened with Alt+H; an empty key means pressing F1
// instead.
void TestFirstUse::helpWindowsByKeys_data()
{
    QTest::addColumn<QString>("menuKey");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstEntry");

    QTest::newRow("keyboard shortcuts")
        << "k"
        << "Keyboard shortcuts"
        << "Up and Down, Home and End in the Connection list: move the highlight";
    QTest::newRow("getting started") << "g"
                                     << "Getting started" << HelpTexts::gettingStarted().first();
    QTest::newRow("about") << "a"
                           << "About Tolvane Decoder Setup"
                           << "Tolvane Decoder Setup " + QCoreApplication::applicationVersion();
    QTest::newRow("F1") << ""
                        << "Getting started" << HelpTexts::gettingStarted().first();
}

void TestFirstUse::helpWindowsByKeys()
{
    QFETCH(QString, menuKey);
    QFETCH(QString, title);
    QFETCH(QString, firstEntry);
    TMainWindowRig rig;
    QVERIFY(rig.showActive());

    // The F1 path presses the key on the main window. The menu path waits until the popup exists
    // before sending it the letter.
    if (menuKey.isEmpty()) {
        rig.press(Qt::Key_F1);
    } else {
        rig.press(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), menuKey.at(0).toLatin1());
    }

    // The window appears through the event loop, so the test polls for it and then fetches it
    // again to use it.
    QTRY_VERIFY(openHelpWindow());
    THelpWindow* window = openHelpWindow();
    QCOMPARE(window->windowTitle(), title);
    QTRY_VERIFY(QApplication::activeWindow() == window);
    // The keys are in the list, on its first entry, which a screen reader reads with its name.
    auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
    QVERIFY(list);
    QCOMPARE(list->accessibleName(), title);
    QCOMPARE(list->currentItem()->text(), firstEntry);
    // Down moving to row 1 shows that the list has at least two entries and answers the keyboard.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);

    QTest::keyClick(list, Qt::Key_Escape);
    // Hiding may wait for the event loop, hence the polling check.
    QTRY_VERIFY(!window->isVisible());
}

void TestFirstUse::keyboardShortcutsNameEveryMenuShortcut()
{
    TMainWindowRig rig;
    // Each shortcut must appear in this joined text as its native key text followed by ": ".
    const QString listed = HelpTexts::keyboardShortcuts().join('\n');
    int shortcuts = 0;
    // This checks every QAction child of the form; actions without a shortcut are skipped and not
    // counted.
    for (const QAction* action : rig.form->findChildren<QAction*>()) {
        if (action->shortcut().isEmpty())
            continue;
        ++shortcuts;
        // NativeText gives the key text as the platform shows it to the user.
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(listed.contains(keys + ": "), qPrintable(keys + " is not listed"));
    }
    // F1 and Ctrl+D at least; the standard keys (Ctrl+S, Ctrl+O, Ctrl+Q) come from the platform's key
    // bindings, which the offscreen platform lacks.
    QVERIFY(shortcuts >= 2);
}

QTEST_MAIN(TestFirstUse)
#include "tst_first_use.moc"
