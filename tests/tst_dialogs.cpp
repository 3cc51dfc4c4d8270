// The modal dialogs as the main window uses them, through TAppDialogs and TAppFileDialogs, and the
// scripted stand-in other tests use instead of them. A modal exec() is answered from inside its own event
// loop: a zero-time single shot sends keys to the dialog that is up.

#include "dialogs/AppDialogs.h"
#include "dialogs/AppFileDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One value per dialog the tests open through the interfaces; data rows carry it, and dialogName
// turns it into the object name used to find the built window.
enum class Which
{
    Error,
    Notice,
    Confirm,
    Limit,
    NetworkPort,
    Restore,
    Compare
};

const char* dialogName(Which which)
{
    switch (which) {
    case Which::Error:
        return "TfmError";
    case Which::Notice:
        return "TfmNotifier";
    case Which::Confirm:
        return "TfmConfirm";
    case Which::Limit:
        return "TfmGetFreq";
    case Which::NetworkPort:
        return "TfmNetPort";
    // Restore and Compare share one object name, so both lookups find the same window, and opening
    // either counts as building the other.
    case Which::Restore:
    case Which::Compare:
        return "TfmSetupChanges";
    }
    return "";
}

// The position and size each test gives the main window. The expected dialog positions in the
// centring test are worked out from these numbers.
const QRect MainWindowGeometry(200, 150, 865, 333);

using TInside = std::function<void(QDialog&)>;

// Schedules `inside` to run from the event loop of the next modal dialog. `inside` must leave the
// dialog closed; if it does not, or a check in it failed, the dialog is ended here so that the test
// cannot hang in exec().
void whenShown(TInside inside)
{
    // A zero-time single shot fires the next time an event loop handles timers. The caller
    // schedules it and then opens a dialog at once, so that loop is the one inside the dialog's
    // exec(). The callback is moved into the lambda, which owns it until it fires.
    QTimer::singleShot(0, [inside = std::move(inside)] {
        // activeModalWidget is the modal widget on top; the cast yields null when nothing modal is
        // up or it is not a QDialog.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // QTest::qFail records the failure; there is nothing to close, so the lambda just
            // returns.
            QTest::qFail("no modal dialog is up", __FILE__, __LINE__);
            return;
        }
        // A failing QVERIFY or QCOMPARE inside the callback returns only from the callback. The
        // visibility check below still runs, so a failed check never leaves exec() blocked.
        inside(*dialog);
        if (dialog->isVisible()) {
            // When a check already failed, that failure explains the open dialog, so no second
            // message is added.
            if (!QTest::currentTestFailed())
                QTest::qFail("the dialog is still open", __FILE__, __LINE__);
            // done(Rejected) ends the dialog's exec() and hands control back to the test that
            // opened it.
            dialog->done(QDialog::Rejected);
        }
    });
}

// Keys go where the window system would deliver them: to the dialog's focused control.
void press(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // With no focused control the key goes to the dialog itself, so a key is always delivered
    // somewhere.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, key, modifiers);
}

// Closes any of the four: Escape for the questions, then OK (focused) for the message boxes.
void dismiss(QDialog& dialog)
{
    press(dialog, Qt::Key_Escape);
    // Space goes out only if Escape left the dialog up, so a dialog that Escape closed gets no
    // second key.
    if (dialog.isVisible())
        press(dialog, Qt::Key_Space);
}

// Empty when nothing has focus; the focus tests compare object names, so an unfocused dialog never
// matches an expected name.
QString focusName(const QDialog& dialog)
{
    return dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
}

// findChild searches all descendants by object name. It returns null when no child has that name
// or the child is not a T, and callers check for that before use.
template <typename T> T* control(const QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// The columns and rows of a label where its text leaves ink, in its own coordinates.
QRect inkOf(QLabel& label)
{
    // grab() renders the label at its current size; the image is read one pixel at a time.
    const QImage image = label.grab().toImage();
    // The top-left pixel is taken as the background colour; any pixel that differs from it counts
    // as ink.
    const QRgb paper = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each differing pixel is joined into the bounding box as a 1×1 rect. For example, ink
            // at (3,2) and (10,7) gives QRect(3,2,8,6). A label with no ink returns a null rect,
            // which callers check with isEmpty().
            if (image.pixel(x, y) != paper)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The text a button shows, without its access-key marker.
QString buttonText(const QWidget* widget)
{
    const auto* button = qobject_cast<const QPushButton*>(widget);
    // The copy is what gets changed, so the button keeps its marker: "&OK" reads as "OK", and
    // "Cancel" stays as it is. Anything that is not a push button, including null, reads as empty
    // and matches no expected caption.
    return button ? QString(button->text()).remove(QLatin1Char('&')) : QString();
}

// Two differences, which give the changes table a second row for the arrow-key test to move down
// to.
const QList<TSetupDifference> TwoChanges = {{"Antenna 160M", "0", "1"}, {"Antenna 80M", "0", "2"}};

QImage glyph(const QIcon& icon)
{
    // QIcon has no equality, so icons are compared by rendering each at 16×16 and comparing the
    // images pixel for pixel.
    return icon.pixmap(QSize(16, 16)).toImage();
}

} // namespace

// Registers Which with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Which)

class TDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test function and every data row, so each row gets a new main window
    // at the fixed geometry with no dialogs built yet.
    void init();
    // cleanup runs after each row. It releases the wrappers before the window whose child dialogs
    // they open, then the window, which takes those dialogs with it.
    void cleanup();

    // Each *_data slot adds rows; QTest runs the slot of the same name once per row, with init and
    // cleanup around each run.
    void builtWhenFirstNeededOnceOnTheMainWindow_data();
    void builtWhenFirstNeededOnceOnTheMainWindow();
    void windowFrame_data();
    void windowFrame();
    void longMessageMakesTheBoxTallerOnly_data();
    void longMessageMakesTheBoxTallerOnly();
    void stockButtons_data();
    void stockButtons();
    void buttonsLeftToRight_data();
    void buttonsLeftToRight();
    void tabOrder_data();
    void tabOrder();
    void fonts_data();
    void fonts();

    void centredOnMainWindowEachTime_data();
    void centredOnMainWindowEachTime();

    void escape_data();
    void escape();
    void messageBoxesCloseOnlyThroughOk_data();
    void messageBoxesCloseOnlyThroughOk();
    void enterAndSpace_data();
    void enterAndSpace();
    void enterOnEveryButton_data();
    void enterOnEveryButton();
    void changesTableKeys();
    void confirmationStartsOnNoEveryTime_data();
    void confirmationStartsOnNoEveryTime();

    void textsShownAsGiven_data();
    void textsShownAsGiven();
    void longTextStaysInsideTheLabel_data();
    void longTextStaysInsideTheLabel();
    void networkPortEntry_data();
    void networkPortEntry();
    void limitFieldTakesDigitsOnly_data();
    void limitFieldTakesDigitsOnly();
    void limitFieldLooksAndReads();
    void callWhileOpenKeepsTheOpenDialog_data();
    void callWhileOpenKeepsTheOpenDialog();
    void mainWindowGoneAnswersNo();

    void scriptedAnswersInOrderThenSafeDefaults();
    void scriptedRunsActionWhileShowing();

private:
    // The dialog as the window has it; one not needed yet is made the window's way, by opening it once.
    QDialog& dialog(Which which);
    // Opens the dialog through the interface with the given texts; for the error and notice boxes
    // the result is whether they closed with OK.
    bool open(Which which, const QString& first = QStringLiteral("First"), const QString& second = QString());

    // Parent of every dialog the wrappers build; the tests find the dialogs among its children by
    // object name.
    std::unique_ptr<QWidget> MainWindow;
    std::unique_ptr<TAppDialogs> Dialogs;
    // Made when a test opens one of its windows.
    std::unique_ptr<TAppFileDialogs> FileDialogs;
};

