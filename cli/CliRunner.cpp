#include "cli/CliRunner.h"

#include "cli/CliSignals.h"

#include "decoder/DecoderSession.h"
#include "decoder/OperatorTexts.h"
#include "decoder/RateSearch.h"
#include "decoder/Replies.h"
#include "decoder/SetupFile.h"
#include "decoder/SetupOperations.h"
#include "link/DeviceLink.h"
#include "link/NetworkPortName.h"
#include "link/SystemPortLister.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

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
constexpr int ReaderCheckMs = 200;

// Where the values of a table start, in terminal columns.
constexpr int ValueColumn = 18;

// Characters a terminal shows two columns wide: the East Asian wide blocks (Hangul Jamo, CJK and
// kana, Hangul syllables, compatibility ideographs and forms, full-width forms).
constexpr std::pair<char16_t, char16_t> WideBlocks[] = {{0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3},
                                                        {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
                                                        {0xFFE0, 0xFFE6}};

int terminalWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text) {
        const bool wide = std::any_of(std::begin(WideBlocks), std::end(WideBlocks), [c](const auto& block) {
            return c.unicode() >= block.first && c.unicode() <= block.second;
        });
        width += wide ? 2 : 1;
    }
    return width;
}

// A setting and its value, each row ending its line.
using TRow = std::pair<QString, QString>;

// The values in one column in any language: column 18, or two spaces after the longest setting.
QString tableText(const QList<TRow>& rows)
{
    int column = ValueColumn;
    for (const TRow& row : rows)
        column = std::max(column, terminalWidth(row.first) + 2);
    QString text;
    for (const TRow& row : rows)
        text += row.first + QString(column - terminalWidth(row.first), QLatin1Char(' ')) + row.second;
    return text;
}

template <typename Names> QString nameOf(const Names& names, int index)
{
    return index >= 0 && index < int(names.size()) ? QString::fromLatin1(names[index])
                                                   : QString::number(index);
}

QString showTable(const TDecoderSetup& setup)
{
    const QString on = QCoreApplication::translate("Cli", "on");
    const QString off = QCoreApplication::translate("Cli", "off");
    QList<TRow> rows;
    if (!setup.Firmware.isEmpty())
        rows.append({QCoreApplication::translate("Cli", "Firmware"), setup.Firmware});
    if (const auto& r = setup.Radio) {
        rows.append(
            {{QCoreApplication::translate("Cli", "Radio number"), nameOf(RadioNumberNames, r->Number)},
             {QCoreApplication::translate("Cli", "Radio type"), nameOf(RadioTypeNames, r->Type)},
             {QCoreApplication::translate("Cli", "Radio rate"), nameOf(RadioRateNames, r->Rate)},
             {QCoreApplication::translate("Cli", "CI-V address"), CivText(r->Civ)},
             {QCoreApplication::translate("Cli", "Polling"), r->Polling ? on : off},
             {QCoreApplication::translate("Cli", "Timeout"), r->Timeout ? on : off},
             {QCoreApplication::translate("Cli", "Aux RS-232"), nameOf(AuxOutputNames, r->Aux)},
             {QCoreApplication::translate("Cli", "Switch #"), QString::number(r->Switch)},
             {QCoreApplication::translate("Cli", "Target"), nameOf(TargetNames, r->Target)}});
    }
    for (int i = 0; i < BAND_COUNT; ++i) {
        rows.append(
            //: A row of "show", joined to a band: "Band 160M".
            {QCoreApplication::translate("Cli", "Band ") + QString::fromLatin1(BandNames[i]),
             QCoreApplication::translate("Cli", "antenna %1, limit %2 kHz")
                 .arg(setup.Antennas ? QString::number((*setup.Antennas)[i]) : QStringLiteral("?"),
                      setup.LimitsKHz[i] ? QString::number(*setup.LimitsKHz[i]) : QStringLiteral("?"))});
    }
    for (TRow& row : rows)
        row.second += QLatin1Char('\n');
    return tableText(rows);
}

QString differenceLines(const QList<TSetupDifference>& differences)
{
    QList<TRow> rows;
    for (const TSetupDifference& d : differences)
        rows.append(
            {d.Setting, QCoreApplication::translate("Cli", "decoder %1, file %2\n").arg(d.Decoder, d.File)});
    return tableText(rows);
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
        if (entry.Command == m_options.Command) {
            const int code = (this->*entry.Run)();
            return finishOutput(m_out, m_err, code, m_outputBroken);
        }
    }
    return Cli::ExitUsage;
}

int TCliRunner::finishOutput(QTextStream& out, QTextStream& err, int code, bool outputSaid)
{
    const int failed = code == Cli::ExitDone ? Cli::ExitFailed : code;
    out.flush();
    if (out.status() != QTextStream::Ok && !outputSaid) {
        err << "tolvane-cli: "
            << QCoreApplication::translate("Cli", "cannot write to standard output: %1")
                   .arg(out.device()->errorString())
            << Qt::endl;
        code = failed;
    }
    // Standard error that cannot be written has nobody to tell; the exit code still says it.
    err.flush();
    return err.status() == QTextStream::Ok ? code : failed;
}

