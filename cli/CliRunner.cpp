#include "cli/CliRunner.h"

#include "cli/CliSignals.h"

#include "decoder/DecoderSession.h"
#include "decoder/OperatorTexts.h"
#include "decoder/RateSearch.h"
#include "decoder/Replies.h"
#include "decoder/SetupFile.h"
#include "decoder/SetupOperations.h"
#include "link/DeviceLink.h"
#include "link/SystemPortLister.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

using namespace Catalogue;

namespace {

// Said on the first interrupt of a write, which still waits for the step under way.
const char* const StopAtOnceHint =
    QT_TRANSLATE_NOOP("Cli", "Interrupted: the write under way ends first; interrupt again to stop at once");

constexpr int SecondMs = 1000;
// A decoder that reports its firmware version does so right after its first ping answer. Waiting
// as long as such a frame takes on the wire (a version text of up to 16 characters), plus what a
// USB serial adapter may hold bytes back, is enough: a decoder quiet that long sends none.
constexpr int FirmwareFrameChars = 48;
constexpr int BitsPerChar = 10;
constexpr int AdapterLatencyMs = 20;

QString tableLine(const QString& setting, const QString& value)
{
    return setting.leftJustified(18) + value;
}

template <typename Names> QString nameOf(const Names& names, int index)
{
    return index >= 0 && index < int(names.size()) ? QString::fromLatin1(names[index])
                                                   : QString::number(index);
}

QString showTable(const TDecoderSetup& setup)
{
    QStringList lines;
    if (!setup.Firmware.isEmpty())
        lines << tableLine(QCoreApplication::translate("Cli", "Firmware"), setup.Firmware);
    if (const auto& r = setup.Radio) {
        lines << tableLine(QCoreApplication::translate("Cli", "Radio number"),
                           nameOf(RadioNumberNames, r->Number))
              << tableLine(QCoreApplication::translate("Cli", "Radio type"), nameOf(RadioTypeNames, r->Type))
              << tableLine(QCoreApplication::translate("Cli", "Radio rate"), nameOf(RadioRateNames, r->Rate))
              << tableLine(QCoreApplication::translate("Cli", "CI-V address"), CivText(r->Civ))
              << tableLine(QCoreApplication::translate("Cli", "Polling"),
                           r->Polling ? QCoreApplication::translate("Cli", "on")
                                      : QCoreApplication::translate("Cli", "off"))
              << tableLine(QCoreApplication::translate("Cli", "Timeout"),
                           r->Timeout ? QCoreApplication::translate("Cli", "on")
                                      : QCoreApplication::translate("Cli", "off"))
              << tableLine(QCoreApplication::translate("Cli", "Aux RS-232"), nameOf(AuxOutputNames, r->Aux))
              << tableLine(QCoreApplication::translate("Cli", "Switch #"), QString::number(r->Switch))
              << tableLine(QCoreApplication::translate("Cli", "Target"), nameOf(TargetNames, r->Target));
    }
    for (int i = 0; i < BAND_COUNT; ++i) {
        const QString band = QString::fromLatin1(BandNames[i]);
        lines << tableLine(
            QCoreApplication::translate("Cli", "Band ") + band,
            QCoreApplication::translate("Cli", "antenna %1, limit %2 kHz")
                .arg(setup.Antennas ? QString::number((*setup.Antennas)[i]) : QStringLiteral("?"),
                     setup.LimitsKHz[i] ? QString::number(*setup.LimitsKHz[i]) : QStringLiteral("?")));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString differenceLines(const QList<TSetupDifference>& differences)
{
    QString text;
    for (const TSetupDifference& d : differences)
        text += tableLine(d.Setting,
                          QCoreApplication::translate("Cli", "decoder %1, file %2\n").arg(d.Decoder, d.File));
    return text;
}

} // namespace

TCliRunner::TCliRunner(const TCliOptions& options, QTextStream& out, QTextStream& err)
    : m_options(options), m_out(out), m_err(err)
{
}

TCliRunner::~TCliRunner() = default;

int TCliRunner::run()
{
    struct TCommandRun
    {
        TCliCommand Command;
        int (TCliRunner::*Run)();
    };
    static constexpr TCommandRun Runs[] = {
        {TCliCommand::Ports, &TCliRunner::listPorts}, {TCliCommand::Probe, &TCliRunner::probe},
        {TCliCommand::Show, &TCliRunner::show},       {TCliCommand::Backup, &TCliRunner::backup},
        {TCliCommand::Diff, &TCliRunner::diff},       {TCliCommand::Restore, &TCliRunner::restore},
        {TCliCommand::Set, &TCliRunner::set},         {TCliCommand::Reset, &TCliRunner::reset},
        {TCliCommand::Watch, &TCliRunner::watch},
    };
    for (const TCommandRun& entry : Runs) {
        if (entry.Command == m_options.Command)
            return (this->*entry.Run)();
    }
    return Cli::ExitUsage;
}

void TCliRunner::interrupt(int signalNumber)
{
    if (m_signal == 0)
        m_signal = signalNumber;
    ++m_signalCount;
}

void TCliRunner::progress(const QString& text)
{
    if (!m_options.Quiet) {
        m_err << text << Qt::endl;
    }
}

int TCliRunner::fail(int code, const QString& text)
{
    m_err << "tolvane-cli: " << text << Qt::endl;
    m_exitCode = code;
    return code;
}

int TCliRunner::failInterrupted(const QString& text)
{
    return fail(Cli::ExitSignalBase + m_signal, text);
}

bool TCliRunner::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    const int signalsBefore = m_signalCount;
    QTimer deadline;
    deadline.setSingleShot(true);
    if (timeoutMs >= 0)
        deadline.start(timeoutMs);
    while (!done()) {
        if (m_signalCount != signalsBefore || (timeoutMs >= 0 && !deadline.isActive()))
            return false;
        // Sleeps until the next event: bytes on the wire, a timer, the terminal or a signal.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

std::optional<bool> TCliRunner::ask(const QString& question)
{
    m_err << question << " [y/N] " << Qt::flush;
    // Read through the event loop rather than a blocking read, so a signal ends the question.
    TInputLine input;
    if (!waitFor([&input] { return input.isDone(); }, -1)) {
        // What follows starts on a line of its own.
        m_err << Qt::endl;
        return std::nullopt;
    }
    const QByteArray answer = input.line().trimmed().toLower();
    return answer == "y" || answer == "yes";
}

int TCliRunner::listPorts()
{
    TSystemPortLister lister;
    // As the window lists them; the serial number, which tells two alike adapters apart, after a tab.
    for (const TPortInfo& port : lister.ports()) {
        m_out << PortListText(port);
        if (!port.serialNumber.isEmpty())
            m_out << QLatin1Char('\t') << QCoreApplication::translate("PortLister", "serial ")
                  << port.serialNumber;
        m_out << '\n';
    }
    m_out.flush();
    return Cli::ExitDone;
}

bool TCliRunner::connect()
{
    m_comm = TComm::createDefault();
    m_replies = std::make_unique<TReplies>();
    QObject::connect(m_comm.get(), &TComm::packetReceived, m_replies.get(), &TReplies::HandlePacket);
    // The session takes the firmware frame whenever it comes.
    m_session = std::make_unique<TDecoderSession>(*m_comm, *m_replies);
    m_session->setAddress(std::uint8_t(ADDRESS_BASE + m_options.Radio));

    const QString cannotOpen = QCoreApplication::translate("Cli", "cannot open %1\n").arg(m_options.Port);
    if (!m_comm->OpenPort(m_options.Port)) {
        fail(Cli::ExitPort, cannotOpen + m_comm->openFailureText());
        return false;
    }
    // A network port opens in the background; a peer that hangs up before any answer did not let
    // it open, whichever protocol it speaks.
    QString portError;
    QObject scope;
    QObject::connect(m_comm.get(), &TComm::openFailed, &scope,
                     [&portError](const QString&, const QString& reason) { portError = reason; });
    QObject::connect(m_comm.get(), &TComm::portLost, &scope, [this, &portError] {
        portError = m_comm->serialPort().errorString();
        if (portError.isEmpty())
            portError = QCoreApplication::translate("Cli", "The port went away.");
    });

    TRateSearch search(*m_comm);
    QObject::connect(m_replies.get(), &TReplies::pingAnswered, &search, &TRateSearch::pingAnswered);
    QObject::connect(&search, &TRateSearch::tryingRate, [this](int index) {
        progress(QCoreApplication::translate("Cli", "Trying %1 bit/s")
                     .arg(QString::fromLatin1(LinkRateNames[index])));
    });
    QTimer ticker;
    ticker.setInterval(TComm::TickMs);
    QObject::connect(&ticker, &QTimer::timeout, &search, &TRateSearch::tick);
    search.start(std::uint8_t(ADDRESS_BASE + m_options.Radio), m_options.BaudIndex);
    ticker.start();
    waitFor([&] { return !search.isRunning() || !portError.isEmpty(); }, m_options.TimeoutSeconds * SecondMs);
    if (!portError.isEmpty()) {
        fail(Cli::ExitPort, cannotOpen + portError);
        return false;
    }
    if (interrupted()) {
        failInterrupted(QCoreApplication::translate("Cli", "interrupted before a decoder answered on %1")
                            .arg(m_options.Port));
        return false;
    }
    if (!search.found()) {
        fail(Cli::ExitFailed, QCoreApplication::translate("Cli", "no decoder answered on %1 as radio %2")
                                  .arg(m_options.Port)
                                  .arg(m_options.Radio));
        return false;
    }
    progress(Texts::translated(Texts::ConnectedAt) + QString::number(search.rate()) +
             Texts::translated(Texts::Baud));
    return true;
}

bool TCliRunner::waitForSession(TSetupJob job)
{
    const auto idle = [this] { return !m_session->isBusy(); };
    if (job != TSetupJob::Write) {
        progress(QCoreApplication::translate("Cli", "Reading the decoder"));
        // A read stops at once.
        if (!waitFor(idle, -1))
            m_session->cancel();
        return !interrupted();
    }
    QObject scope;
    QObject::connect(m_session.get(), &TDecoderSession::progress, &scope,
                     [this](int, int, const QString& next) {
                         if (!next.isEmpty())
                             progress(QCoreApplication::translate("Cli", "Writing the %1").arg(next));
                     });
    // A write still waits for the step under way; a second interrupt ends that wait too, and the
    // step under way is then reported as sent, not confirmed.
    if (!waitFor(idle, -1)) {
        m_session->cancel();
        m_err << QCoreApplication::translate("Cli", StopAtOnceHint) << Qt::endl;
        if (!waitFor(idle, -1))
            m_session->abandon();
    }
    return !interrupted();
}

bool TCliRunner::readSetup(std::optional<TDecoderSetup>& setup)
{
    const TSetupOutcome read =
        ReadWholeSetup(*m_session, [this](TSetupJob job) { return waitForSession(job); });
    if (read.Verdict == TSetupVerdict::Interrupted) {
        failInterrupted(QCoreApplication::translate("Cli", "interrupted while reading the decoder"));
        return false;
    }
    if (!read.ok()) {
        fail(Cli::ExitFailed, read.Read.readFailure());
        return false;
    }
    setup = read.Read.Setup;
    return true;
}

int TCliRunner::writeAndVerify(const TDecoderSetup& wanted, const TRestoreWording& wording)
{
    const TSetupOutcome restored =
        RestoreSetup(*m_session, wanted, [this](TSetupJob job) { return waitForSession(job); });
    const QString text = RestoreText(restored, wording);
    if (restored.ok()) {
        m_out << text << '\n';
        return Cli::ExitDone;
    }
    m_err << differenceLines(restored.Left);
    return restored.Verdict == TSetupVerdict::Interrupted ? failInterrupted(text)
                                                          : fail(Cli::ExitFailed, text);
}

int TCliRunner::probe()
{
    if (!connect())
        return m_exitCode;
    // Printed, so worth the short wait a decoder that reports it would take.
    const int frameMs = FirmwareFrameChars * BitsPerChar * SecondMs / std::max(1, int(m_comm->baudRate()));
    waitFor([this] { return !m_session->firmware().isEmpty(); }, frameMs + AdapterLatencyMs);
    if (interrupted())
        return failInterrupted(QCoreApplication::translate("Cli", "interrupted"));
    const QString firmware = m_session->firmware();
    m_out << "rate " << m_comm->baudRate() << '\n'
          << "firmware " << (firmware.isEmpty() ? QStringLiteral("unknown") : firmware) << '\n';
    return Cli::ExitDone;
}

int TCliRunner::show()
{
    std::optional<TDecoderSetup> setup;
    if (!connect() || !readSetup(setup))
        return m_exitCode;
    m_out << (m_options.Json ? QString::fromUtf8(WriteSetup(*setup, QDateTime::currentDateTimeUtc()))
                             : showTable(*setup));
    return Cli::ExitDone;
}

int TCliRunner::backup()
{
    std::optional<TDecoderSetup> setup;
    if (!connect() || !readSetup(setup))
        return m_exitCode;
    const QString error = SaveSetupFile(m_options.File, *setup);
    if (!error.isEmpty())
        return fail(Cli::ExitFailed, error);
    m_out << QCoreApplication::translate("Cli", "Setup saved to ") << m_options.File << '\n';
    return Cli::ExitDone;
}

bool TCliRunner::loadFile(std::optional<TDecoderSetup>& setup)
{
    // A pipe may wait for its writer; the reading asks between polls whether a signal came, since
    // no event loop runs meanwhile.
    const TSetupReadResult read =
        LoadSetupFile(m_options.File, [] { return TSignalWatch::lastSignal() != 0; });
    if (read.Interrupted) {
        interrupt(TSignalWatch::lastSignal());
        failInterrupted(read.Error);
        return false;
    }
    // A bad file is refused before the port is opened.
    if (!read.Setup) {
        fail(Cli::ExitUsage, read.Error);
        return false;
    }
    setup = read.Setup;
    return true;
}

int TCliRunner::diff()
{
    std::optional<TDecoderSetup> file;
    std::optional<TDecoderSetup> setup;
    if (!loadFile(file) || !connect() || !readSetup(setup))
        return m_exitCode;
    const QList<TSetupDifference> differences = CompareSetups(*setup, *file);
    m_out << differenceLines(differences);
    return differences.isEmpty() ? Cli::ExitDone : Cli::ExitFailed;
}

int TCliRunner::restore()
{
    std::optional<TDecoderSetup> file;
    std::optional<TDecoderSetup> before;
    if (!loadFile(file) || !connect() || !readSetup(before))
        return m_exitCode;
    const TDecoderSetup& wanted = *file;
    const QList<TSetupDifference> changes = CompareSetups(*before, wanted);
    const QString parts = DescribeParts(wanted);
    const QString name = QFileInfo(m_options.File).fileName();
    m_err << differenceLines(changes);
    if (!m_options.Yes) {
        const std::optional<bool> yes =
            ask(QCoreApplication::translate("Cli", "Write %1 from %2 to the decoder (%n settings change)?",
                                            nullptr, int(changes.size()))
                    .arg(parts, name));
        if (!yes)
            return failInterrupted(QCoreApplication::translate("Cli", "interrupted; nothing restored"));
        if (!*yes)
            return fail(Cli::ExitFailed, QCoreApplication::translate("Cli", "nothing restored"));
    }
    return writeAndVerify(wanted,
                          {QCoreApplication::translate("Cli", "restore from %1").arg(name),
                           QCoreApplication::translate("Cli", "Restored from %1: %2").arg(name, parts)});
}

int TCliRunner::set()
{
    std::optional<TDecoderSetup> current;
    if (!connect() || !readSetup(current))
        return m_exitCode;
    TDecoderSetup wanted;
    QString what;
    const QString band = m_options.Band ? QString::fromLatin1(BandNames[m_options.Band - 1]) : QString();
    switch (m_options.SetWhat) {
    case TCliOptions::TSetWhat::Antenna:
        wanted.Antennas = current->Antennas;
        (*wanted.Antennas)[m_options.Band - 1] = m_options.Value;
        what = QCoreApplication::translate("Cli", "antenna %1 set to %2").arg(band).arg(m_options.Value);
        break;
    case TCliOptions::TSetWhat::Limit:
        wanted.LimitsKHz[m_options.Band - 1] = m_options.Value;
        what = QCoreApplication::translate("Cli", "limit %1 set to %2 kHz").arg(band).arg(m_options.Value);
        break;
    case TCliOptions::TSetWhat::Radio: {
        TRadioSetup radio = *current->Radio;
        const QString error = ApplyRadioChanges(radio, m_options.RadioChanges);
        if (!error.isEmpty())
            return fail(Cli::ExitUsage, error);
        wanted.Radio = radio;
        what = QCoreApplication::translate("Cli", "radio setup written");
        break;
    }
    case TCliOptions::TSetWhat::None:
        break;
    }
    return writeAndVerify(wanted, {what, what.left(1).toUpper() + what.mid(1)});
}

int TCliRunner::reset()
{
    const TDefaultsGroup& group = DefaultsGroups[int(m_options.ResetGroup)];
    if (!m_options.Yes) {
        const std::optional<bool> yes = ask(QString::fromLatin1(group.Question));
        if (!yes)
            return failInterrupted(QCoreApplication::translate("Cli", "interrupted; nothing reset"));
        if (!*yes)
            return fail(Cli::ExitFailed, QCoreApplication::translate("Cli", "nothing reset"));
    }
    if (!connect())
        return m_exitCode;
    // The session sends the reset again until the decoder confirms it, as it does a write.
    if (m_session->startReset(group.Code) && !waitFor([this] { return !m_session->isBusy(); }, -1))
        m_session->cancel();
    if (interrupted())
        return failInterrupted(QCoreApplication::translate("Cli", "reset interrupted: sent, not confirmed"));
    if (!m_session->result().Ok)
        return fail(Cli::ExitFailed,
                    QCoreApplication::translate("Cli", "the decoder did not confirm the reset"));
    m_out << group.Done << '\n';
    return Cli::ExitDone;
}

int TCliRunner::watch()
{
    if (!connect())
        return m_exitCode;
    // Pings keep the decoder talking and tell a lost decoder from a quiet radio.
    bool silent = false;
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(m_options.TimeoutSeconds * SecondMs);
    QObject::connect(&silence, &QTimer::timeout, [&silent] { silent = true; });
    QString lastBand;
    int lastKHz = -1;
    QObject scope;
    QObject::connect(m_replies.get(), &TReplies::pingAnswered, &scope, [&silence] { silence.start(); });
    QObject::connect(m_replies.get(), &TReplies::bandData, &scope, [&](const TBandData& data) {
        silence.start();
        if (data.bandText() == lastBand && data.KHz == lastKHz)
            return;
        lastBand = data.bandText();
        lastKHz = data.KHz;
        m_out << QDateTime::currentDateTime().toString(Qt::ISODate) << ' ' << lastBand << ' '
              << (lastKHz > 0 ? QString::number(lastKHz) + QCoreApplication::translate("Cli", " kHz")
                              : Texts::translated(Texts::NoFrequency))
              << Qt::endl;
    });
    QTimer keepAlive;
    keepAlive.setInterval((KEEPALIVE_POLL_TICKS + 1) * TComm::TickMs);
    QObject::connect(&keepAlive, &QTimer::timeout, [this] {
        m_comm->SendPacket(m_session->address(), CMD_PING, QByteArray(1, char(PING_BYTE)));
    });
    keepAlive.start();
    silence.start();
    const bool stopped = waitFor([&silent] { return silent; }, -1);
    if (!stopped)
        return Cli::ExitSignalBase + m_signal;
    return fail(Cli::ExitFailed, QCoreApplication::translate("Cli", "the decoder stopped answering"));
}