void TDialogsTest::init()
{
    // The window gets the fixed geometry and is shown before the wrapper is made, so every dialog
    // opened by the test has a visible main window to centre on.
    MainWindow = std::make_unique<QWidget>();
    MainWindow->setGeometry(MainWindowGeometry);
    MainWindow->show();
    Dialogs = std::make_unique<TAppDialogs>(MainWindow.get());
}

void TDialogsTest::cleanup()
{
    FileDialogs.reset();
    Dialogs.reset();
    MainWindow.reset();
}

QDialog& TDialogsTest::dialog(Which which)
{
    // A dialog that already exists is returned as it is. Otherwise it is built by opening it once
    // with dismiss scheduled to close it, and then looked up again.
    const QLatin1String name(dialogName(which));
    auto* found = MainWindow->findChild<QDialog*>(name);
    if (!found) {
        whenShown(dismiss);
        open(which);
        found = MainWindow->findChild<QDialog*>(name);
    }
    Q_ASSERT(found);
    return *found;
}

bool TDialogsTest::open(Which which, const QString& first, const QString& second)
{
    switch (which) {
    case Which::Error:
        Dialogs->ShowError(first);
        // ShowError returns nothing, so the answer is the built dialog's result(): Accepted only
        // when it closed through OK.
        return dialog(which).result() == QDialog::Accepted;
    case Which::Notice:
        Dialogs->ShowNotice(first);
        return dialog(which).result() == QDialog::Accepted;
    case Which::Confirm:
        return Dialogs->AskYesNo(first, second);
    case Which::Limit:
        return Dialogs->AskLimit(first, second);
    case Which::NetworkPort: {
        // AskNetworkPort writes the edited entry back through its argument, so it gets a local
        // copy instead of the caller's text.
        QString entry = first;
        return Dialogs->AskNetworkPort(entry);
    }
    case Which::Restore:
    case Which::Compare:
        // The file-dialog wrapper is made only the first time a restore or comparison is opened.
        if (!FileDialogs)
            FileDialogs = std::make_unique<TAppFileDialogs>(MainWindow.get());
        if (which == Which::Restore)
            return FileDialogs->AskRestore(QStringLiteral("station.json"), QStringLiteral("antennas"),
                                           TwoChanges);
        // ShowComparison returns nothing, so, as for the message boxes, the result is read back
        // from the window after it closes.
        FileDialogs->ShowComparison(QStringLiteral("station.json"), TwoChanges);
        return dialog(which).result() == QDialog::Accepted;
    }
    return false;
}

void TDialogsTest::builtWhenFirstNeededOnceOnTheMainWindow_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("error") << Which::Error;
    QTest::newRow("notice") << Which::Notice;
    QTest::newRow("confirm") << Which::Confirm;
    QTest::newRow("limit") << Which::Limit;
    QTest::newRow("network port") << Which::NetworkPort;
    QTest::newRow("restore") << Which::Restore;
    QTest::newRow("compare") << Which::Compare;
}

void TDialogsTest::builtWhenFirstNeededOnceOnTheMainWindow()
{
    QFETCH(Which, which);
    // Making the wrapper first shows that creating it builds no window; the checks below still
    // expect none.
    FileDialogs = std::make_unique<TAppFileDialogs>(MainWindow.get());
    const QList<Which> all = {Which::Error,       Which::Notice,  Which::Confirm, Which::Limit,
                              Which::NetworkPort, Which::Restore, Which::Compare};
    // Counts windows by object name, so Restore and Compare, which share a name, count as one:
    // after opening either, both counts are 1.
    const auto built = [this](Which kind) {
        return MainWindow->findChildren<QDialog*>(QLatin1String(dialogName(kind)));
    };
    // Starting the tool builds no dialog.
    for (Which kind : all)
        QVERIFY2(built(kind).isEmpty(), dialogName(kind));

    QList<QDialog*> shown;
    // Each call records the dialog that comes up and closes it, so shown grows by one per opening.
    const auto openOnce = [&] {
        whenShown([&](QDialog& box) {
            shown.append(&box);
            dismiss(box);
        });
        open(which);
    };
    openOnce();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->objectName(), QLatin1String(dialogName(which)));
    // The built dialog's parent is the main window the wrappers were given.
    QCOMPARE(shown.first()->parent(), MainWindow.get());
    // After open() returns, the dialog is closed but still exists, ready for the next call.
    QVERIFY(!shown.first()->isVisible());
    // Only the one needed, and the same window the next time.
    for (Which kind : all)
        QCOMPARE(built(kind).size(), qstrcmp(dialogName(kind), dialogName(which)) == 0 ? 1 : 0);
    openOnce();
    QCOMPARE(shown.size(), 2);
    // Pointer equality: the second opening reuses the window built by the first instead of making
    // a new one.
    QCOMPARE(shown.last(), shown.first());
    QCOMPARE(built(which).size(), 1);
}

