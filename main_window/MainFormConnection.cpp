// Connection manager of the main window: port choice, rate search, keep-alive and link loss.

#include "accessibility/Announcer.h"
#include "decoder/DecoderSession.h"
#include "decoder/MessageCatalogue.h"
#include "decoder/RateSearch.h"
#include "dialogs/Dialogs.h"
#include "main_window/MainForm.h"
#include "main_window/PortListDelegate.h"
#include "main_window/WindowCatalogue.h"
#include "ui_MainForm.h"

#include <QEventLoop>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

using namespace Catalogue;

namespace {

struct TLampLook
{
    TLinkState state;
    QColor colour;
};

const TLampLook LampLooks[] = {
    {lsDisconnected, QColor(255, 0, 0)},
    {lsConnecting, QColor(240, 240, 144)},
    {lsConnected, QColor(0, 255, 0)},
};

} // namespace

void TfmMain::SetLinkState(TLinkState state)
{
    const TLinkState previous = LinkState;
    LinkState = state;
    if (previous == lsConnecting && state != lsConnecting) {
        // The keep-alive goes on from the search's schedule.
        PollTicks = RateSearch->pollTicks();
        RateSearch->cancel();
    }
    QString caption;
    switch (state) {
    case lsDisconnected:
        caption = Texts::translated(Texts::LampDisconnected);
        break;
    case lsConnecting:
        caption = Texts::translated(Texts::LampConnecting) + QString::number(RateSearch->baudIndex());
        break;
    case lsConnected:
        caption = Texts::translated(Texts::LampConnected);
        break;
    case lsLoading:
        return; // the lamp keeps its look while the configuration is read
    }
    for (const TLampLook& look : LampLooks) {
        // The link-loss branch sets the same state on every tick while idle: a palette change
        // costs more than the rest of the tick, so only a new colour is applied.
        if (look.state == state && (ui->ledComm->palette().color(QPalette::Window) != look.colour ||
                                    ui->ledComm->palette().color(QPalette::WindowText) != Qt::black)) {
            QPalette palette = ui->ledComm->palette();
            palette.setColor(QPalette::Window, look.colour);
            palette.setColor(QPalette::WindowText, Qt::black);
            ui->ledComm->setPalette(palette);
        }
    }
    if (ui->ledComm->text() != caption) {
        ui->ledComm->setText(caption);
        ui->ledComm->setAccessibleName(caption);
    }
    // A lost link or a search without answer is spoken; the success is spoken by its log line.
    if (state == lsDisconnected && previous != lsDisconnected) {
        Announcer->Announce(caption);
        showStatusAsStale();
    }
}

void TfmMain::showStatusAsStale()
{
    // Band and frequency come again every second once a decoder answers: without one they are
    // empty. The firmware version is sent only when the decoder chooses: it is kept, marked.
    setStatusPanel(0, QString());
    setStatusPanel(1, QString());
    const QString firmware = statusPanel(2);
    const QString mark = Texts::translated(Texts::LastKnown);
    if (!firmware.isEmpty() && !firmware.endsWith(mark))
        setStatusPanel(2, firmware + mark);
}

void TfmMain::CommListBoxClick()
{
    const TTickTimer::TWake wake(Timer1);
    ++m_connectionSerial;
    SetLinkState(lsDisconnected);
    // What the pages show came from the decoder on the port given up.
    forgetPageValues();
    showPortState(Texts::translated(Texts::PortDisabled));
    setStatusPanel(0, QString());
    if (!Comm->ClosePort()) {
        Dialogs->ShowError(Texts::translated(Texts::ErrorClosing));
        return;
    }
    const int row = ui->CommListBox->currentRow();
    if (row <= 0)
        return; // "Disable", or nothing selected
    DeviceAddress = RadioAddress(itemIndex(ui->cbRadioNumber));
    // Sets the fastest rate on the closed port, so the port opens with it.
    RateSearch->prepare(static_cast<std::uint8_t>(DeviceAddress));
    const QString name = ui->CommListBox->item(row)->data(PortNameRole).toString();
    if (!Comm->OpenPort(name)) {
        RateSearch->cancel();
        reportOpenFailure(name, Comm->openFailureText());
        return;
    }
    LinkTimeout = MainTimer::LINK_TIMEOUT_TICKS;
    m_searchedPort = name;
    SetLinkState(lsConnecting);
    showPortState(Texts::translated(Texts::PortUsing) + name);
}

