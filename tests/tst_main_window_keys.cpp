// The main window under real key and mouse events: the port list acts only on a real choice,
// buttons answer Enter, the antenna page's default button, page switching, access keys, glyphs.

#include "decoder/MessageCatalogue.h"
#include "dialogs/Confirm.h"
#include "dialogs/ErrorDlg.h"
#include "dialogs/GetFreq.h"
#include "dialogs/NetPort.h"
#include "dialogs/Notifier.h"
#include "dialogs/SetupChanges.h"
#include "support/MainWindowRig.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <map>

using namespace Catalogue;

namespace {

QTabWidget* pages(const TMainWindowRig& rig)
{
    return rig.child<QTabWidget>(QStringLiteral("ConfigPages"));
}

// The centre of a port entry, in the window's coordinates.
QPoint entryPoint(const TMainWindowRig& rig, int row)
{
    const QRect entry = rig.ports->visualItemRect(rig.ports->item(row));
    return rig.ports->viewport()->mapTo(rig.form.get(), entry.center());
}

// A point of the list below every entry.
QPoint belowEntries(const TMainWindowRig& rig)
{
    const QRect last = rig.ports->visualItemRect(rig.ports->item(rig.ports->count() - 1));
    const QPoint point(last.center().x(), last.bottom() + 20);
    Q_ASSERT(!rig.ports->indexAt(point).isValid() && rig.ports->viewport()->rect().contains(point));
    return rig.ports->viewport()->mapTo(rig.form.get(), point);
}

QWindow* window(const TMainWindowRig& rig)
{
    return rig.form->windowHandle();
}

} // namespace

class TestMainWindowKeys : public QObject
{
    Q_OBJECT
private slots:
    void lampIsRedBeforeTheFirstTick();
    void portListGainingFocusAfterRefreshKeepsTheLink_data();
    void portListGainingFocusAfterRefreshKeepsTheLink();
    void arrowsOnlyMoveEnterAndSpaceChoose_data();
    void arrowsOnlyMoveEnterAndSpaceChoose();
    void clickActsOnTheEntryUnderTheRelease();
    void releaseBesideTheEntriesChoosesNothing();
    void doubleClickConnectsOnce();
    void homeAndEndReachTheListsEnds();
    void loneAltLeavesTheFocus();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void antennaPageEnterPressesSave_data();
    void antennaPageEnterPressesSave();
    void tabLeavesTheMessageLog();
    void ctrlKeysTurnPagesFromAnywhere_data();
    void ctrlKeysTurnPagesFromAnywhere();
    void pageKeysTakeTheFocusToThePage_data();
    void pageKeysTakeTheFocusToThePage();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void accessKeysReachTheirControls_data();
    void accessKeysReachTheirControls();
    void buttonsShowTheirStockGlyphs();
    void civFieldTypesCapitals();
    void targetIsOneRadioGroupWalkedInOrder();
};

void TestMainWindowKeys::lampIsRedBeforeTheFirstTick()
{
    TMainWindowRig rig;
    QCOMPARE(rig.lamp(), QString("Disconnected"));
    QCOMPARE(rig.lampColour(), QColor(255, 0, 0));
}

void TestMainWindowKeys::portListGainingFocusAfterRefreshKeepsTheLink_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab from the message log") << "tab";
    QTest::newRow("Shift+Tab from Close App") << "backtab";
    QTest::newRow("window activated again") << "activate";
}