void TDialogsTest::networkPortEntry_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Enter in the field") << Qt::Key_Return << true;
    QTest::newRow("Escape") << Qt::Key_Escape << false;
}

void TDialogsTest::networkPortEntry()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, confirmed);
    // It opens with the entry given, selected, so typing replaces it; the text comes back trimmed.
    whenShown([&](QDialog& shown) {
        auto* field = shown.findChild<QLineEdit*>("edAddress");
        QVERIFY(field);
        QCOMPARE(shown.focusWidget(), field);
        QCOMPARE(field->selectedText(), QString("station:7001"));
        // The selected entry is replaced by the typed text, which carries leading and trailing
        // spaces; the expected result below has them trimmed.
        QTest::keyClicks(field, "  rfc2217://[::1]:7001 ");
        // Return in the field accepts and writes the trimmed text back; Escape rejects and leaves
        // the caller's entry as it was.
        press(shown, key);
    });
    QString entry = "station:7001";
    QCOMPARE(Dialogs->AskNetworkPort(entry), confirmed);
    QCOMPARE(entry, confirmed ? QString("rfc2217://[::1]:7001") : QString("station:7001"));
}

void TDialogsTest::windowFrame_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("error") << Which::Error << "Error" << QSize(320, 104);
    QTest::newRow("notice") << Which::Notice << "Notification" << QSize(320, 104);
    QTest::newRow("confirm") << Which::Confirm << "Confirmation" << QSize(442, 122);
    QTest::newRow("limit") << Which::Limit << "Upper Band Limit" << QSize(249, 104);
}

void TDialogsTest::windowFrame()
{
    QFETCH(Which, which);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QDialog& box = dialog(which);
    QCOMPARE(box.windowTitle(), caption);
    QVERIFY(box.isModal());
    // Equal minimum and maximum sizes fix the dialog's size, so it cannot be resized.
    QCOMPARE(box.minimumSize(), clientSize);
    QCOMPARE(box.maximumSize(), clientSize);

    // With CustomizeWindowHint set, only the hints listed are shown: a title and no frame buttons.
    const Qt::WindowFlags flags = box.windowFlags();
    QCOMPARE(box.windowType(), Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Every title-bar button hint must be absent; a failing hint is reported by its hexadecimal
    // value.
    for (Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint,
          Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY2(!flags.testFlag(button), qPrintable(QString::number(button, 16)));

    // A long text never makes the window wider; where it wraps, the window grows in height just
    // enough to show it.
    QSize shownSize;
    whenShown([&](QDialog& shown) {
        shownSize = shown.size();
        dismiss(shown);
    });
    // The first text is 200 'W' characters, one long run in a wide letter.
    open(which, QString(200, u'W'));
    QCOMPARE(shownSize.width(), clientSize.width());
    QVERIFY(shownSize.height() >= clientSize.height());
    // Once closed, the window keeps the size it had while shown.
    QCOMPARE(box.size(), shownSize);
}

void TDialogsTest::longMessageMakesTheBoxTallerOnly_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("error") << Which::Error;
    QTest::newRow("notice") << Which::Notice;
}

void TDialogsTest::longMessageMakesTheBoxTallerOnly()
{
    QFETCH(Which, which);
    QDialog& box = dialog(which);
    // The size after building with a short text is the baseline for both checks.
    const QSize usual = box.size();
    // A first line followed by a 23-character phrase repeated 12 times, 276 characters of wrapping
    // text.
    const QString longText = QStringLiteral("Error opening /dev/ttyUSB0\n") +
                             QStringLiteral("a reason in many words ").repeated(12);
    QSize shownSize;
    whenShown([&](QDialog& shown) {
        shownSize = shown.size();
        dismiss(shown);
    });
    open(which, longText);
    QCOMPARE(shownSize.width(), usual.width());
    QVERIFY2(shownSize.height() > usual.height(), qPrintable(QString::number(shownSize.height())));

    // The next short message gets the usual box back.
    whenShown([&](QDialog& shown) {
        shownSize = shown.size();
        dismiss(shown);
    });
    // A short message afterwards must bring back exactly the baseline size, so the extra height
    // does not stay.
    open(which, QStringLiteral("Error opening COM3"));
    QCOMPARE(shownSize, usual);
}

void TDialogsTest::stockButtons_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStyle::StandardPixmap>("kind");
    QTest::newRow("error OK") << Which::Error << "btnOk"
                              << "&OK" << QStyle::SP_DialogOkButton;
    QTest::newRow("notice OK") << Which::Notice << "BitBtn1"
                               << "&OK" << QStyle::SP_DialogOkButton;
    QTest::newRow("confirm No") << Which::Confirm << "BitBtn1"
                                << "&No" << QStyle::SP_DialogNoButton;
    QTest::newRow("confirm Yes") << Which::Confirm << "BitBtn2"
                                 << "&Yes" << QStyle::SP_DialogYesButton;
    QTest::newRow("limit OK") << Which::Limit << "BitBtn1"
                              << "&OK" << QStyle::SP_DialogOkButton;
    QTest::newRow("limit Cancel") << Which::Limit << "BitBtn2"
                                  << "Cancel" << QStyle::SP_DialogCancelButton;
}

void TDialogsTest::stockButtons()
{
    QFETCH(Which, which);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStyle::StandardPixmap, kind);
    auto* button = control<QPushButton>(dialog(which), qPrintable(name));
    QVERIFY(button);
    // The stored caption includes the access-key marker, so "&OK" and "Cancel" are compared as
    // set.
    QCOMPARE(button->text(), caption);
    QVERIFY(!button->icon().isNull());
    // The button's icon must draw the same as the style's standard icon for its kind.
    QCOMPARE(glyph(button->icon()), glyph(button->style()->standardIcon(kind)));
    // The test expects neither default flag on any of these buttons; how Enter acts on them is
    // checked in enterAndSpace and enterOnEveryButton.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
}

void TDialogsTest::buttonsLeftToRight_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("confirm: Yes, No") << Which::Confirm << "BitBtn2"
                                      << "BitBtn1";
    QTest::newRow("limit: Cancel, OK") << Which::Limit << "BitBtn2"
                                       << "BitBtn1";
}

