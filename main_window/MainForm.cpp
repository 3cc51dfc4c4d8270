#include "main_window/MainForm.h"

#include "accessibility/Announcer.h"
#include "decoder/DecoderSession.h"
#include "decoder/MessageCatalogue.h"
#include "decoder/RateSearch.h"
#include "decoder/Replies.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/Dialogs.h"
#include "main_window/FileWindowFit.h"
#include "main_window/PortListDelegate.h"
#include "main_window/WindowCatalogue.h"
#include "main_window/WindowPlacement.h"
#include "ui_MainForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <map>
#include <utility>

using namespace Catalogue;

namespace {
constexpr int StatusPanelWidth = 120;
constexpr int LogLinesPerBlock = 16;

// What each status panel shows, for screen readers, which read a panel by its name: "Band: 80M".
// The firmware panel's text says what it is once it has one.
struct TPanelName
{
    const char* caption;
    bool textNamesItself;
};
constexpr std::array<TPanelName, 3> PanelNames = {{{QT_TRANSLATE_NOOP("TfmMain", "Band"), false},
                                                   {QT_TRANSLATE_NOOP("TfmMain", "Frequency"), false},
                                                   {QT_TRANSLATE_NOOP("TfmMain", "Firmware version"), true}}};
// Lines logged after each read of the decoder, one for each part: a screen reader hears a burst of
// them as one sentence, "Read the radio setup, antennas and 12 band limits".
struct TReadLine
{
    const char* prefix;
    const char* suffix;
    const char* one;
    const char* many;
};
constexpr std::array<TReadLine, 3> ReadLines = {{
    {Texts::RadioReceived, "", QT_TRANSLATE_NOOP("TfmMain", "the radio setup"), ""},
    {Texts::AntennaReceived, "", QT_TRANSLATE_NOOP("TfmMain", "antennas"), ""},
    {Texts::LimitReceivedPrefix, Texts::LimitReceivedSuffix, QT_TRANSLATE_NOOP("TfmMain", "1 band limit"),
     QT_TRANSLATE_NOOP("TfmMain", "%1 band limits")},
}};
const TReadLine* readLine(const QString& text)
{
    for (const TReadLine& line : ReadLines) {
        if (text.startsWith(Texts::translated(line.prefix)) && text.endsWith(Texts::translated(line.suffix)))
            return &line;
    }
    return nullptr;
}
// The menu bar's look, without the lone Alt that moves the focus to it. Under a screen reader Qt 6.4
// passes every key through the accessibility bus and takes the Alt of an access key (Alt+6) for a
// lone Alt: the field's key worked, then the focus went on to the menu bar, where the next Enter
// opened the File menu. The menu keeps its own key, Alt+F.
class TMenuBarStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
// Client area, status bar included, at the default font.
constexpr QSize ClientSize{865, 333};
} // namespace

TfmMain::TfmMain(std::unique_ptr<TComm> comm, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfmMain>()), Comm(std::move(comm)),
      Timer1(
          TComm::TickMs, [this] { Timer1Timer(); }, [this] { return idleTicks(); })
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    PumpEvents = [this] { waitForTick(); };
    FormCreate();
    fitToContents();
}