void TestMainWindowKeys::portListGainingFocusAfterRefreshKeepsTheLink()
{
    QFETCH(QString, how);
    TMainWindowRig rig;
    rig.connect();
    QVERIFY(rig.showActive());
    // An adapter is plugged in while connected: the list is refilled, the highlight stays on the port.
    rig.lister->names.append("/dev/ttyUSB1");
    rig.ticks(TComm::ScanPeriodTicks + 1);
    QCOMPARE(rig.portEntries().size(), 3);
    QCOMPARE(rig.ports->currentRow(), 1);
    const int closes = rig.port->closeCalls;

    if (how == "tab") {
        rig.child<QPlainTextEdit>("MsgMemo")->setFocus();
        rig.press(Qt::Key_Tab);
    } else if (how == "backtab") {
        rig.child<QPushButton>("BitBtn1")->setFocus();
        rig.press(Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        rig.ports->setFocus();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(rig.showActive());
    }
    QCOMPARE(rig.focused(), rig.ports);
    // The first key press only moves the highlight as well.
    rig.press(Qt::Key_Down);
    rig.press(Qt::Key_Home);
    QCOMPARE(rig.ports->currentRow(), 0);
    rig.tick();
    QVERIFY(rig.port->isOpen());
    QCOMPARE(rig.port->closeCalls, closes);
    QCOMPARE(rig.lamp(), QString("Connected"));
    QCOMPARE(rig.child<QLabel>("lblComm")->text(), QString("Using /dev/ttyUSB0"));
}

void TestMainWindowKeys::arrowsOnlyMoveEnterAndSpaceChoose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMainWindowKeys::arrowsOnlyMoveEnterAndSpaceChoose()
{
    QFETCH(int, key);
    TMainWindowRig rig({"/dev/ttyS0", "/dev/ttyUSB0"});
    rig.tick();
    QVERIFY(rig.showActive());
    rig.ports->setFocus();
    for (int arrow : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_End})
        rig.press(arrow);
    QCOMPARE(rig.ports->currentRow(), 2);
    rig.ticks(4);
    QCOMPARE(rig.port->openCalls, 0);
    QVERIFY(rig.sentFrames().isEmpty());
    QCOMPARE(rig.lamp(), QString("Disconected"));

    rig.press(key);
    QVERIFY(rig.port->isOpen());
    QCOMPARE(rig.port->portName, QString("/dev/ttyUSB0"));
    QCOMPARE(rig.lamp(), QString("Connecting...7"));
    // The same key on the entry already chosen connects again.
    rig.press(key);
    QCOMPARE(rig.port->openCalls, 2);
    rig.press(Qt::Key_Home);
    QVERIFY(rig.port->isOpen());
    rig.press(key);
    QVERIFY(!rig.port->isOpen());
    QCOMPARE(rig.child<QLabel>("lblComm")->text(), QString("Disabled"));
}

void TestMainWindowKeys::clickActsOnTheEntryUnderTheRelease()
{
    TMainWindowRig rig({"/dev/ttyS0", "/dev/ttyUSB0"});
    rig.tick();
    QVERIFY(rig.showActive());
    QTest::mouseClick(window(rig), Qt::LeftButton, {}, entryPoint(rig, 1));
    QCOMPARE(rig.port->portName, QString("/dev/ttyS0"));
    QCOMPARE(rig.port->openCalls, 1);

    // Pressed on the first port, dragged and released on the second: the second is chosen.
    QTest::mousePress(window(rig), Qt::LeftButton, {}, entryPoint(rig, 1));
    QTest::mouseMove(window(rig), entryPoint(rig, 2));
    QTest::mouseRelease(window(rig), Qt::LeftButton, {}, entryPoint(rig, 2));
    QCOMPARE(rig.ports->currentRow(), 2);
    QCOMPARE(rig.port->openCalls, 2);
    QCOMPARE(rig.port->portName, QString("/dev/ttyUSB0"));
    QCOMPARE(rig.child<QLabel>("lblComm")->text(), QString("Using /dev/ttyUSB0"));

    // A click on the entry already chosen connects again.
    QTest::mouseClick(window(rig), Qt::LeftButton, {}, entryPoint(rig, 2));
    QCOMPARE(rig.port->openCalls, 3);
}

void TestMainWindowKeys::releaseBesideTheEntriesChoosesNothing()
{
    TMainWindowRig rig({"/dev/ttyS0", "/dev/ttyUSB0"});
    rig.tick();
    QVERIFY(rig.showActive());
    QTest::mouseClick(window(rig), Qt::LeftButton, {}, entryPoint(rig, 2));
    QCOMPARE(rig.port->openCalls, 1);

    QTest::mousePress(window(rig), Qt::LeftButton, {}, entryPoint(rig, 1));
    QTest::mouseMove(window(rig), belowEntries(rig));
    QTest::mouseRelease(window(rig), Qt::LeftButton, {}, belowEntries(rig));
    // The highlight is back on the port in use, and that port is still open.
    QCOMPARE(rig.ports->currentRow(), 2);
    QCOMPARE(rig.port->openCalls, 1);
    QVERIFY(rig.port->isOpen());
    QCOMPARE(rig.port->portName, QString("/dev/ttyUSB0"));
}