void TDialogsTest::buttonsLeftToRight()
{
    QFETCH(Which, which);
    QFETCH(QString, left);
    QFETCH(QString, right);
    whenShown([&](QDialog& shown) {
        const QRect leftRect = control<QPushButton>(shown, qPrintable(left))->geometry();
        const QRect rightRect = control<QPushButton>(shown, qPrintable(right))->geometry();
        // Strictly left: the right edge of one is before the left edge of the other, with no
        // overlap. In the confirmation Yes is on the left; in the limit dialog Cancel is.
        QVERIFY2(leftRect.right() < rightRect.left(), qPrintable(left + " is not left of " + right));
        // The two buttons must share a top edge, so they sit on one row.
        QCOMPARE(leftRect.top(), rightRect.top());
        // Escape closes both dialogs of this test, so the dialog is not left open.
        press(shown, Qt::Key_Escape);
    });
    open(which);
}

void TDialogsTest::tabOrder_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QStringList>("chain");
    // The first name is where focus starts, and the last is where Tab wraps back to. For the
    // confirmation that is No, then Yes, then No again.
    QTest::newRow("confirm: No, Yes") << Which::Confirm << QStringList{"BitBtn1", "BitBtn2", "BitBtn1"};
    QTest::newRow("limit: field, OK, Cancel")
        << Which::Limit << QStringList{"edFreq", "BitBtn1", "BitBtn2", "edFreq"};
}

void TDialogsTest::tabOrder()
{
    QFETCH(Which, which);
    QFETCH(QStringList, chain);
    whenShown([&](QDialog& shown) {
        QCOMPARE(focusName(shown), chain.first());
        for (qsizetype i = 1; i < chain.size(); ++i) {
            press(shown, Qt::Key_Tab);
            QCOMPARE(focusName(shown), chain.at(i));
        }
        press(shown, Qt::Key_Escape);
    });
    open(which);
}

void TDialogsTest::fonts_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("pixelSize"); // -1: the application's default font
    QTest::addColumn<QString>("family");
    QTest::newRow("error") << Which::Error << 13 << "Tahoma";
    QTest::newRow("notice") << Which::Notice << 13 << QString();
    QTest::newRow("confirm") << Which::Confirm << 13 << QString();
    QTest::newRow("limit") << Which::Limit << -1 << QString();
}

void TDialogsTest::fonts()
{
    QFETCH(Which, which);
    QFETCH(int, pixelSize);
    QFETCH(QString, family);
    const QDialog& box = dialog(which);
    // A negative size marks the dialog that keeps the application's font; its whole font is
    // compared and no pixel size is checked.
    if (pixelSize < 0) {
        QCOMPARE(box.font(), QApplication::font());
        return;
    }
    // Every control, not only the dialog, must carry the size.
    const QList<QWidget*> controls = box.findChildren<QWidget*>();
    QVERIFY(!controls.isEmpty());
    // pixelSize() is -1 for a font set in points, so any control whose font was not set in pixels
    // fails here and is reported by name.
    for (const QWidget* widget : controls)
        QVERIFY2(widget->font().pixelSize() == pixelSize, qPrintable(widget->objectName()));
    // The family is checked only for the rows that give one.
    if (!family.isEmpty())
        QCOMPARE(box.font().family(), family);
}

void TDialogsTest::centredOnMainWindowEachTime_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QPoint>("firstPlace");
    QTest::addColumn<QRect>("movedMainWindow");
    QTest::addColumn<QPoint>("secondPlace");
    // Main window 865 x 333 at (200, 150): half sizes 432 and 166, truncated.
    const QRect moved(-301, 40, 1001, 555);
    // Error box 320×104, half 160 and 52. First place: 200+432−160=472 and 150+166−52=264. Moved
    // window: half 500 and 277, centre (199,317), giving 199−160=39 and 317−52=265.
    QTest::newRow("error") << Which::Error << QPoint(472, 264) << moved << QPoint(39, 265);
    QTest::newRow("notice") << Which::Notice << QPoint(472, 264) << moved << QPoint(39, 265);
    // Confirmation 442×122, half 221 and 61: 632−221=411 and 316−61=255 at first, then 199−221=−22
    // and 317−61=256. The dialog may start left of the screen edge.
    QTest::newRow("confirm") << Which::Confirm << QPoint(411, 255) << moved << QPoint(-22, 256);
    // Limit 249×104: half the width truncates to 124, so 632−124=508 at first and 199−124=75 after
    // the move.
    QTest::newRow("limit") << Which::Limit << QPoint(508, 264) << moved << QPoint(75, 265);
}

void TDialogsTest::centredOnMainWindowEachTime()
{
    QFETCH(Which, which);
    QFETCH(QPoint, firstPlace);
    QFETCH(QRect, movedMainWindow);
    QFETCH(QPoint, secondPlace);
    // Confirms that init's geometry is in place, since the expected places are derived from it.
    QCOMPARE(MainWindow->geometry(), MainWindowGeometry);

    QPoint seen;
    const auto lookAndClose = [&seen](QDialog& shown) {
        seen = shown.geometry().topLeft();
        dismiss(shown);
    };
    whenShown(lookAndClose);
    open(which);
    QCOMPARE(seen, firstPlace);

    // Moving the main window between the two openings shows that the position is worked out each
    // time the dialog is shown, not kept from the first time.
    MainWindow->setGeometry(movedMainWindow);
    QCOMPARE(MainWindow->geometry(), movedMainWindow);
    whenShown(lookAndClose);
    open(which);
    QCOMPARE(seen, secondPlace);
}

void TDialogsTest::escape_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("confirm answers No") << Which::Confirm;
    QTest::newRow("limit cancels") << Which::Limit;
}

void TDialogsTest::escape()
{
    QFETCH(Which, which);
    bool closedByEscape = false;
    whenShown([&](QDialog& shown) {
        press(shown, Qt::Key_Escape);
        // Visibility is read right after the key, inside the dialog's loop, so it reflects Escape
        // and not whenShown's fallback close.
        closedByEscape = !shown.isVisible();
    });
    // Both dialogs return false when Escape closes them: No for the question, Cancel for the
    // limit.
    QVERIFY(!open(which, QStringLiteral("20M"), QStringLiteral("14350")));
    QVERIFY(closedByEscape);
}

void TDialogsTest::messageBoxesCloseOnlyThroughOk_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("okName");
    QTest::newRow("error") << Which::Error << "btnOk";
    QTest::newRow("notice") << Which::Notice << "BitBtn1";
}