void TfmMain::fitToContents()
{
    // The lamp shows each of its captions whole, at any font size.
    const QFontMetrics metrics = ui->ledComm->fontMetrics();
    int widest = 0;
    for (const QString& caption :
         {ui->ledComm->text(), Texts::translated(Texts::LampDisconnected),
          Texts::translated(Texts::LampConnecting) + QString::number(BAUD_INDEX_LAST),
          Texts::translated(Texts::LampConnected)})
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    ui->ledComm->setMinimumSize(widest + 2 * ui->ledComm->frameWidth() + metrics.averageCharWidth(),
                                metrics.height() * 3 / 2 + 2 * ui->ledComm->frameWidth());
    // The port list and the log keep room for a usual port name and log line at any font size;
    // longer ones scroll.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const auto roomFor = [scrollBar](const QAbstractScrollArea* area, const QString& text) {
        return area->fontMetrics().horizontalAdvance(text) + scrollBar + 2 * area->frameWidth() +
               2 * area->fontMetrics().averageCharWidth();
    };
    ui->CommListBox->setMinimumWidth(roomFor(ui->CommListBox, QStringLiteral("/dev/ttyUSB0")));
    // The log holds the lines of a read whole, in every language.
    int logWidth = 0;
    for (const QString& line :
         {Texts::translated(Texts::RadioReceived), Texts::translated(Texts::AntennaReceived),
          Texts::translated(Texts::LimitReceivedPrefix) + QString::fromLatin1(BandNames[0]) +
              Texts::translated(Texts::LimitReceivedSuffix)})
        logWidth = std::max(logWidth, roomFor(ui->MsgMemo, line));
    ui->MsgMemo->setMinimumWidth(logWidth);
    // A band limit shows whole up to its largest value.
    for (QLineEdit* edit : LimitEdits)
        edit->setMinimumWidth(FieldWidthFor(*edit, QString::number(MAX_LIMIT_KHZ)));
    // Room for the two hex digits of a CI-V address and the cursor, not the usual wide field.
    const QFontMetrics civMetrics = ui->edCIV->fontMetrics();
    ui->edCIV->setFixedWidth(civMetrics.horizontalAdvance(QStringLiteral("FFFF")) +
                             2 * civMetrics.averageCharWidth());

    // The design size below the menu bar, grown just enough for larger fonts. Size hints count
    // only once the style has polished every control.
    ensurePolished();
    for (QWidget* child : findChildren<QWidget*>())
        child->ensurePolished();
    for (QLayout* each : findChildren<QLayout*>())
        each->invalidate();
    layout()->activate();
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setFixedSize((ClientSize + QSize(0, menuHeight)).expandedTo(minimumSizeHint()));
    // Lays out every group now, parents first, so a control knows its width before the window is
    // first shown (the port label shortens its text to that width).
    for (QLayout* each : findChildren<QLayout*>())
        each->activate();
}

