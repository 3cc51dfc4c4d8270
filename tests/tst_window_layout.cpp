// Window sizes and text fit: at the default font every window has its design size; with a larger
// font (run again with QT_FONT_DPI=144) every window grows just enough that no text is cut and no
// controls overlap. Where the main window goes on a small or scaled screen.

#include "dialogs/AppDialogs.h"
#include "main_window/WindowPlacement.h"
#include "support/MainWindowRig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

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
        // A control of no size shows nothing and may sit anywhere.
        if (QWidget* parent = widget->parentWidget(); parent && !widget->isWindow() &&
                                                      !widget->geometry().isEmpty() &&
                                                      !parent->rect().contains(widget->geometry()))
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
    void placement_data();
    void placement();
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
    rig.connect();
    rig.receive("[TCBR0151H00M312E3037]");
    rig.receive("[T13R0151H00M000700000D68]");
    rig.child<QTabWidget>("ConfigPages")->setCurrentIndex(page);
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form.get()));
    const QStringList problems = layoutProblems(rig.form.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestWindowLayout::dialogs_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QSize>("design");
    QTest::newRow("error") << 0 << QSize(320, 104);
    QTest::newRow("notice") << 1 << QSize(320, 104);
    QTest::newRow("confirmation") << 2 << QSize(442, 122);
    QTest::newRow("frequency") << 3 << QSize(249, 104);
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
        problems = layoutProblems(box);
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
    default:
        dialogs.AskLimit(QStringLiteral("160M"), QStringLiteral("2000"));
        break;
    }
    QVERIFY(box);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    if (defaultFont(*box))
        QCOMPARE(shownSize, design);
    else
        QVERIFY(shownSize.width() >= design.width() && shownSize.height() >= design.height());
    // The 13-pixel message text follows the font resolution.
    if (which != 3)
        QCOMPARE(messagePixels, qRound(13 * box->logicalDpiY() / 96.0));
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