void TfmMain::reportNoAnswer()
{
    // The lamp only turns red: the log says what was tried and what to look at.
    const QString tried = Comm->portSetsRate() ? tr(" at ") + RateSearch->triedRates() : QString();
    LogMessage(tr("No decoder answered on %1 as radio %2%3. Check that this is the decoder's port, that its "
                  "cable is plugged in and the decoder has power, and that the Radio page's Number is the "
                  "decoder's radio number.")
                   .arg(m_searchedPort)
                   .arg(DeviceAddress - ADDRESS_BASE)
                   .arg(tried));
}

void TfmMain::connectPortWatch()
{
    // A pulled adapter: the lamp turns red at once; when the port is back the link reopens it and
    // keep-alive pings go on, so the next answer turns the lamp green without reading the pages.
    connect(Comm.get(), &TComm::portLost, this, [this](const QString& name) {
        const TTickTimer::TWake wake(Timer1);
        ++m_connectionSerial;
        LogMessage(tr("Port %1 lost").arg(name));
        SetLinkState(lsDisconnected);
        showPortState(tr("Waiting for ") + name);
    });
    connect(Comm.get(), &TComm::lostPortNews, this, [this](const QString& text) { LogMessage(text); });
    connect(Comm.get(), &TComm::portReturned, this, [this](const QString& name) {
        const TTickTimer::TWake wake(Timer1);
        LogMessage(tr("Port %1 back").arg(name));
        showPortState(Texts::translated(Texts::PortUsing) + name);
        PollTicks = 0;
    });
}

int TfmMain::idleTicks() const
{
    // Every tick has work while one of these runs.
    if (LinkState == lsConnecting || DelayTicks > 0 || m_tickLoop || Session->isBusy() ||
        Announcer->isWaiting() || Comm->PortListChanged())
        return 0;
    int idle = TTickTimer::NoWork;
    const auto atTheLatest = [&idle](int ticks) {
        idle = idle == TTickTimer::NoWork ? ticks : std::min(idle, ticks);
    };
    // The tick that finds the timeout run out turns the lamp red.
    if (LinkState != lsDisconnected)
        atTheLatest(LinkTimeout);
    // Keep-alive pings to a closed port go nowhere.
    if (Comm->isPortOpen())
        atTheLatest(PollTicks);
    return idle;
}

void TfmMain::waitForTick()
{
    // Blocks in an event loop that the next main tick ends.
    QEventLoop loop;
    QEventLoop* const outer = std::exchange(m_tickLoop, &loop);
    Timer1.wake();
    loop.exec();
    m_tickLoop = outer;
}

void TfmMain::reportOpenFailure(const QString& name, const QString& explanation)
{
    // The cause and the remedy go below the port's line; the box grows to hold them.
    logAndShowError(Texts::translated(Texts::ErrorOpening) + name + QLatin1Char('\n') + explanation);
}

void TfmMain::showPortState(const QString& text)
{
    // Long device paths (/dev/serial/by-id/...) are shortened in the middle to fit; the whole text
    // stays in the tooltip and the accessible name.
    const int width = ui->lblComm->contentsRect().width();
    ui->lblComm->setText(ui->lblComm->fontMetrics().elidedText(text, Qt::ElideMiddle, width));
    ui->lblComm->setToolTip(text);
    ui->lblComm->setAccessibleName(text);
}

void TfmMain::refreshPortList()
{
    // An open port stays open; the highlight stays on the port it was on, or goes to the first entry.
    const QListWidgetItem* current = ui->CommListBox->currentItem();
    const QString highlighted = current ? current->data(PortNameRole).toString() : QString();
    ui->CommListBox->clear();
    Comm->TakePortList();
    const QList<TPortInfo>& ports = Comm->portInfos();
    for (const TPortInfo& port : ports)
        ui->CommListBox->addItem(portEntry(port));
    // The first entry is no port: it is shown in the operator's language.
    if (QListWidgetItem* disable = ui->CommListBox->item(0))
        disable->setText(QCoreApplication::translate("TComm", TComm::DisableEntry));
    int row = 0;
    for (int i = 0; i < ui->CommListBox->count(); ++i) {
        if (ui->CommListBox->item(i)->data(PortNameRole).toString() == highlighted)
            row = i;
    }
    ui->CommListBox->setCurrentRow(row);
}