void TDialogsTest::messageBoxesCloseOnlyThroughOk()
{
    QFETCH(Which, which);
    QFETCH(QString, okName);
    whenShown([&](QDialog& shown) {
        press(shown, Qt::Key_Escape);
        QVERIFY2(shown.isVisible(), "Escape closed the box");
        // What the window manager does for Alt+F4.
        QVERIFY(!shown.close());
        QVERIFY2(shown.isVisible(), "a close request closed the box");
        // Focus is still on OK after both refused closes, so Space presses it.
        QCOMPARE(focusName(shown), okName);
        press(shown, Qt::Key_Space);
    });
    // Closing through OK leaves the box Accepted, which open reports as true.
    QVERIFY(open(which));
}

void TDialogsTest::enterAndSpace_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("result");
    // Keys and modifiers are stored as ints and cast back to Qt::Key and Qt::KeyboardModifiers in
    // enterAndSpace.
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("error: Enter on OK")
        << Which::Error << 0 << "btnOk" << int(Qt::Key_Return) << none << true;
    QTest::newRow("notice: Enter on OK")
        << Which::Notice << 0 << "BitBtn1" << int(Qt::Key_Return) << none << true;
    // Keypad Enter is sent as Key_Enter with the keypad modifier, as it arrives from a real
    // keypad.
    QTest::newRow("notice: keypad Enter on OK")
        << Which::Notice << 0 << "BitBtn1" << int(Qt::Key_Enter) << keypad << true;
    QTest::newRow("confirm: Enter on No")
        << Which::Confirm << 0 << "BitBtn1" << int(Qt::Key_Return) << none << false;
    QTest::newRow("confirm: Space on No")
        << Which::Confirm << 0 << "BitBtn1" << int(Qt::Key_Space) << none << false;
    QTest::newRow("confirm: Enter on Yes")
        << Which::Confirm << 1 << "BitBtn2" << int(Qt::Key_Return) << none << true;
    QTest::newRow("confirm: Space on Yes")
        << Which::Confirm << 1 << "BitBtn2" << int(Qt::Key_Space) << none << true;
    QTest::newRow("limit: Enter in the field")
        << Which::Limit << 0 << "edFreq" << int(Qt::Key_Return) << none << true;
    QTest::newRow("limit: keypad Enter in the field")
        << Which::Limit << 0 << "edFreq" << int(Qt::Key_Enter) << keypad << true;
    QTest::newRow("limit: Enter on OK")
        << Which::Limit << 1 << "BitBtn1" << int(Qt::Key_Return) << none << true;
    // Two tabs from the field reach Cancel; Enter there answers false.
    QTest::newRow("limit: Enter on Cancel")
        << Which::Limit << 2 << "BitBtn2" << int(Qt::Key_Return) << none << false;
}

void TDialogsTest::enterAndSpace()
{
    QFETCH(Which, which);
    QFETCH(int, tabs);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, result);
    whenShown([&](QDialog& shown) {
        for (int i = 0; i < tabs; ++i)
            press(shown, Qt::Key_Tab);
        QCOMPARE(focusName(shown), focused);
        press(shown, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(open(which, QStringLiteral("20M"), QStringLiteral("14350")), result);
    // The limit text is read after every close, Cancel included, and must still hold the field's
    // text as opened, 14350.
    if (which == Which::Limit)
        QCOMPARE(Dialogs->LimitText(), QStringLiteral("14350"));
}

void TDialogsTest::enterOnEveryButton_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("result");
    QTest::newRow("error: OK") << Which::Error << "OK" << true;
    QTest::newRow("notice: OK") << Which::Notice << "OK" << true;
    QTest::newRow("confirm: Yes") << Which::Confirm << "Yes" << true;
    QTest::newRow("confirm: No") << Which::Confirm << "No" << false;
    QTest::newRow("limit: OK") << Which::Limit << "OK" << true;
    QTest::newRow("limit: Cancel") << Which::Limit << "Cancel" << false;
    QTest::newRow("network port: OK") << Which::NetworkPort << "OK" << true;
    QTest::newRow("network port: Cancel") << Which::NetworkPort << "Cancel" << false;
    QTest::newRow("restore: Restore") << Which::Restore << "Restore" << true;
    QTest::newRow("restore: Cancel") << Which::Restore << "Cancel" << false;
    QTest::newRow("compare: Close") << Which::Compare << "Close" << false;
}

// Tab reaches every button of every dialog, and Enter presses the one that has the focus.
void TDialogsTest::enterOnEveryButton()
{
    QFETCH(Which, which);
    QFETCH(QString, button);
    QFETCH(bool, result);
    bool closed = false;
    whenShown([&](QDialog& shown) {
        // Tabs until the focused button shows the wanted caption, at most 8 times, so a button
        // that Tab never reaches fails the comparison below instead of looping forever.
        for (int tabs = 0; tabs < 8 && buttonText(shown.focusWidget()) != button; ++tabs)
            press(shown, Qt::Key_Tab);
        QCOMPARE(buttonText(shown.focusWidget()), button);
        press(shown, Qt::Key_Return);
        // Read inside the dialog's loop, right after Enter, so only Enter can have closed it.
        closed = !shown.isVisible();
    });
    // The same text goes to every dialog; the network-port dialog uses it as its entry.
    QCOMPARE(open(which, QStringLiteral("station:7001")), result);
    QVERIFY2(closed, "Enter left the dialog open");
}

// In the list of changes Tab and Shift+Tab go on to the buttons, and the arrows walk the cells.
void TDialogsTest::changesTableKeys()
{
    whenShown([&](QDialog& shown) {
        auto* table = control<QTableWidget>(shown, "tblChanges");
        QVERIFY(table);
        // The restore dialog opens with focus on Cancel, and Tab leads from there into the table.
        QCOMPARE(focusName(shown), QString("btnCancel"));
        press(shown, Qt::Key_Tab);
        QCOMPARE(focusName(shown), QString("tblChanges"));
        // Starting from cell (0,0), Right then Down must land on row 1, column 1.
        table->setCurrentCell(0, 0);
        press(shown, Qt::Key_Right);
        press(shown, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), 1);
        // Tab leaves the table for Restore instead of moving between cells.
        press(shown, Qt::Key_Tab);
        QCOMPARE(focusName(shown), QString("btnRestore"));
        press(shown, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(shown), QString("tblChanges"));
        // Shift+Tab back into the table keeps the cell that was current when focus left it.
        QCOMPARE(table->currentRow(), 1);
        press(shown, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(shown), QString("btnCancel"));
        press(shown, Qt::Key_Escape);
    });
    // Escape cancels the restore, which AskRestore reports as false.
    QVERIFY(!open(Which::Restore));
}