bool TCliRunner::outputBroken()
{
    if (m_outputBroken)
        return true;
    if (m_out.status() == QTextStream::Ok && !StandardOutputReaderGone())
        return false;
    m_outputBroken = true;
    const QString reason = m_out.status() == QTextStream::Ok ? QString::fromLocal8Bit(std::strerror(EPIPE))
                                                             : m_out.device()->errorString();
    fail(Cli::ExitFailed,
         QCoreApplication::translate("Cli", "cannot write to standard output: %1").arg(reason));
    return true;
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
    m_comm->setOpenWording(TOpenWording::CommandLine);
    m_replies = std::make_unique<TReplies>();
    QObject::connect(m_comm.get(), &TComm::packetReceived, m_replies.get(), &TReplies::HandlePacket);
    // The session takes the firmware frame whenever it comes.
    m_session = std::make_unique<TDecoderSession>(*m_comm, *m_replies);
    m_session->setAddress(RadioAddress(m_options.Radio));
    if (m_options.ReadOnce)
        m_session->setReadCheck(TReadCheck::Once);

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
        // A server that takes one client at a time (the emulator, ser2net) hangs up on a second
        // one as soon as it connects; so do some networks on an address they do not reach.
        if (IsNetworkPortName(m_options.Port))
            portError =
                QCoreApplication::translate("Cli", "%1 before any answer: the server may be busy with "
                                                   "another client, or the address may not be reachable "
                                                   "from here")
                    .arg(portError);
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
    search.start(RadioAddress(m_options.Radio), m_options.BaudIndex);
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
    progress(m_comm->portSetsRate() ? Texts::translated(Texts::ConnectedAt) + QString::number(search.rate()) +
                                          Texts::translated(Texts::Baud)
                                    : Texts::translated(Texts::ConnectedRemoteRate));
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

bool TCliRunner::readSetup(std::optional<TDecoderSetup>& setup, const TDecoderSetup* restoring)
{
    const TSetupWait wait = [this](TSetupJob job) { return waitForSession(job); };
    const TSetupOutcome read =
        restoring ? ReadBeforeRestore(*m_session, *restoring, wait) : ReadWholeSetup(*m_session, wait);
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
    // Over a raw network link the rate is the far port's, which the search cannot see. These lines
    // are read by scripts, so they stay as they are in every language.
    m_out << (m_comm->portSetsRate() ? QStringLiteral("rate %1").arg(m_comm->baudRate())
                                     : QStringLiteral("rate set at the remote end"))
          << '\n'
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
    if (!loadFile(file) || !connect() || !readSetup(before, &*file))
        return m_exitCode;
    const TDecoderSetup& wanted = *file;
    const QList<TSetupDifference> changes = CompareSetups(*before, wanted);
    const QString parts = DescribeParts(wanted);
    const QString name = QFileInfo(m_options.File).fileName();
    if (!m_options.Force && DecoderHoldsSetup(*before, wanted)) {
        m_out << QCoreApplication::translate("Cli",
                                             "The decoder already holds every setting of %1; nothing written")
                     .arg(name)
              << '\n';
        return Cli::ExitDone;
    }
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
    const auto ping = [this] {
        m_comm->SendPacket(m_session->address(), CMD_PING, QByteArray(1, char(PING_BYTE)));
    };
    QObject::connect(&keepAlive, &QTimer::timeout, ping);
    // A lost port is awaited for as long as the watch runs: the link reopens it when the same
    // device is back, or tries a network port again, and the watch goes on.
    QObject::connect(m_comm.get(), &TComm::portLost, &scope, [this, &silence](const QString& name) {
        silence.stop();
        m_err << QCoreApplication::translate("Cli", "Port %1 lost; waiting for it").arg(name) << Qt::endl;
    });
    QObject::connect(m_comm.get(), &TComm::lostPortNews, &scope,
                     [this](const QString& text) { m_err << text << Qt::endl; });
    QObject::connect(m_comm.get(), &TComm::portReturned, &scope, [this, &silence, ping](const QString& name) {
        m_err << QCoreApplication::translate("Cli", "Port %1 back").arg(name) << Qt::endl;
        silence.start();
        ping();
    });
    keepAlive.start();
    silence.start();
    // Wakes the wait now and then: a reader that went away while band and frequency stay put ends
    // the watch too.
    QTimer readerCheck;
    readerCheck.start(ReaderCheckMs);
    const bool stopped = waitFor([this, &silent] { return silent || outputBroken(); }, -1);
    if (!stopped)
        return Cli::ExitSignalBase + m_signal;
    if (m_outputBroken)
        return m_exitCode;
    return fail(Cli::ExitFailed, QCoreApplication::translate("Cli", "the decoder stopped answering"));
}
