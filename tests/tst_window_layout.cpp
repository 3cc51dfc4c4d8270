// Window sizes and text fit: at the default font every window has its design size; with a larger
// font (run again with QT_FONT_DPI=144 and 192) every window grows just enough that no text is cut
// and no controls overlap, and at a scale factor of 2 on a small screen the main window scrolls
// rather than cutting its text. Where the main window goes on a small or scaled screen.

#include "decoder/SetupFile.h"
#include "dialogs/AppDialogs.h"
#include "dialogs/AppFileDialogs.h"
#include "dialogs/SetupChanges.h"
#include "main_window/WindowPlacement.h"
#include "support/MainWindowRig.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

bool defaultFont(const QWidget& widget)
{
    return widget.logicalDpiY() == 96;
}

QString describe(const QWidget* widget)
{
    QString text;
    QDebug(&text) << widget->objectName() << widget->geometry();
    return text;
}

// Every visible control of the window shows its whole text and lies inside its parent, and no two
// controls of one parent overlap. Problems are listed, one a line.
QStringList layoutProblems(QWidget* window)
{
    QStringList problems;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* widget : all) {
        if (!widget->isVisible() || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QSize needed;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                continue; // shortened on purpose, the whole text in its tooltip
            needed = label->sizeHint();
            if (label->wordWrap())
                needed = QSize(0, label->heightForWidth(label->width()));
        } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            needed = widget->sizeHint();
        } else if (qobject_cast<QGroupBox*>(widget)) {
            needed = widget->minimumSizeHint();
        } else {
            needed = widget->minimumSizeHint();
        }
        if (widget->width() < needed.width() || widget->height() < needed.height())
            problems << describe(widget) + QStringLiteral(" needs ") + QDebug::toString(needed);
        // A control of no size shows nothing and may sit anywhere; scrolled contents are larger than
        // the view they scroll in.
        QWidget* parent = widget->parentWidget();
        const auto* area = parent ? qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        if (parent && !widget->isWindow() && !widget->geometry().isEmpty() &&
            !(area && area->viewport() == parent) && !parent->rect().contains(widget->geometry()))
            problems << describe(widget) + QStringLiteral(" outside ") + describe(parent);
    }
    for (QWidget* widget : all) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        for (QWidget* other : all) {
            if (other <= widget || !other->isVisible() || other->parentWidget() != widget->parentWidget() ||
                other->isWindow())
                continue;
            if (widget->geometry().intersects(other->geometry()))
                problems << describe(widget) + QStringLiteral(" overlaps ") + describe(other);
        }
    }
    return problems;
}

constexpr int Unbounded = 100000;

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The size a text takes in a font: on one line, or wrapped at the given width.
QSize textSize(const QFontMetrics& metrics, const QString& text, int flags = Qt::TextShowMnemonic,
               int width = Unbounded)
{
    return metrics.boundingRect(QRect(0, 0, width, Unbounded), flags, text).size();
}

// Where a line edit draws its text: its contents less its text margins and the two pixels it keeps
// at either side, and room for the cursor after the text. A longer text scrolls and shows its end,
// as "54000" showing "4000".
QRect lineEditRoom(const QLineEdit& edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(&edit);
    panel.rect = edit.rect();
    panel.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &edit) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, &edit)
                               .marginsRemoved(edit.textMargins());
    const int cursor = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &edit) + 1;
    return contents.adjusted(2, 0, -2 - cursor, 0);
}

QRect buttonRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (auto* push = qobject_cast<const QPushButton*>(&button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return button.style()->subElementRect(contents, &option, &button);
}

QRect comboRoom(const QComboBox& combo)
{
    // The toolkit sizes an editable combo box without the cursor's room after the text; the text
    // then moves by that pixel or two, which cuts nothing that can be seen. Squeezed, it loses letters.
    if (combo.isEditable()) {
        const int cursor = combo.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &combo) + 1;
        return lineEditRoom(*combo.lineEdit()).adjusted(0, 0, cursor, 0);
    }
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    option.currentText = combo.currentText();
    option.iconSize = combo.iconSize();
    // The label is drawn a pixel inside the edit field at either side.
    return combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
        .adjusted(1, 0, -1, 0);
}