void TfmMain::placeOnScreen()
{
    // The frame is not known before the window manager has decorated the window.
    const QMargins frame = AssumedFrame(*style());
    const QRect placed = PlaceWindow(size(), frame, screen()->availableGeometry());
    if (placed.size() != size())
        scrollContents();
    setFixedSize(placed.size());
    move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

void TfmMain::scrollContents()
{
    // Squeezed below their size, controls cut their text; in a scroll area they keep their size.
    // Only a window smaller than its contents has one: at its own size the window needs none.
    if (qobject_cast<QScrollArea*>(centralWidget()))
        return;
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ContentScroller"));
    area->setFrameShape(QFrame::NoFrame);
    // The keys start in the port list at every size: the area itself is no stop for them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(takeCentralWidget());
    setCentralWidget(area);
    // Whatever takes the focus (a tab, an access key, a page switch) is scrolled into view.
    connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
}

TfmMain::~TfmMain() = default;

void TfmMain::FormCreate()
{
    Replies = std::make_unique<TReplies>();
    // The ticks due before a packet pass before it is handled, as they would on a plain timer.
    connect(Comm.get(), &TComm::packetReceived, this, [this](const TNetPacket& packet) {
        const TTickTimer::TWake wake(Timer1);
        Replies->HandlePacket(packet);
    });
    connect(Comm.get(), &TComm::portListUpdated, this, [this] { Timer1.wake(); });
    connectReplies();
    // The main timer drives the session's waits, so tests that tick the window tick it too.
    Session = std::make_unique<TDecoderSession>(*Comm, *Replies);
    Session->setTimerEnabled(false);
    // Every confirmed radio write moves the address, once: the session's own to the radio number it
    // wrote, any other (the radio page's) to the number the page shows.
    connect(Session.get(), &TDecoderSession::addressChanged, this,
            [this](std::uint8_t address) { DeviceAddress = address; });
    connect(Session.get(), &TDecoderSession::otherRadioWriteConfirmed, this,
            [this] { DeviceAddress = RadioAddress(itemIndex(ui->cbRadioNumber)); });
    RateSearch = std::make_unique<TRateSearch>(*Comm);
    // The lamp names the rate being tried.
    connect(RateSearch.get(), &TRateSearch::tryingRate, this, [this] {
        if (LinkState == lsConnecting)
            SetLinkState(lsConnecting);
    });

    AntennaEdits = {ui->se160, ui->se80, ui->se75, ui->se60, ui->se40, ui->se30,
                    ui->se20,  ui->se17, ui->se15, ui->se12, ui->se10, ui->se6};
    LimitEdits = {ui->ed160, ui->ed80, ui->ed75, ui->ed60, ui->ed40, ui->ed30,
                  ui->ed20,  ui->ed17, ui->ed15, ui->ed12, ui->ed10, ui->ed6};

    // Every choice comes from the catalogue, in the order of the values the decoder knows. The lists
    // take their width from their choices when first shown (MainForm.ui): a list that adjusts to its
    // contents resizes itself outside the layout a moment after its choices are added, and is
    // narrower than its column until the layout's next pass.
    const auto fill = [](QComboBox* box, const auto& names) {
        for (const char* name : names)
            box->addItem(QCoreApplication::translate("Catalogue", name));
    };
    fill(ui->cbRadioNumber, RadioNumberNames);
    fill(ui->cbRadioType, RadioTypeNames);
    fill(ui->cbBaudRate, RadioRateNames);
    fill(ui->cbAuxRS232, AuxOutputNames);
    ui->cbRadioNumber->setCurrentIndex(MIN_RADIO_NUMBER);

    TargetGroup = new QButtonGroup(this);
    const std::array<QRadioButton*, TargetNames.size()> targets = {
        ui->rbTarget0, ui->rbTarget1, ui->rbTarget2, ui->rbTarget3,
        ui->rbTarget4, ui->rbTarget5, ui->rbTarget6};
    for (int i = 0; i < int(targets.size()); ++i) {
        targets[i]->setText(QCoreApplication::translate("Catalogue", TargetNames[i]));
        TargetGroup->addButton(targets[i], i);
    }

    // Two columns once the ports fill the first one.
    ui->CommListBox->setFlow(QListView::TopToBottom);
    ui->CommListBox->setWrapping(true);
    ui->CommListBox->setResizeMode(QListView::Adjust);
    ui->CommListBox->setItemDelegate(new TPortListDelegate(ui->CommListBox));

    ui->MsgMemo->clear();
    ui->ConfigPages->setCurrentIndex(0);
    // The first thing to do is to choose a port.
    ui->CommListBox->setFocus(Qt::OtherFocusReason);
    Announcer = new TAnnouncer(this);
    setupStatusBar();
    // The port's line is shortened to the label's width, again whenever that changes.
    ui->lblComm->installEventFilter(this);
    setupFileMenu();
    setupAccessibility();
    setupButtonGlyphs();
    connectControls();
    connectPortWatch();
    setupPortListMenu();
    new TFileWindowFit(this);
    setupHelpMenu();

    forgetPageValues();

    Timer1.setEnabled(true);
    Comm->SetTimerEnabled(true);
}

void TfmMain::setupStatusBar()
{
    ui->StatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < int(StatusPanels.size()); ++i) {
        auto* panel = new QLabel(ui->StatusBar);
        panel->setObjectName(QStringLiteral("StatusBarPanel%1").arg(i));
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        const bool last = i == int(StatusPanels.size()) - 1;
        if (!last)
            panel->setFixedWidth(StatusPanelWidth);
        ui->StatusBar->addWidget(panel, last ? 1 : 0);
        StatusPanels[i] = panel;
    }
    for (int i = 0; i < int(StatusPanels.size()); ++i)
        setStatusPanel(i, QString());
}

void TfmMain::setStatusPanel(int index, const QString& text)
{
    // Band data arrives every second: only a change of value is passed on, so a screen reader finds
    // the current values in the status bar without hearing of every repeat.
    QLabel* panel = StatusPanels.at(index);
    const TPanelName& naming = PanelNames.at(index);
    const QString caption = tr(naming.caption);
    QString name = caption;
    if (!text.isEmpty())
        name = naming.textNamesItself ? text : caption + QStringLiteral(": ") + text;
    if (panel->accessibleName() != name)
        panel->setAccessibleName(name);
    panel->setText(text);
}