void TDialogsTest::confirmationStartsOnNoEveryTime_data()
{
    QTest::addColumn<int>("earlierTabs"); // -1: no earlier question
    QTest::addColumn<int>("earlierKey");
    QTest::addColumn<bool>("earlierAnswer");
    QTest::newRow("first question") << -1 << 0 << false;
    QTest::newRow("after Yes by Enter") << 1 << int(Qt::Key_Return) << true;
    QTest::newRow("after Yes by Space") << 1 << int(Qt::Key_Space) << true;
    QTest::newRow("after No") << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("after Escape on Yes") << 1 << int(Qt::Key_Escape) << false;
}

void TDialogsTest::confirmationStartsOnNoEveryTime()
{
    QFETCH(int, earlierTabs);
    QFETCH(int, earlierKey);
    QFETCH(bool, earlierAnswer);
    // The first row has no earlier question; the other rows first answer one with the given key
    // after the given number of tabs.
    if (earlierTabs >= 0) {
        whenShown([&](QDialog& shown) {
            for (int i = 0; i < earlierTabs; ++i)
                press(shown, Qt::Key_Tab);
            press(shown, Qt::Key(earlierKey));
        });
        QCOMPARE(Dialogs->AskYesNo(QStringLiteral("Earlier?"), QString()), earlierAnswer);
    }
    // Asked twice in a row, so focus must be back on No each time, not only after the earlier
    // answer.
    for (int round = 0; round < 2; ++round) {
        whenShown([&](QDialog& shown) {
            QCOMPARE(focusName(shown), QStringLiteral("BitBtn1"));
            // Return on No answers false, which the check after the call expects.
            press(shown, Qt::Key_Return);
        });
        QVERIFY(
            !Dialogs->AskYesNo(QStringLiteral("Set radio configuration to factory defaults?"), QString()));
    }
}

void TDialogsTest::textsShownAsGiven_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("labels"); // name=text for every label of the dialog
    QTest::addColumn<QString>("fieldText");

    QTest::newRow("error") << Which::Error << "Error opening COM3" << QString()
                           << QStringList{"Label1=Error opening COM3"} << QString();
    QTest::newRow("notice") << Which::Notice << "Turn VFO knob to acquire Icom CI-V address" << QString()
                            << QStringList{"Msg=Turn VFO knob to acquire Icom CI-V address"} << QString();
    QTest::newRow("confirm, empty second line")
        << Which::Confirm << "Reset Band Limits to factory defaults?" << QString()
        << QStringList{"Label1=Reset Band Limits to factory defaults?", "Label2="} << QString();
    QTest::newRow("confirm, two lines") << Which::Confirm << "One"
                                        << "Two" << QStringList{"Label1=One", "Label2=Two"} << QString();
    // The first text goes into the limit dialog's prompt and the second fills the field.
    QTest::newRow("limit") << Which::Limit << "20M"
                           << "14350"
                           << QStringList{"Label2=Enter top limit for 20M", "Label1=Frequency (KHz)"}
                           << "14350";

    QTest::newRow("error, port name") << Which::Error << "Error opening usb_FTDI_A5:0\\x" << QString()
                                      << QStringList{"Label1=Error opening usb_FTDI_A5:0\\x"} << QString();

    // Markup from anywhere is shown as the characters it is made of.
    QTest::newRow("error, markup") << Which::Error << "<b>x</b>" << QString()
                                   << QStringList{"Label1=<b>x</b>"} << QString();
    // Markup and the entity stay as written: "&amp;" is shown as its five characters, not as an
    // ampersand.
    QTest::newRow("notice, markup and entity")
        << Which::Notice << "Icom CI-V address set to <i>5E</i> &amp; <a href=\"x\">y</a>" << QString()
        << QStringList{"Msg=Icom CI-V address set to <i>5E</i> &amp; <a href=\"x\">y</a>"} << QString();
    QTest::newRow("confirm, markup") << Which::Confirm << "<b>x</b>"
                                     << "<br><hr>" << QStringList{"Label1=<b>x</b>", "Label2=<br><hr>"}
                                     << QString();
    QTest::newRow("limit, markup") << Which::Limit << "<b>20M</b>" << QString()
                                   << QStringList{"Label2=Enter top limit for <b>20M</b>",
                                                  "Label1=Frequency (KHz)"}
                                   << QString();
}

void TDialogsTest::textsShownAsGiven()
{
    QFETCH(Which, which);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, labels);
    QFETCH(QString, fieldText);
    whenShown([&](QDialog& shown) {
        const QList<QLabel*> all = shown.findChildren<QLabel*>();
        // The label count must equal the expected list, so the dialog has no label beyond those
        // named.
        QCOMPARE(all.size(), labels.size());
        for (const QString& expected : labels) {
            // The name is the part before the first '='. The expected text is everything after it,
            // with later '=' signs kept, as in the href row.
            const QString name = expected.section(u'=', 0, 0);
            const QLabel* label = control<QLabel>(shown, qPrintable(name));
            QVERIFY2(label, qPrintable(name));
            // Exactly the text given: nothing invisible added, which braille would show.
            QCOMPARE(label->text(), expected.section(u'=', 1));
            // Plain-text format keeps markup from being rendered, so tags appear as characters.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // A screen reader reads the labels with the dialog; a description repeating them would be
        // read a second time.
        QVERIFY(shown.accessibleDescription().isEmpty());
        // Only the limit dialog has this field; its whole text must be selected, so typing
        // replaces it.
        if (auto* field = control<QLineEdit>(shown, "edFreq")) {
            QCOMPARE(field->text(), fieldText);
            QCOMPARE(field->selectedText(), fieldText);
        }
        dismiss(shown);
    });
    open(which, first, second);
}

