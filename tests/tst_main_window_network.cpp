// The main window with network ports, on the fake port: an open that fails after the search has
// started, a link whose rate is set at the far end, and adding a network port from the port list's
// context menu, by mouse and keyboard.

#include "support/MainWindowRig.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {

// The only port the lister reports in the open-failure test; the expected error text is built from
// it as "Error opening " + port + newline + reason.
const QString RemotePort = QStringLiteral("rfc2217://127.0.0.1:7001");

// Expected record of one error dialog: the kind, the text shown, and an empty third field.
TDialogCall error(const QString& text)
{
    return {TDialogKind::Error, text, {}};
}

// Expected record of one network-port prompt; `entry` is the text offered in the field, "" when
// the user is first asked.
TDialogCall askNetworkPort(const QString& entry)
{
    return {TDialogKind::NetworkPort, entry, {}};
}

} // namespace

class TestMainWindowNetwork : public QObject
{
    Q_OBJECT
private slots:
    void openFailureIsShownWithItsReason_data();
    void openFailureIsShownWithItsReason();
    void connectedLineSaysWhoSetTheRate_data();
    void connectedLineSaysWhoSetTheRate();
    void addedPortIsListedAfterTheSystemsPorts();
    void contextMenuByMouseAndKeyboard_data();
    void contextMenuByMouseAndKeyboard();
    void fileMenuOffersItByKeyboard();
};

void TestMainWindowNetwork::openFailureIsShownWithItsReason_data()
{
    // `later` chooses when the open fails: false refuses the open itself, true lets it start and
    // fails it five ticks into the search.
    QTest::addColumn<bool>("later");
    QTest::newRow("open refused at once") << false;
    QTest::newRow("connection fails during the search") << true;
}

void TestMainWindowNetwork::openFailureIsShownWithItsReason()
{
    QFETCH(bool, later);
    TMainWindowRig rig({RemotePort});
    rig.tick();
    const QString reason = QStringLiteral("connection refused by 127.0.0.1:7001");
    // Setting both fields before the port is chosen makes the open fail at once, with `reason` as
    // the port's error.
    if (!later) {
        rig.port->openSucceeds = false;
        rig.port->error = reason;
    }
    // Row 1, because row 0 of the list is "Disable".
    rig.choosePort(1);
    if (later) {
        QCOMPARE(rig.lamp(), QString("Connecting...7"));
        rig.ticks(5);
        rig.port->failOpen(reason);
    }
    // Both cases must end the same way: one error dialog naming the port and the reason, and a red
    // "Disconected" lamp.
    QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>{error("Error opening " + RemotePort + "\n" + reason)});
    QCOMPARE(rig.lamp(), QString("Disconected"));
    QCOMPARE(rig.lampColour(), QColor(255, 0, 0));
    QVERIFY(!rig.port->isOpen());
    // The search has stopped: nothing more is tried, nothing more is said.
    rig.clearSent();
    // Counted after the failure, so the hundred ticks below must add no opens and no second
    // dialog.
    const int opens = rig.port->openCalls;
    rig.ticks(100);
    QCOMPARE(rig.lamp(), QString("Disconected"));
    QCOMPARE(rig.port->openCalls, opens);
    QCOMPARE(rig.dialogs.Shown().size(), 1);
}

void TestMainWindowNetwork::connectedLineSaysWhoSetTheRate_data()
{
    QTest::addColumn<bool>("rateFixed");
    QTest::addColumn<QString>("line");
    QTest::newRow("rate set by the tool") << false << "Connected at 57600 baud";
    QTest::newRow("raw network link") << true << "Connected (rate set at the remote end)";
}

void TestMainWindowNetwork::connectedLineSaysWhoSetTheRate()
{
    QFETCH(bool, rateFixed);
    QFETCH(QString, line);
    TMainWindowRig rig({"tcp://127.0.0.1:7001"});
    // Set before the first tick, so the fake port reports whether its rate is fixed when it is
    // opened.
    rig.port->rateFixed = rateFixed;
    rig.tick();
    rig.choosePort(1);
    rig.tick();
    // A frame from the radio after the open makes the window write its connected line. `value(0)`
    // gives an empty string on an empty log, so a missing line fails the compare instead of
    // reading out of range.
    rig.receive("[T87R0151H00M03]");
    QCOMPARE(rig.log().value(0), line);
    QCOMPARE(rig.lamp(), QString("Connected"));
}