QRect labelRoom(const QLabel& label)
{
    QRect room = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room.setWidth(room.width() - indent);
    return room;
}

// Every text a control may show: all the choices of a combo box, the widest value of a spin box,
// a line edit's placeholder while it is empty.
QStringList textsOf(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return {label->text()};
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return {button->text()};
    if (auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    if (auto* spin = qobject_cast<const QSpinBox*>(&widget))
        return {spin->text(), spin->prefix() + spin->locale().toString(spin->minimum()) + spin->suffix(),
                spin->prefix() + spin->locale().toString(spin->maximum()) + spin->suffix()};
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        return {spin->text()};
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return {edit->text().isEmpty() ? edit->placeholderText() : edit->displayText()};
    return {};
}

// Every visible label, button, combo box, line edit and spin box of the window shows each of its
// texts whole in the room its style gives the text, and every group box title lies inside its box.
// Problems are listed, one a line.
QStringList cutTexts(QWidget* window)
{
    QStringList problems;
    const auto report = [&problems](const QWidget* widget, const QString& text, QSize needed,
                                    const QRect& room) {
        problems << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                        .arg(nameOf(widget), text)
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(room.width())
                        .arg(room.height());
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.midLineWidth = 0;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // The style makes the title as wide as its text; in a narrow box it runs over the edges.
            if (!box->title().isEmpty() && !box->rect().contains(title))
                report(box, box->title(), title.size(), title.intersected(box->rect()));
            continue;
        }
        // A spin box's or combo box's own line edit is checked with its owner's texts.
        if (qobject_cast<QLineEdit*>(widget) && (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
                                                 qobject_cast<QComboBox*>(widget->parentWidget())))
            continue;
        QRect room;
        int flags = Qt::TextShowMnemonic;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            room = labelRoom(*label);
            if (!label->buddy())
                flags = 0;
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            room = buttonRoom(*button);
            if (!button->icon().isNull() && !button->text().isEmpty())
                room.setWidth(room.width() - button->iconSize().width() - 4);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            room = comboRoom(*combo);
            flags = 0;
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            room = lineEditRoom(*spin->findChild<QLineEdit*>());
            flags = 0;
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            room = lineEditRoom(*edit);
            flags = 0;
        } else {
            continue;
        }
        for (const QString& text : textsOf(*widget)) {
            if (text.isEmpty())
                continue;
            const QSize needed = textSize(widget->fontMetrics(), text, flags, room.width());
            if (needed.width() > room.width() || needed.height() > room.height())
                report(widget, text, needed, room);
        }
    }
    return problems;
}

} // namespace

class TestWindowLayout : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowSize();
    void mainWindowShowsEveryText_data();
    void mainWindowShowsEveryText();
    void dialogs_data();
    void dialogs();
    void fileWindows_data();
    void fileWindows();
    void placement_data();
    void placement();
    void firstFocusIsThePortList();
    void qtFileWindowsFitTheScreen_data();
    void qtFileWindowsFitTheScreen();
};

void TestWindowLayout::mainWindowSize()
{
    TMainWindowRig rig;
    // The client area below the menu bar.
    const QSize design = QSize(865, 333) + QSize(0, rig.form->menuBar()->sizeHint().height());
    if (defaultFont(*rig.form))
        QCOMPARE(rig.form->size(), design);
    else
        QCOMPARE(rig.form->size(), design.expandedTo(rig.form->minimumSizeHint()));
    QCOMPARE(rig.form->minimumSize(), rig.form->maximumSize());
}

void TestWindowLayout::mainWindowShowsEveryText_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Radio") << 0;
    QTest::newRow("Antennas") << 1;
    QTest::newRow("Band Limits") << 2;
}