void TestMainWindowKeys::doubleClickConnectsOnce()
{
    TMainWindowRig rig;
    rig.tick();
    QVERIFY(rig.showActive());
    QTest::mouseDClick(window(rig), Qt::LeftButton, {}, entryPoint(rig, 1));
    QCOMPARE(rig.port->openCalls, 1);
    QCOMPARE(rig.port->closeCalls, 1); // the close before the first open
    QCOMPARE(rig.lamp(), QString("Connecting...7"));
    // A single click afterwards is a click again.
    QTest::mouseClick(window(rig), Qt::LeftButton, {}, entryPoint(rig, 1));
    QCOMPARE(rig.port->openCalls, 2);
}

// End reaches the port just added, at once: the list lays its entries out later, and until then its
// own End went to the first entry ("Disable").
void TestMainWindowKeys::homeAndEndReachTheListsEnds()
{
    TMainWindowRig rig({"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"});
    QVERIFY(rig.showActive());
    rig.tick();
    auto* list = rig.child<QListWidget>("CommListBox");
    list->setFocus();
    rig.dialogs.AnswerNetworkPort(true, "tcp://[::1]:7001");
    rig.form->AddNetworkPortClick();
    rig.tick();
    QCOMPARE(list->item(list->count() - 1)->text(), QString("tcp://[::1]:7001"));
    const int opened = rig.port->openCalls;
    rig.press(Qt::Key_End);
    QCOMPARE(list->currentRow(), list->count() - 1);
    rig.press(Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);
    rig.press(Qt::Key_End);
    QCOMPARE(list->currentRow(), list->count() - 1);
    // Moving the highlight chooses nothing.
    QCOMPARE(rig.port->openCalls, opened);
}

// Alt alone does not take the focus to the menu bar, so the Alt of an access key that a screen
// reader's bus hands on late cannot either; the File menu opens by its own key.
void TestMainWindowKeys::loneAltLeavesTheFocus()
{
    TMainWindowRig rig;
    QVERIFY(rig.showActive());
    auto* list = rig.child<QListWidget>("CommListBox");
    list->setFocus();
    QTest::keyPress(rig.form->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(rig.form->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::processEvents();
    QCOMPARE(rig.focused(), list);
    QVERIFY(!rig.form->menuBar()->activeAction());
    rig.press(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(rig.form->menuBar()->activeAction());
    QCOMPARE(rig.form->menuBar()->activeAction()->text(), QString("&File"));
    rig.press(Qt::Key_Escape);
    rig.press(Qt::Key_Escape);
}

void TestMainWindowKeys::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const QList<QPair<int, const char*>> buttons = {
        {0, "BitBtn1"},        {0, "btnRadioDefaults"},   {0, "btnRadioSave"},
        {0, "btnRadioLoad"},   {1, "btnAntennaDefaults"}, {1, "btnAntSave"},
        {1, "btnAntennaLoad"}, {2, "btnDefaultLimts"},    {2, "btnLoadLimits"}};
    for (const auto& [page, name] : buttons) {
        QTest::addRow("%s Return", name) << page << QString(name) << int(Qt::Key_Return);
        QTest::addRow("%s Enter", name) << page << QString(name) << int(Qt::Key_Enter);
        QTest::addRow("%s Space", name) << page << QString(name) << int(Qt::Key_Space);
    }
}

void TestMainWindowKeys::enterPressesTheFocusedButton()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, key);
    TMainWindowRig rig;
    rig.connect();
    QVERIFY(rig.showActive());
    pages(rig)->setCurrentIndex(page);
    auto* target = rig.child<QPushButton>(button);
    target->setFocus();
    const QList<QPushButton*> all = rig.form->findChildren<QPushButton*>();
    std::map<QPushButton*, std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* each : all)
        spies[each] = std::make_unique<QSignalSpy>(each, &QPushButton::clicked);
    rig.press(key);
    // Exactly the focused button, once.
    for (QPushButton* each : all)
        QCOMPARE(spies[each]->count(), each == target ? 1 : 0);
}