void TfmMain::setupAccessibility()
{
    auto* menuStyle = new TMenuBarStyle;
    menuStyle->setParent(menuBar());
    menuBar()->setStyle(menuStyle);
    // A rate search or a decoder reply changes these texts; screen readers read them by name.
    ui->ledComm->setAccessibleName(ui->ledComm->text());
    ui->lblComm->setAccessibleName(ui->lblComm->text());
    // Its tooltip holds the same text as its name; without a description of its own a screen reader
    // would read the tooltip as the description and say the port twice.
    ui->lblComm->setAccessibleDescription(tr("Serial port in use"));
    // A choice made in the open list is read out by the list itself; one made by the keys on the
    // closed list is spoken by the announcer.
    for (QComboBox* box : {ui->cbRadioNumber, ui->cbRadioType, ui->cbBaudRate, ui->cbAuxRS232}) {
        connect(box, &QComboBox::activated, this, [this, box] {
            if (box->view()->isVisible())
                return;
            const TTickTimer::TWake wake(Timer1);
            Announcer->AnnounceChoice(box->currentText());
        });
    }
}

void TfmMain::connectControls()
{
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    // The port list acts only on a real choice (see eventFilter): moving the highlight, a refresh or
    // the list taking the focus must not open or close a port.
    ui->CommListBox->installEventFilter(this);
    ui->CommListBox->viewport()->installEventFilter(this);

    // Ctrl+Tab, Ctrl+PageDown and their reverses switch pages from anywhere in the window.
    const std::array<std::pair<QKeyCombination, int>, 4> pageKeys = {
        {{Qt::CTRL | Qt::Key_PageDown, 1},
         {Qt::CTRL | Qt::Key_Tab, 1},
         {Qt::CTRL | Qt::Key_PageUp, -1},
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1}}};
    for (const auto& [keys, step] : pageKeys) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { turnPage(step); });
    }

    // A page's access key takes the focus to the page, as the Ctrl keys do.
    ui->ConfigPages->tabBar()->installEventFilter(this);

    // Without a decoder that answers, the pages' buttons say so in the log instead of sending.
    const std::array<std::pair<QPushButton*, void (TfmMain::*)()>, 8> pageButtons = {{
        {ui->btnRadioLoad, &TfmMain::btnRadioLoadClick},
        {ui->btnRadioSave, &TfmMain::btnRadioSaveClick},
        {ui->btnRadioDefaults, &TfmMain::btnRadioDefaultsClick},
        {ui->btnAntennaLoad, &TfmMain::btnAntennaLoadClick},
        {ui->btnAntSave, &TfmMain::btnAntSaveClick},
        {ui->btnAntennaDefaults, &TfmMain::btnAntennaDefaultsClick},
        {ui->btnLoadLimits, &TfmMain::btnLoadLimitsClick},
        {ui->btnDefaultLimts, &TfmMain::btnDefaultLimtsClick},
    }};
    for (const auto& [button, action] : pageButtons) {
        connect(button, &QPushButton::clicked, this, [this, action = action] {
            if (pageLinkReady())
                (this->*action)();
        });
    }

    // The CI-V field turns typed letters into capitals.
    connect(ui->edCIV, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = ui->edCIV->cursorPosition();
            ui->edCIV->setText(upper);
            ui->edCIV->setCursorPosition(cursor);
        }
    });

    for (QLineEdit* edit : LimitEdits)
        edit->installEventFilter(this);
    const auto targets = TargetGroup->buttons();
    for (QAbstractButton* button : targets)
        button->installEventFilter(this);
}

bool TfmMain::targetKeyEvent(QAbstractButton* button, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The arrows walk the choices in their order, round the end, as in any radio group; the
    // two-column arrangement would otherwise make them move across and skip choices.
    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        return false;
    }
    const int count = int(TargetGroup->buttons().size());
    QAbstractButton* next = TargetGroup->button((TargetGroup->id(button) + step + count) % count);
    next->setFocus(Qt::OtherFocusReason);
    next->click();
    return true;
}