QString TfmMain::demoEntryText(const QString& name)
{
    return tr("Demo decoder (%1)").arg(name);
}

void TfmMain::setDemoPort(const QString& name)
{
    m_demoPort = name;
    Comm->addPort(name);
    LogMessage(tr("Choose the demo decoder in the Connection list to connect"));
}

QListWidgetItem* TfmMain::portEntry(const TPortInfo& port) const
{
    // The entry shows what the port is after its name; the name alone opens it. The tooltip adds
    // what tells two alike adapters apart (the serial number), and so does the screen reader.
    const bool demo = !m_demoPort.isEmpty() && port.name == m_demoPort;
    const QString text = demo ? demoEntryText(port.name) : PortListText(port);
    auto* item = new QListWidgetItem(text);
    item->setData(PortNameRole, port.name);
    if (demo)
        item->setData(PortShortTextRole, tr("Demo (%1)").arg(port.name));
    const QString serial = port.serialNumber.isEmpty()
                               ? QString()
                               : QCoreApplication::translate("PortLister", "serial ") + port.serialNumber;
    item->setToolTip(serial.isEmpty() ? text : text + QLatin1Char('\n') + serial);
    item->setData(Qt::AccessibleDescriptionRole, serial);
    return item;
}

void TfmMain::Timer1Timer()
{
    // Whatever the tick does, a wait for it is over.
    const auto endWait = qScopeGuard([this] { endTickWait(); });
    Announcer->Tick();
    Session->tick();
    if (Comm->PortListChanged())
        refreshPortList();
    if (DelayTicks > 0)
        --DelayTicks;
    if (LinkTimeout > 0)
        --LinkTimeout;
    else
        SetLinkState(lsDisconnected);
    if (LinkState == lsConnecting) {
        RateSearch->tick();
        if (!RateSearch->isRunning()) {
            SetLinkState(lsDisconnected);
            reportNoAnswer();
        }
        return;
    }
    if (PollTicks > 0) {
        --PollTicks;
        return;
    }
    PollTicks = KEEPALIVE_POLL_TICKS;
    sendToDevice(CMD_PING, QByteArray(1, char(PING_BYTE)));
}

void TfmMain::endTickWait()
{
    if (m_tickLoop)
        m_tickLoop->quit();
}

void TfmMain::OnPingReply()
{
    if (LinkState == lsConnecting) {
        // Over a slow network link the answer may belong to a rate tried before: the search names
        // the rate, and an answer at a rate it never tried is no answer to it.
        if (!RateSearch->pingAnswered())
            return;
        SetLinkState(lsLoading);
        if (Comm->portSetsRate())
            LogMessage(Texts::translated(Texts::ConnectedAt) +
                       QString::fromLatin1(LinkRateNames[RateSearch->baudIndex()]) +
                       Texts::translated(Texts::Baud));
        else
            LogMessage(Texts::translated(Texts::ConnectedRemoteRate));
        // The operator may pick another port during the waits; the rest of this sequence then
        // belongs to a connection that no longer exists.
        const quint64 connection = m_connectionSerial;
        const std::array<void (TfmMain::*)(), 3> reads = {
            &TfmMain::btnRadioLoadClick, &TfmMain::btnAntennaLoadClick, &TfmMain::btnLoadLimitsClick};
        for (auto read : reads) {
            Delay(MainTimer::READ_DELAY_TICKS);
            if (connection != m_connectionSerial)
                return;
            (this->*read)();
        }
    }
    SetLinkState(lsConnected);
    LinkTimeout = MainTimer::LINK_TIMEOUT_TICKS;
}

void TfmMain::Delay(int ticks)
{
    Timer1.wake(); // the ticks due so far pass before the delay starts
    DelayTicks = ticks;
    while (DelayTicks > 0)
        PumpEvents();
}

void TfmMain::sendToDevice(std::uint8_t command, const QByteArray& payload)
{
    Comm->SendPacket(static_cast<std::uint8_t>(DeviceAddress & 0xFF), command, payload);
}

void TfmMain::btnRadioLoadClick()
{
    ui->edCIV->clear();
    sendToDevice(CMD_READ_RADIO);
}

void TfmMain::btnAntennaLoadClick()
{
    sendToDevice(CMD_READ_ANTENNAS);
}

void TfmMain::btnLoadLimitsClick()
{
    sendToDevice(CMD_READ_LIMITS, QByteArray(1, char(READ_LIMITS_BYTE)));
}