void TestMainWindowKeys::antennaPageEnterPressesSave_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QByteArray>("sent");
    const QByteArray save =
        BuildFrame(0x51, CMD_WRITE_ANTENNAS, QByteArray::fromHex("000000000700000000000000"));
    QTest::newRow("spin box") << "se160" << save;
    QTest::newRow("page tab") << "tabs" << save;
    QTest::newRow("Load answers as itself") << "btnAntennaLoad" << QByteArray("[R51T0AH]\r");
}

void TestMainWindowKeys::antennaPageEnterPressesSave()
{
    QFETCH(QString, focus);
    QFETCH(QByteArray, sent);
    TMainWindowRig rig;
    rig.connect();
    QVERIFY(rig.showActive());
    pages(rig)->setCurrentIndex(1);
    // 7 typed but not yet taken into the box: Enter takes it in before saving.
    auto* spin = rig.child<QSpinBox>("se40");
    spin->setFocus();
    spin->selectAll();
    rig.press(Qt::Key_7);
    QWidget* target = focus == "tabs" ? pages(rig)->tabBar() : rig.child<QWidget>(focus);
    target->setFocus();
    QCOMPARE(rig.focused(), target);
    rig.clearSent();
    rig.press(Qt::Key_Return);
    QCOMPARE(rig.sentFrames(), QByteArrayList({sent}));

    // With another page in front, Enter on the tabs presses nothing.
    pages(rig)->setCurrentIndex(0);
    pages(rig)->tabBar()->setFocus();
    rig.clearSent();
    rig.press(Qt::Key_Return);
    QVERIFY(rig.sentFrames().isEmpty());
}

void TestMainWindowKeys::tabLeavesTheMessageLog()
{
    TMainWindowRig rig;
    QVERIFY(rig.showActive());
    auto* memo = rig.child<QPlainTextEdit>("MsgMemo");
    memo->setFocus();
    rig.press(Qt::Key_X);
    rig.press(Qt::Key_Tab);
    QVERIFY(rig.focused() != memo);
    memo->setFocus();
    rig.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(rig.focused() != memo);
    // Still editable; no tab character went in.
    QCOMPARE(memo->toPlainText(), QString("x"));
    QVERIFY(!memo->isReadOnly());
}

void TestMainWindowKeys::ctrlKeysTurnPagesFromAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("port list") << "CommListBox";
    QTest::newRow("message log") << "MsgMemo";
    QTest::newRow("Close App") << "BitBtn1";
    QTest::newRow("a field of the page") << "cbRadioType";
}

void TestMainWindowKeys::ctrlKeysTurnPagesFromAnywhere()
{
    QFETCH(QString, focus);
    TMainWindowRig rig;
    rig.tick();
    QVERIFY(rig.showActive());
    rig.child<QWidget>(focus)->setFocus();
    const QList<QPair<int, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_PageDown, Qt::ControlModifier}, {Qt::Key_PageDown, Qt::ControlModifier},
        {Qt::Key_PageDown, Qt::ControlModifier}, {Qt::Key_PageUp, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::ControlModifier},      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
    const QList<int> expected = {1, 2, 0, 2, 0, 2};
    QList<int> seen;
    for (const auto& [key, modifiers] : keys) {
        rig.press(key, modifiers);
        seen.append(pages(rig)->currentIndex());
    }
    QCOMPARE(seen, expected);
    QCOMPARE(rig.port->openCalls, 0);
}