QIcon TfmMain::stockGlyph(QStyle::StandardPixmap glyph)
{
    // Without a desktop icon theme some styles have no ignore or retry glyph; the nearest built-in
    // one stands in, so no button goes bare.
    static const std::map<QStyle::StandardPixmap, QStyle::StandardPixmap> standIns = {
        {QStyle::SP_DialogIgnoreButton, QStyle::SP_DialogResetButton},
        {QStyle::SP_DialogRetryButton, QStyle::SP_BrowserReload}};
    QIcon icon = style()->standardIcon(glyph, nullptr, this);
    if (const auto standIn = standIns.find(glyph); icon.isNull() && standIn != standIns.end())
        icon = style()->standardIcon(standIn->second, nullptr, this);
    return icon;
}

void TfmMain::setupButtonGlyphs()
{
    const std::array<std::pair<QPushButton*, QStyle::StandardPixmap>, 9> glyphs = {{
        {ui->BitBtn1, QStyle::SP_DialogCloseButton},
        {ui->btnRadioDefaults, QStyle::SP_DialogIgnoreButton},
        {ui->btnRadioSave, QStyle::SP_DialogYesButton},
        {ui->btnRadioLoad, QStyle::SP_DialogRetryButton},
        {ui->btnAntennaDefaults, QStyle::SP_DialogIgnoreButton},
        {ui->btnAntSave, QStyle::SP_DialogOkButton},
        {ui->btnAntennaLoad, QStyle::SP_DialogRetryButton},
        {ui->btnDefaultLimts, QStyle::SP_DialogIgnoreButton},
        {ui->btnLoadLimits, QStyle::SP_DialogRetryButton},
    }};
    // Buttons that share a glyph share its icon: each glyph is looked up and decoded once.
    std::map<QStyle::StandardPixmap, QIcon> looked;
    for (const auto& [button, glyph] : glyphs) {
        auto found = looked.find(glyph);
        if (found == looked.end())
            found = looked.emplace(glyph, stockGlyph(glyph)).first;
        button->setIcon(found->second);
    }
}

void TfmMain::turnPage(int step)
{
    const int count = ui->ConfigPages->count();
    ui->ConfigPages->setCurrentIndex((ui->ConfigPages->currentIndex() + step + count) % count);
    // Turned from outside the pages, the focus goes to the page's tab, so that the next Enter acts on
    // the page rather than on the port list (which would choose the port again).
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !ui->ConfigPages->isAncestorOf(focus))
        ui->ConfigPages->setFocus(Qt::ShortcutFocusReason);
}