void TestMainWindowNetwork::addedPortIsListedAfterTheSystemsPorts()
{
    TMainWindowRig rig({"/dev/ttyUSB0"});
    rig.tick();
    // A malformed entry: the error shows the expected form, the entry is offered again as typed.
    rig.dialogs.AnswerNetworkPort(true, "station:7001");
    rig.dialogs.AnswerNetworkPort(true, " TCP://[::1]:7001 ");
    rig.form->AddNetworkPortClick();
    const QList<TDialogCall> shown = rig.dialogs.Shown();
    // Three dialogs: the first prompt, the error, then the prompt again holding the rejected text.
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0], askNetworkPort(""));
    QCOMPARE(shown[1].Kind, TDialogKind::Error);
    QVERIFY2(shown[1].First.contains("rfc2217://HOST:PORT or tcp://HOST:PORT"), qPrintable(shown[1].First));
    QCOMPARE(shown[2], askNetworkPort("station:7001"));
    // The accepted port is not listed until the next tick.
    QCOMPARE(rig.portEntries(), QStringList({"Disable", "/dev/ttyUSB0"}));
    rig.tick();
    QCOMPARE(rig.portEntries(), QStringList({"Disable", "/dev/ttyUSB0", "tcp://[::1]:7001"}));

    // It stays after the system's ports as they come and go; added again, it is not listed twice;
    // a cancelled entry adds nothing.
    rig.lister->names = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
    // One tick more than the scan period forces a rescan, which refills the system's ports ahead
    // of the added one.
    rig.ticks(TComm::ScanPeriodTicks + 1);
    // Only one answer is queued for the two clicks that follow; either way the port must still be
    // listed once.
    rig.dialogs.AnswerNetworkPort(true, "tcp://[::1]:7001");
    rig.form->AddNetworkPortClick();
    rig.form->AddNetworkPortClick();
    rig.ticks(TComm::ScanPeriodTicks + 1);
    QCOMPARE(rig.portEntries(), QStringList({"Disable", "/dev/ttyUSB0", "/dev/ttyUSB1", "tcp://[::1]:7001"}));

    // The entry opens the network port by its name.
    rig.choosePort(3);
    QCOMPARE(rig.port->portName, QString("tcp://[::1]:7001"));
}

void TestMainWindowNetwork::contextMenuByMouseAndKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right mouse button") << 0 << 0;
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << 0;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestMainWindowNetwork::contextMenuByMouseAndKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TMainWindowRig rig;
    rig.tick();
    rig.form->show();
    rig.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.form.get()));
    rig.ports->setFocus();
    // Key 0 stands for the mouse: a Mouse-reason context menu event goes to the viewport at the
    // centre of row 1, with its local and global positions.
    if (key == 0) {
        const QPoint at = rig.ports->visualItemRect(rig.ports->item(1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, rig.ports->viewport()->mapToGlobal(at));
        QApplication::sendEvent(rig.ports->viewport(), &event);
    } else {
        QTest::keyClick(rig.ports, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    // The open menu is the active popup; if none is open, the cast gives null and the check fails.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QAction* add = menu->actions().first();
    QCOMPARE(add->text(), QString("Add &Network Port..."));
    // Chosen from the menu it asks for the port; the port list and its choice stay as they were.
    QTest::keyClick(menu, Qt::Key_N);
    // QTRY waits, because the action may run only after the key has been handled and the menu has
    // closed.
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>{askNetworkPort("")});
    QCOMPARE(rig.port->openCalls, 0);
}

void TestMainWindowNetwork::fileMenuOffersItByKeyboard()
{
    TMainWindowRig rig;
    rig.tick();
    rig.form->show();
    rig.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.form.get()));
    QTest::keyClick(rig.form.get(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("mnuFile"));
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    // The last four actions are a separator (empty text), the add action, another separator, and
    // Quit.
    QCOMPARE(texts.mid(texts.size() - 4), QStringList({"", "Add &Network Port...", "", "&Quit"}));
    QTest::keyClick(menu, Qt::Key_N);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(rig.dialogs.Shown(), QList<TDialogCall>{askNetworkPort("")});
}

QTEST_MAIN(TestMainWindowNetwork)
#include "tst_main_window_network.moc"