void TestMainWindowKeys::pageKeysTakeTheFocusToThePage_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("port list, Ctrl+PageDown") << "CommListBox" << int(Qt::Key_PageDown) << ctrl;
    QTest::newRow("port list, Ctrl+PageUp twice") << "CommListBox" << int(Qt::Key_PageUp) << ctrl;
    QTest::newRow("message log, Ctrl+Tab") << "MsgMemo" << int(Qt::Key_Tab) << ctrl;
    QTest::newRow("Close App, Ctrl+PageDown") << "BitBtn1" << int(Qt::Key_PageDown) << ctrl;
    const int alt = Qt::AltModifier;
    QTest::newRow("port list, Alt+A") << "CommListBox" << int(Qt::Key_A) << alt;
    QTest::newRow("message log, Alt+A") << "MsgMemo" << int(Qt::Key_A) << alt;
}

// A page turned from outside the pages takes the focus to its tab, so the next Enter acts on the
// page (Save on the antenna page) and not on the control the keys came from (choosing the port again).
void TestMainWindowKeys::pageKeysTakeTheFocusToThePage()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TMainWindowRig rig;
    rig.connect();
    QVERIFY(rig.showActive());
    auto* list = rig.child<QListWidget>("CommListBox");
    list->setCurrentRow(1);
    rig.child<QWidget>(focus)->setFocus();
    const int opened = rig.port->openCalls;
    do
        rig.press(key, Qt::KeyboardModifiers(modifiers));
    while (pages(rig)->currentIndex() != 1);
    QCOMPARE(rig.focused(), pages(rig)->tabBar());
    QByteArray antennas;
    for (int antenna : rig.antennas())
        antennas.append(char(antenna));
    rig.clearSent();
    rig.press(Qt::Key_Return);
    QCOMPARE(rig.sentFrames(), QByteArrayList({BuildFrame(0x51, CMD_WRITE_ANTENNAS, antennas)}));
    QCOMPARE(rig.port->openCalls, opened);
    QCOMPARE(rig.form->linkState(), lsConnected);
}

// What an access key reaches: the buddy of a label, the button itself, or a page (by its index).
struct TAccessTarget
{
    QString caption;
    QWidget* control;
    int page;
};

// The captions under `root` that may carry an access key, leaving out what lies on a page other than
// `pageIndex` (those controls are hidden while it is shown).
static QList<TAccessTarget> accessTargets(QWidget* root, int pageIndex)
{
    QList<TAccessTarget> targets;
    auto* tabs = root->findChild<QTabWidget*>(QStringLiteral("ConfigPages"));
    const auto onOtherPage = [&](const QWidget* widget) {
        if (!tabs)
            return false;
        for (int i = 0; i < tabs->count(); ++i) {
            if (i != pageIndex && tabs->widget(i)->isAncestorOf(widget))
                return true;
        }
        return false;
    };
    if (tabs) {
        for (int i = 0; i < tabs->count(); ++i)
            targets.append({tabs->tabText(i), nullptr, i});
    }
    if (auto* menuBar = root->findChild<QMenuBar*>()) {
        for (QAction* menu : menuBar->actions())
            targets.append({menu->text(), menuBar, -1});
    }
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->buddy() && !onOtherPage(label))
            targets.append({label->text(), label->buddy(), -1});
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        // The choices of a group are reached by the group's title; buttons without a caption
        // (a tab bar's scroll arrows) have none.
        if (!button->inherits("QRadioButton") && !button->text().isEmpty() && !onOtherPage(button))
            targets.append({button->text(), button, -1});
    }
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        if (group->title().contains(QLatin1Char('&')) && !onOtherPage(group))
            targets.append({group->title(), group, -1});
    }
    return targets;
}

static QList<TAccessTarget> accessTargets(const TMainWindowRig& rig, int pageIndex)
{
    return accessTargets(rig.form.get(), pageIndex);
}

// A band label is its band's number alone: twelve of them share ten digits, so some have no key.
static bool mayGoWithoutKey(const QString& caption)
{
    static const QRegularExpression bandNumber(QStringLiteral("^[0-9&]+:$"));
    return bandNumber.match(caption).hasMatch();
}