bool TfmMain::pageShortcutEvent(QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    // The tab bar would only show the page, leaving the focus where it was (in the port list, where
    // the next Enter chooses a port) and saying nothing; the page's tab takes the focus and is read.
    QTabBar* tabs = ui->ConfigPages->tabBar();
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    for (int i = 0; i < tabs->count(); ++i) {
        if (QKeySequence::mnemonic(tabs->tabText(i)) == key) {
            ui->ConfigPages->setCurrentIndex(i);
            ui->ConfigPages->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

bool TfmMain::portListEvent(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Enter or Space on the highlighted entry is the keyboard's click; arrows only move.
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The list lays out new entries later, and until then its own End goes to the first entry:
    // Home and End go by the entries' order instead.
    if ((key == Qt::Key_Home || key == Qt::Key_End) && ui->CommListBox->count() > 0) {
        ui->CommListBox->setCurrentRow(key == Qt::Key_Home ? 0 : ui->CommListBox->count() - 1);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        return false;
    if (ui->CommListBox->currentRow() >= 0)
        CommListBoxClick();
    return true;
}

bool TfmMain::portListMouseEvent(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressedPortRow = ui->CommListBox->currentRow();
        return false;
    case QEvent::MouseButtonDblClick:
        // The double-click's first click chose the entry already; its second must not reconnect.
        m_ignorePortRelease = true;
        return true;
    case QEvent::MouseButtonRelease: {
        if (std::exchange(m_ignorePortRelease, false))
            return true;
        // The entry under the release is the choice, wherever the press was; a release beside
        // every entry chooses nothing and leaves the highlight where it was before the press.
        const QModelIndex index = ui->CommListBox->indexAt(mouse->position().toPoint());
        if (!index.isValid()) {
            ui->CommListBox->setCurrentRow(m_pressedPortRow);
            return true;
        }
        ui->CommListBox->setCurrentRow(index.row());
        CommListBoxClick();
        return true;
    }
    default:
        return false;
    }
}

void TfmMain::keyPressEvent(QKeyEvent* event)
{
    // Reached by Enter that no control used, from anywhere in the window: "Save" is the default
    // button of the antenna page. A focused button presses itself (auto-default) and never gets here.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        ui->ConfigPages->currentWidget() == ui->TabSheet2) {
        ui->btnAntSave->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* button = qobject_cast<QAbstractButton*>(watched); button && TargetGroup->id(button) >= 0)
        return targetKeyEvent(button, event) || QMainWindow::eventFilter(watched, event);
    if (watched == ui->lblComm && event->type() == QEvent::Resize && !ui->lblComm->toolTip().isEmpty())
        showPortState(ui->lblComm->toolTip());
    if (watched == ui->ConfigPages->tabBar())
        return pageShortcutEvent(event) || QMainWindow::eventFilter(watched, event);
    if (watched == ui->CommListBox)
        return portListEvent(event) || QMainWindow::eventFilter(watched, event);
    if (watched == ui->CommListBox->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick))
        return portListMouseEvent(event) || QMainWindow::eventFilter(watched, event);
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        // The limit fields are read-only: a click, or Enter or Space for keyboard users, opens the
        // frequency entry.
        const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        bool keyed = false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            keyed = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        }
        if (clicked || keyed) {
            if (pageLinkReady())
                ed160Click(edit);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::LogMessage(const QString& text, TSpeech speech)
{
    // The File operations read each record until two reads agree: a record read twice is logged and
    // heard once (twice the lines would also flood a screen reader, which then drops the result).
    if (speech == TSpeech::Gathered && Session->isBusy()) {
        if (m_operationLines.contains(text))
            return;
        m_operationLines << text;
    }
    switch (speech) {
    case TSpeech::Gathered:
        if (const TReadLine* read = readLine(text))
            Announcer->AnnounceCounted(text, tr("Read"), tr(read->one), tr(read->many));
        else
            Announcer->Announce(text);
        break;
    case TSpeech::Result:
        Announcer->AnnounceResult(text);
        break;
    case TSpeech::InBox:
        break;
    }
    Timer1.wake(); // the announcer counts ticks until it speaks
    // The log keeps every line, and a block of the text document costs some 600 bytes: lines share
    // blocks, a few to one, joined by line separators, which read back as line breaks. More lines to a
    // block would make every append lay out a longer block.
    QPlainTextEdit* memo = ui->MsgMemo;
    const QString last = memo->document()->lastBlock().text();
    if (last.isEmpty() || last.count(QChar::LineSeparator) + 1 >= LogLinesPerBlock) {
        memo->appendPlainText(text);
        return;
    }
    QScrollBar* bar = memo->verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QChar(QChar::LineSeparator) + text);
    if (following)
        bar->setValue(bar->maximum());
}

void TfmMain::logAndShowError(const QString& line, const QString& shown)
{
    LogMessage(line, TSpeech::InBox);
    Dialogs->ShowError(shown.isEmpty() ? line : shown);
}

QStringList TfmMain::logLines() const
{
    const QString text = ui->MsgMemo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

int TfmMain::baudIndex() const
{
    return RateSearch->baudIndex();
}

QString TfmMain::statusPanel(int index) const
{
    return StatusPanels.at(index)->text();
}

void TfmMain::setMainTimerEnabled(bool on)
{
    Timer1.setEnabled(on);
}

int TfmMain::itemIndex(const QComboBox* box)
{
    // The lists offer fixed choices only; -1 when none is chosen.
    return box->currentIndex();
}