void TDialogsTest::longTextStaysInsideTheLabel_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("short port") << Which::Error << "Label1"
                                << "Error opening /dev/ttyUSB0";
    QTest::newRow("long port")
        << Which::Error << "Label1"
        << "Error opening /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    QTest::newRow("long port without hyphens")
        << Which::Error << "Label1"
        << "Error opening /dev/serial/by_id/usb_FTDI_FT232R_USB_UART_A50285BI_if00_port0";
    QTest::newRow("long Windows device path") << Which::Error << "Label1"
                                              << "Error opening \\\\.\\GLOBALROOT\\Device\\USBSER000\\Port12";
    QTest::newRow("long words")
        << Which::Error << "Label1"
        << "Error opening COM3 because the adapter was removed while it was being opened";
    QTest::newRow("open failure with cause and remedy")
        << Which::Error << "Label1"
        << "Error opening /dev/ttyUSB0\nPermission denied: only members of the group dialout may open "
           "/dev/ttyUSB0. Join the group with the command below, then log out and in again (a new group "
           "counts from the next login):\nsudo usermod -aG dialout $USER";
    QTest::newRow("notice") << Which::Notice << "Msg"
                            << "Turn VFO knob to acquire Icom CI-V address";
    QTest::newRow("question") << Which::Confirm << "Label1"
                              << "Reset antenna assignements to factory defaults?";
}

void TDialogsTest::longTextStaysInsideTheLabel()
{
#ifdef Q_OS_WIN
    // The offscreen platform on Windows measures text with FreeType's metrics, not with the font
    // engine Windows draws the dialogs with, so a pixel of ink at an edge tells nothing there.
    if (QApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("ink is measured only with the system's own font engine");
#endif
    QFETCH(Which, which);
    QFETCH(QString, label);
    QFETCH(QString, text);
    whenShown([&](QDialog& shown) {
        QLabel* message = control<QLabel>(shown, qPrintable(label));
        // Cut text leaves ink up to the label's edges; whole text keeps clear of them.
        const QRect room = message->rect().adjusted(1, 1, -1, -1);
        const QRect ink = inkOf(*message);
        // No ink at all would make the containment check pass trivially, so some drawn text is
        // required first.
        QVERIFY(!ink.isEmpty());
        QVERIFY2(room.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 in a label of %5x%6")
                                                    .arg(ink.x())
                                                    .arg(ink.y())
                                                    .arg(ink.width())
                                                    .arg(ink.height())
                                                    .arg(message->width())
                                                    .arg(message->height())));
        // The height the label needs for its text at its current width must fit in the height it
        // has.
        QVERIFY(message->heightForWidth(message->width()) <= message->height());
        // The label keeps the full text, with nothing cut or replaced.
        QCOMPARE(message->text(), text);
        dismiss(shown);
    });
    open(which, text);
}

void TDialogsTest::limitFieldTakesDigitsOnly_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    QTest::newRow("digits") << QString() << "14350" << QString() << "14350";
    QTest::newRow("letters dropped") << QString() << "1a4b3" << QString() << "143";
    QTest::newRow("sign and point dropped") << QString() << "-14.3+5" << QString() << "1435";
    QTest::newRow("spaces dropped") << QString() << " 7 0" << QString() << "70";
    QTest::newRow("five digits at most") << QString() << "1435099" << QString() << "14350";
    QTest::newRow("typing replaces the current text") << "14350"
                                                      << "7" << QString() << "7";
    QTest::newRow("pasted digits") << QString() << QString() << "50313"
                                   << "50313";
    QTest::newRow("pasted with a letter") << QString() << QString() << "5x0" << QString();
    QTest::newRow("pasted other scripts' digits")
        << QString() << QString() << QString::fromUtf8("١٤٣") << QString();
    QTest::newRow("pasted too long") << QString() << QString() << "123456" << QString();
}

void TDialogsTest::limitFieldTakesDigitsOnly()
{
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    whenShown([&](QDialog& shown) {
        auto* field = control<QLineEdit>(shown, "edFreq");
        // The field has focus when the dialog opens, so typed keys reach it.
        QCOMPARE(shown.focusWidget(), field);
        // Each character is typed on its own, so rejected ones drop out one by one: "1a4b3" leaves
        // "143".
        QTest::keyClicks(field, typed);
        if (!pasted.isEmpty()) {
            // A paste is taken whole or not at all. "5x0" leaves the field empty rather than "50",
            // unlike typing, which drops characters one at a time.
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(field->text(), result);
        // Return accepts even when the field is empty, so the field's text is what LimitText must
        // report.
        press(shown, Qt::Key_Return);
    });
    QVERIFY(Dialogs->AskLimit(QStringLiteral("20M"), current));
    QCOMPARE(Dialogs->LimitText(), result);
}

void TDialogsTest::limitFieldLooksAndReads()
{
    const QDialog& box = dialog(Which::Limit);
    const auto* field = control<QLineEdit>(box, "edFreq");
    const auto* caption = control<QLabel>(box, "Label1");
    QVERIFY(field && caption);
    // Only the horizontal bits are compared, so vertical alignment does not matter.
    QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The field's base colour matches the dialog's window colour, so the field's background blends
    // with the dialog.
    QCOMPARE(field->palette().color(QPalette::Base), box.palette().color(QPalette::Window));
    QCOMPARE(caption->buddy(), field);
    // queryAccessibleInterface takes a non-const object, so the const is cast away only for the
    // query.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QLineEdit*>(field));
    QVERIFY(accessible);
    // The field's accessible name comes from its caption label, its buddy.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Frequency (KHz)"));

    whenShown([&](QDialog& shown) {
        // The geometry is checked while the dialog is up: the caption must lie wholly left of the
        // field, centred on the same line.
        QVERIFY(caption->geometry().right() < field->geometry().left());
        QCOMPARE(caption->geometry().center().y(), field->geometry().center().y());
        dismiss(shown);
    });
    open(Which::Limit);
}

void TDialogsTest::callWhileOpenKeepsTheOpenDialog_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("label");
    QTest::newRow("error") << Which::Error << "Label1";
    QTest::newRow("notice") << Which::Notice << "Msg";
    QTest::newRow("confirm") << Which::Confirm << "Label1";
    QTest::newRow("limit") << Which::Limit << "Label2";
}