void TestMainWindowKeys::accessKeysAreUnique_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::newRow("Radio page") << "main" << 0;
    QTest::newRow("Antennas page") << "main" << 1;
    QTest::newRow("Band Limits page") << "main" << 2;
    for (const char* dialog :
         {"error", "notice", "confirmation", "frequency", "network port", "setup changes"})
        QTest::newRow(dialog) << dialog << -1;
}

// Every key reaches one control: a key shared by two makes each press land on either, or on the menu.
void TestMainWindowKeys::accessKeysAreUnique()
{
    QFETCH(QString, window);
    QFETCH(int, page);
    TMainWindowRig rig;
    const std::map<QString, std::function<QDialog*()>> dialogs = {
        {"error", [&] { return new TfmError(rig.form.get()); }},
        {"notice", [&] { return new TfmNotifier(rig.form.get()); }},
        {"confirmation", [&] { return new TfmConfirm(rig.form.get()); }},
        {"frequency", [&] { return new TfmGetFreq(rig.form.get()); }},
        {"network port", [&] { return new TfmNetPort(rig.form.get()); }},
        {"setup changes", [&] { return new TfmSetupChanges(rig.form.get()); }},
    };
    QWidget* root = window == "main" ? static_cast<QWidget*>(rig.form.get()) : dialogs.at(window)();
    std::map<QKeySequence, QStringList> holders;
    for (const TAccessTarget& target : accessTargets(root, page)) {
        const QKeySequence key = QKeySequence::mnemonic(target.caption);
        // A dialog's buttons answer Enter and Escape; the main window's controls all have keys.
        QVERIFY2(!key.isEmpty() || mayGoWithoutKey(target.caption) || window != "main",
                 qPrintable(target.caption + " has no access key"));
        if (!key.isEmpty())
            holders[key].append(withoutAccessKey(target.caption));
    }
    QVERIFY(!holders.empty());
    for (const auto& [key, captions] : holders)
        QVERIFY2(captions.size() == 1, qPrintable(key.toString() + " on " + captions.join(", ")));
}

void TestMainWindowKeys::accessKeysReachTheirControls_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 3; ++page)
        QTest::addRow("page %d", page) << page;
}

void TestMainWindowKeys::accessKeysReachTheirControls()
{
    QFETCH(int, page);
    TMainWindowRig rig;
    rig.tick();
    rig.dialogs.AnswerYesNo(false);
    QVERIFY(rig.showActive());
    for (const TAccessTarget& target : accessTargets(rig, page)) {
        const QString name = withoutAccessKey(target.caption);
        pages(rig)->setCurrentIndex(page);
        rig.child<QPlainTextEdit>("MsgMemo")->setFocus();
        const QKeySequence sequence = QKeySequence::mnemonic(target.caption);
        if (sequence.isEmpty())
            continue; // reached by Tab
        const QKeyCombination key = sequence[0];
        if (target.page >= 0) {
            rig.press(key.key(), key.keyboardModifiers());
            QVERIFY2(pages(rig)->currentIndex() == target.page, qPrintable(name));
            QVERIFY2(rig.focused() == pages(rig)->tabBar(), qPrintable(name));
            continue;
        }
        // Close App closes the window, File opens its menu: their keys are checked for uniqueness only.
        if (target.control == rig.form->findChild<QWidget*>("BitBtn1") ||
            qobject_cast<QMenuBar*>(target.control))
            continue;
        // A push button is pressed by its key; other controls take the focus.
        if (auto* button = qobject_cast<QPushButton*>(target.control)) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            rig.press(key.key(), key.keyboardModifiers());
            QTRY_VERIFY2(clicked.count() == 1, qPrintable(name));
            continue;
        }
        // A field is reached by its key, and stays reached when the key is pressed again.
        for (int press = 0; press < 2; ++press) {
            rig.press(key.key(), key.keyboardModifiers());
            QVERIFY2(rig.focused() == target.control || target.control->isAncestorOf(rig.focused()),
                     qPrintable(QString("%1, press %2").arg(name).arg(press + 1)));
        }
    }
}