void TestWindowLayout::mainWindowShowsEveryText()
{
    QFETCH(int, page);
    TMainWindowRig rig;
    // As the tool starts: on a screen too small for the window, the window shrinks to fit it.
    const QSize ownSize = rig.form->size();
    rig.form->placeOnScreen();
    // Only a window made smaller than its own size scrolls its contents.
    QCOMPARE(rig.form->findChild<QScrollArea*>() != nullptr, rig.form->size() != ownSize);
    rig.connect();
    rig.receive("[TCBR0151H00M312E3037]");
    rig.receive("[T13R0151H00M000700000D68]");
    // Every band at the widest limit a field holds.
    for (int band = 1; band <= 12; ++band)
        rig.receive(QByteArrayLiteral("[TAAR0151H00M") +
                    QByteArray::number(band, 16).rightJustified(2, '0').toUpper() +
                    QByteArrayLiteral("FFFF]"));
    QCOMPARE(rig.child<QLineEdit>("ed6")->text(), QStringLiteral("65535"));
    rig.child<QTabWidget>("ConfigPages")->setCurrentIndex(page);
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    QVERIFY(rig.form->screen()->availableGeometry().contains(rig.form->geometry()));
    const QStringList problems = layoutProblems(rig.form.get()) + cutTexts(rig.form.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// At every size the keys start in the port list: a window too large for the screen scrolls its
// contents, and the scrolling area is no stop for the focus.
void TestWindowLayout::firstFocusIsThePortList()
{
    TMainWindowRig rig;
    rig.form->placeOnScreen();
    QVERIFY(rig.showActive());
    QCOMPARE(QApplication::focusWidget(), rig.child<QWidget>("CommListBox"));
    if (auto* area = rig.form->findChild<QScrollArea*>()) {
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);
        // Shift+Tab from the port list goes round to the last control, never to the area.
        rig.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != area);
    }
}

void TestWindowLayout::qtFileWindowsFitTheScreen_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Save") << int(QFileDialog::AcceptSave);
    QTest::newRow("Open") << int(QFileDialog::AcceptOpen);
}

// Qt's Save and Open windows, framed as a window manager would, lie within the screen at every size,
// the file-type row and Cancel included.
void TestWindowLayout::qtFileWindowsFitTheScreen()
{
    QFETCH(int, mode);
    TMainWindowRig rig;
    rig.form->placeOnScreen();
    rig.form->show();
    QFileDialog window(rig.form.get(), QStringLiteral("Save Setup to File"), QDir::tempPath(),
                       QStringLiteral("Decoder setups (*.json);;All files (*)"));
    window.setOption(QFileDialog::DontUseNativeDialog);
    window.setAcceptMode(QFileDialog::AcceptMode(mode));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    const QRect framed = window.geometry().marginsAdded(AssumedFrame(*window.style()));
    QVERIFY2(available.contains(framed), qPrintable(QString("%1,%2 %3x%4 framed, on %5x%6")
                                                        .arg(framed.x())
                                                        .arg(framed.y())
                                                        .arg(framed.width())
                                                        .arg(framed.height())
                                                        .arg(available.width())
                                                        .arg(available.height())));
    for (const char* name : {"fileTypeCombo", "buttonBox"}) {
        auto* control = window.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(control, name);
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        QVERIFY2(window.rect().contains(inWindow), name);
    }
    window.close();
}

void TestWindowLayout::dialogs_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QSize>("design");
    QTest::newRow("error") << 0 << QSize(320, 104);
    QTest::newRow("notice") << 1 << QSize(320, 104);
    QTest::newRow("confirmation") << 2 << QSize(442, 122);
    QTest::newRow("frequency") << 3 << QSize(249, 104);
    QTest::newRow("network port") << 4 << QSize();
}