// An event handled while a dialog is up may call the same dialog again: the user must go on seeing,
// and answering, the dialog that is open.
void TDialogsTest::callWhileOpenKeepsTheOpenDialog()
{
    QFETCH(Which, which);
    QFETCH(QString, label);
    whenShown([&](QDialog& shown) {
        const QLabel* message = control<QLabel>(shown, qPrintable(label));
        const QString before = message->text();
        // A call made from inside the open dialog's loop must not show or change anything, and it
        // answers false.
        QVERIFY(!open(which, QStringLiteral("Other"), QStringLiteral("999")));
        QCOMPARE(message->text(), before);
        QVERIFY(shown.isVisible());
        if (auto* field = control<QLineEdit>(shown, "edFreq"))
            QCOMPARE(field->text(), QStringLiteral("14350"));
        dismiss(shown);
    });
    open(which, QStringLiteral("20M"), QStringLiteral("14350"));
}

void TDialogsTest::mainWindowGoneAnswersNo()
{
    auto window = std::make_unique<QWidget>();
    TAppDialogs orphaned(window.get());
    TAppFileDialogs orphanedFiles(window.get());
    // The window is destroyed while both wrappers still hold it.
    window.reset();
    // Nothing is made without the main window either: a dialog made then would come up on its own.
    QObject watch;
    // With watch as context, the timer is dropped when watch is destroyed at the end of the test,
    // so it fires only if an event loop runs during the calls below. Any modal widget it finds is
    // a failure and is closed so the test can go on.
    QTimer::singleShot(0, &watch, [] {
        if (QWidget* up = QApplication::activeModalWidget()) {
            QTest::qFail(qPrintable(up->objectName() + " came up"), __FILE__, __LINE__);
            up->close();
        }
    });
    orphaned.ShowError(QStringLiteral("x"));
    orphaned.ShowNotice(QStringLiteral("x"));
    QVERIFY(!orphaned.AskYesNo(QStringLiteral("x"), QString()));
    QVERIFY(!orphaned.AskLimit(QStringLiteral("20M"), QStringLiteral("1")));
    // With no window, the limit text is empty, not the "1" passed to AskLimit.
    QCOMPARE(orphaned.LimitText(), QString());
    QString entry;
    QVERIFY(!orphaned.AskNetworkPort(entry));
    QVERIFY(
        !orphanedFiles.AskRestore(QStringLiteral("station.json"), QStringLiteral("antennas"), TwoChanges));
    orphanedFiles.ShowComparison(QStringLiteral("station.json"), TwoChanges);
    // No dialog may be left as a top-level window after all the calls.
    for (const QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<const QDialog*>(top), qPrintable(top->objectName()));
}

void TDialogsTest::scriptedAnswersInOrderThenSafeDefaults()
{
    TScriptedDialogs script;
    // Answers are queued in the order the questions will be asked.
    script.AnswerYesNo(true);
    script.AnswerLimit(true, QStringLiteral("14350"));
    script.AnswerYesNo(false);
    // The calls go through the TDialogs reference, the interface the rest of the code uses.
    TDialogs& dialogs = script;

    // The error box takes no answer from the queue, so the queued answers line up with the three
    // questions that follow.
    dialogs.ShowError(QStringLiteral("E"));
    QVERIFY(dialogs.AskYesNo(QStringLiteral("Q1"), QString()));
    QVERIFY(dialogs.AskLimit(QStringLiteral("20M"), QStringLiteral("14000")));
    QCOMPARE(dialogs.LimitText(), QStringLiteral("14350"));
    QVERIFY(!dialogs.AskYesNo(QStringLiteral("Q2"), QStringLiteral("L2")));
    // All three scripted answers have been used.
    QCOMPARE(script.PendingAnswers(), 0);
    // Nothing scripted: No, and Cancel with the field as it was opened.
    QVERIFY(!dialogs.AskYesNo(QStringLiteral("Q3"), QString()));
    QVERIFY(!dialogs.AskLimit(QStringLiteral("6M"), QStringLiteral("54000")));
    // The default Cancel leaves the limit text as the field was opened, 54000.
    QCOMPARE(dialogs.LimitText(), QStringLiteral("54000"));
    dialogs.ShowNotice(QStringLiteral("N"));

    const QList<TDialogCall> shown{
        {TDialogKind::Error, "E", ""},        {TDialogKind::YesNo, "Q1", ""},
        {TDialogKind::Limit, "20M", "14000"}, {TDialogKind::YesNo, "Q2", "L2"},
        {TDialogKind::YesNo, "Q3", ""},       {TDialogKind::Limit, "6M", "54000"},
        {TDialogKind::Notice, "N", ""},
    };
    // Shown lists only the dialogs raised; LimitText queries are not among them.
    QCOMPARE(script.Shown(), shown);
    // Calls also records the two LimitText queries: 7 dialogs plus 2 gives 9. In call order E, Q1
    // and the 20M limit come first, so the first query is at index 3.
    QCOMPARE(script.Calls().size(), shown.size() + 2);
    QCOMPARE(script.Calls().at(3), TDialogCall({TDialogKind::LimitText, "", ""}));
}

void TDialogsTest::scriptedRunsActionWhileShowing()
{
    TScriptedDialogs script;
    script.AnswerYesNo(true);
    QList<TDialogCall> seenInside;
    // The action runs once for each dialog shown, with that dialog's call.
    script.SetWhileShowing([&](const TDialogCall& call) {
        seenInside.append(call);
        // A dialog raised by an event during the first one: recorded, answered, no second action.
        if (call.Kind == TDialogKind::YesNo)
            script.ShowNotice(QStringLiteral("During"));
    });
    // The question takes the queued answer true, and the action runs while it is showing.
    QVERIFY(script.AskYesNo(QStringLiteral("Q"), QString()));
    script.ShowError(QStringLiteral("After"));

    const QList<TDialogCall> expectedInside{{TDialogKind::YesNo, "Q", ""}, {TDialogKind::Error, "After", ""}};
    QCOMPARE(seenInside, expectedInside);
    // The notice raised during the question is recorded after it and before the error that
    // follows.
    const QList<TDialogCall> expectedCalls{{TDialogKind::YesNo, "Q", ""},
                                           {TDialogKind::Notice, "During", ""},
                                           {TDialogKind::Error, "After", ""}};
    QCOMPARE(script.Calls(), expectedCalls);
}

// QTEST_MAIN makes the application object and runs every test slot. The moc output is included
// because the test class is declared in this file.
QTEST_MAIN(TDialogsTest)
#include "tst_dialogs.moc"