void TestMainWindowKeys::buttonsShowTheirStockGlyphs()
{
    TMainWindowRig rig;
    const QList<QPair<const char*, QStyle::StandardPixmap>> glyphs = {
        {"BitBtn1", QStyle::SP_DialogCloseButton},
        {"btnRadioDefaults", QStyle::SP_DialogIgnoreButton},
        {"btnRadioSave", QStyle::SP_DialogYesButton},
        {"btnRadioLoad", QStyle::SP_DialogRetryButton},
        {"btnAntennaDefaults", QStyle::SP_DialogIgnoreButton},
        {"btnAntSave", QStyle::SP_DialogOkButton},
        {"btnAntennaLoad", QStyle::SP_DialogRetryButton},
        {"btnDefaultLimts", QStyle::SP_DialogIgnoreButton},
        {"btnLoadLimits", QStyle::SP_DialogRetryButton}};
    for (const auto& [name, glyph] : glyphs) {
        auto* button = rig.child<QPushButton>(name);
        const QImage shown = button->icon().pixmap(16).toImage();
        QVERIFY2(!shown.isNull(), name);
        const QIcon own = button->style()->standardIcon(glyph, nullptr, button);
        if (!own.isNull())
            QCOMPARE(shown, own.pixmap(16).toImage());
        QCOMPARE(shown, rig.form->stockGlyph(glyph).pixmap(16).toImage());
    }
}

void TestMainWindowKeys::civFieldTypesCapitals()
{
    TMainWindowRig rig;
    QVERIFY(rig.showActive());
    auto* civ = rig.child<QLineEdit>("edCIV");
    civ->setFocus();
    QTest::keyClicks(civ, "fa");
    rig.press(Qt::Key_Left);
    QTest::keyClicks(civ, "b");
    QCOMPARE(civ->text(), QString("FBA"));
}

void TestMainWindowKeys::targetIsOneRadioGroupWalkedInOrder()
{
    TMainWindowRig rig;
    rig.connect();
    QVERIFY(rig.showActive());
    auto* group = rig.child<QGroupBox>("rbSelectMode");
    QList<QRadioButton*> choices;
    for (int i = 0; i < int(TargetNames.size()); ++i)
        choices.append(rig.child<QRadioButton>(QString("rbTarget%1").arg(i)));

    // To a screen reader: a group named "Target" holding the seven radio buttons and nothing else,
    // in order, so each is read as "n of 7".
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(group);
    QCOMPARE(target->text(QAccessible::Name), QString("Target"));
    QCOMPARE(target->childCount(), choices.size());
    for (int i = 0; i < choices.size(); ++i) {
        QCOMPARE(target->child(i)->object(), choices[i]);
        QCOMPARE(target->child(i)->role(), QAccessible::RadioButton);
    }

    // One choice at a time; a click or Space on the chosen one keeps it.
    QTest::mouseClick(choices[2], Qt::LeftButton);
    QTest::mouseClick(choices[5], Qt::LeftButton);
    rig.press(Qt::Key_Space);
    const auto chosen = [&] {
        QList<int> ids;
        for (int i = 0; i < choices.size(); ++i) {
            if (choices[i]->isChecked())
                ids.append(i);
        }
        return ids;
    };
    QCOMPARE(chosen(), QList<int>({5}));

    // The arrows walk the choices in order and round the end, choosing as they go.
    QCOMPARE(rig.focused(), choices[5]);
    const QList<QPair<int, int>> walk = {{Qt::Key_Down, 6}, {Qt::Key_Down, 0}, {Qt::Key_Right, 1},
                                         {Qt::Key_Up, 0},   {Qt::Key_Left, 6}, {Qt::Key_Up, 5}};
    for (const auto& [key, expected] : walk) {
        rig.press(key);
        QCOMPARE(chosen(), QList<int>({expected}));
        QCOMPARE(rig.focused(), choices[expected]);
    }
    rig.clearSent();
    rig.click("btnRadioSave");
    QCOMPARE(rig.sentFrames(),
             QByteArrayList(
                 {BuildFrame(0x51, CMD_WRITE_RADIO, QByteArray::fromHex("03 01 00 00 00 00 00 00 01 05"))}));
}

QTEST_MAIN(TestMainWindowKeys)
#include "tst_main_window_keys.moc"