void TestWindowLayout::dialogs()
{
    QFETCH(int, which);
    QFETCH(QSize, design);
    TMainWindowRig rig;
    rig.form->show();
    TAppDialogs dialogs(rig.form.get());
    QDialog* box = nullptr;
    // Each dialog is checked while it is up, with a typical text in it.
    QSize shownSize;
    QStringList problems;
    int messagePixels = -1;
    auto inspect = [&] {
        box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownSize = box->size();
        problems = layoutProblems(box) + cutTexts(box);
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("Label1")); label && which != 3)
            messagePixels = QFontInfo(label->font()).pixelSize();
        else if (auto* message = box->findChild<QLabel*>(QStringLiteral("Msg")))
            messagePixels = QFontInfo(message->font()).pixelSize();
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->isVisible())
                QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    };
    QTimer::singleShot(0, rig.form.get(), inspect);
    switch (which) {
    case 0:
        dialogs.ShowError(QStringLiteral("Error opening /dev/ttyUSB0"));
        break;
    case 1:
        dialogs.ShowNotice(QStringLiteral("Icom CI-V address set to 94"));
        break;
    case 2:
        dialogs.AskYesNo(QStringLiteral("Reset antenna assignements to factory defaults?"), QString());
        break;
    case 3:
        dialogs.AskLimit(QStringLiteral("160M"), QStringLiteral("2000"));
        break;
    default: {
        QString entry;
        dialogs.AskNetworkPort(entry);
        break;
    }
    }
    QVERIFY(box);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    if (!design.isValid())
        return;
    if (defaultFont(*box))
        QCOMPARE(shownSize, design);
    else
        QVERIFY(shownSize.width() >= design.width() && shownSize.height() >= design.height());
    // The 13-pixel message text follows the font resolution.
    if (which != 3)
        QCOMPARE(messagePixels, qRound(13 * box->logicalDpiY() / 96.0));
}

void TestWindowLayout::fileWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("restore question") << QStringLiteral("restore");
    QTest::newRow("comparison") << QStringLiteral("compare");
    QTest::newRow("progress") << QStringLiteral("progress");
}

void TestWindowLayout::fileWindows()
{
    QFETCH(QString, window);
    TMainWindowRig rig;
    rig.form->show();
    TDecoderSetup file;
    file.Radio = TRadioSetup{};
    file.Antennas = TAntennas{};
    file.LimitsKHz.fill(54000);
    const QList<TSetupDifference> changes = {
        {QStringLiteral("Radio type"), QStringLiteral("Band Data"), QStringLiteral("Icom")},
        {QStringLiteral("Limit 40M (kHz)"), QStringLiteral("7300"), QStringLiteral("7200")}};
    const QString fileName = QStringLiteral("station-2026-12-13.json");
    QStringList problems;
    bool seen = false;
    if (window == QLatin1String("progress")) {
        TAppFileDialogs fileDialogs(rig.form.get());
        fileDialogs.BeginProgress(QStringLiteral("Reading the decoder"), 15);
        fileDialogs.SetProgress(3, QStringLiteral("Upper limit for 160M received"));
        auto* progress = rig.form->findChild<QProgressDialog*>();
        QVERIFY(progress);
        progress->show();
        QVERIFY(QTest::qWaitForWindowExposed(progress));
        seen = true;
        problems = layoutProblems(progress) + cutTexts(progress);
        fileDialogs.EndProgress();
    } else {
        TfmSetupChanges dialog(rig.form.get());
        QTimer::singleShot(0, &dialog, [&] {
            seen = dialog.isVisible();
            problems = layoutProblems(&dialog) + cutTexts(&dialog);
            dialog.reject();
        });
        if (window == QLatin1String("restore"))
            dialog.AskRestore(fileName, DescribeParts(file), changes);
        else
            dialog.ShowComparison(fileName, changes);
    }
    QVERIFY(seen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestWindowLayout::placement_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // A 1280 x 800 screen at scale 1.5 offers 853 x 533 device-independent pixels, less a panel.
    QTest::newRow("scaled 1.5: shrunk, centred")
        << QSize(865, 333) << QRect(0, 0, 853, 509) << QRect(4, 100, 845, 333);
    QTest::newRow("fits: centred, unchanged")
        << QSize(865, 333) << QRect(0, 24, 1280, 776) << QRect(207, 257, 865, 333);
    QTest::newRow("too low as well") << QSize(865, 600) << QRect(100, 0, 853, 509)
                                     << QRect(104, 28, 845, 477);
}

void TestWindowLayout::placement()
{
    QFETCH(QSize, client);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QMargins frame(4, 28, 4, 4);
    const QRect placed = PlaceWindow(client, frame, available);
    QCOMPARE(placed, expected);
    QVERIFY(available.contains(placed.marginsAdded(frame)));
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
