#include "cli/CliRunner.h"

#include "decoder/DecoderSession.h"
#include "decoder/RateSearch.h"
#include "decoder/SetupFile.h"
#include "link/DeviceLink.h"
#include "link/SystemPortLister.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

#include <limits>

using namespace Catalogue;

namespace {

// Room for a firmware version that follows the first ping answer.
constexpr int FirmwareWaitMs = 300;
constexpr int SecondMs = 1000;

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
        lines << tableLine(QStringLiteral("Firmware"), setup.Firmware);
    if (const auto& r = setup.Radio) {
        lines << tableLine(QStringLiteral("Radio number"), nameOf(RadioNumberNames, r->Number))
              << tableLine(QStringLiteral("Radio type"), nameOf(RadioTypeNames, r->Type))
              << tableLine(QStringLiteral("Radio rate"), nameOf(RadioRateNames, r->Rate))
              << tableLine(QStringLiteral("CI-V address"), CivText(r->Civ))
              << tableLine(QStringLiteral("Polling"),
                           r->Polling ? QStringLiteral("on") : QStringLiteral("off"))
              << tableLine(QStringLiteral("Timeout"),
                           r->Timeout ? QStringLiteral("on") : QStringLiteral("off"))
              << tableLine(QStringLiteral("Aux RS-232"), nameOf(AuxOutputNames, r->Aux))
              << tableLine(QStringLiteral("Switch #"), QString::number(r->Switch))
              << tableLine(QStringLiteral("Target"), nameOf(TargetNames, r->Target));
    }
    for (int i = 0; i < BAND_COUNT; ++i) {
        const QString band = QString::fromLatin1(BandNames[i]);
        lines << tableLine(
            QStringLiteral("Band ") + band,
            QStringLiteral("antenna %1, limit %2 kHz")
                .arg(setup.Antennas ? QString::number((*setup.Antennas)[i]) : QStringLiteral("?"),
                     setup.LimitsKHz[i] ? QString::number(*setup.LimitsKHz[i]) : QStringLiteral("?")));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString differenceLines(const QList<TSetupDifference>& differences)
{
    QString text;
    for (const TSetupDifference& d : differences)
        text += tableLine(d.Setting, QStringLiteral("decoder %1, file %2\n").arg(d.Decoder, d.File));
    return text;
}

} // namespace

TCliRunner::TCliRunner(const TCliOptions& options, QTextStream& out, QTextStream& err)
    : m_options(options), m_out(out), m_err(err)
{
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
    return code;
}

bool TCliRunner::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired() || (Interrupted && Interrupted()))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, TComm::TickMs);
    }
    return true;
}

int TCliRunner::listPorts()
{
    TSystemPortLister lister;
    for (const TPortInfo& port : lister.ports()) {
        const QString description = PortDescription(port);
        m_out << port.name << (description.isEmpty() ? QString() : QStringLiteral("\t") + description)
              << '\n';
    }
    m_out.flush();
    return Cli::ExitDone;
}

int TCliRunner::connect(TComm& comm)
{
    QString openError;
    QObject::connect(&comm, &TComm::openFailed, [&openError](const QString&, const QString& reason) {
        openError = reason.isEmpty() ? QStringLiteral("it could not be opened") : reason;
    });
    if (!comm.OpenPort(m_options.Port)) {
        const QString reason = comm.serialPort().errorString();
        return fail(Cli::ExitPort,
                    QStringLiteral("cannot open %1: %2")
                        .arg(m_options.Port, reason.isEmpty() ? QStringLiteral("unknown cause") : reason));
    }
    TRateSearch search(comm);
    QObject::connect(&search, &TRateSearch::tryingRate, [this](int index) {
        progress(QStringLiteral("Trying %1 bit/s").arg(QString::fromLatin1(LinkRateNames[index])));
    });
    auto previous = comm.OnPacket;
    comm.OnPacket = [&comm, &search, previous] {
        if (TDecoderSession::acceptsRoute(comm.GetPacket()))
            search.HandlePacket(comm.GetPacket());
        if (previous)
            previous();
    };
    QTimer ticker;
    ticker.setInterval(TComm::TickMs);
    QObject::connect(&ticker, &QTimer::timeout, &search, &TRateSearch::tick);
    search.start(std::uint8_t(ADDRESS_BASE + m_options.Radio), m_options.BaudIndex);
    ticker.start();
    waitFor([&] { return !search.isRunning() || !openError.isEmpty(); }, m_options.TimeoutSeconds * SecondMs);
    ticker.stop();
    comm.OnPacket = previous;
    if (!openError.isEmpty())
        return fail(Cli::ExitPort, QStringLiteral("cannot open %1: %2").arg(m_options.Port, openError));
    if (!search.found())
        return fail(
            Cli::ExitFailed,
            QStringLiteral("no decoder answered on %1 as radio %2").arg(m_options.Port).arg(m_options.Radio));
    progress(QStringLiteral("Connected at %1 baud").arg(search.rate()));
    return Cli::ExitDone;
}

int TCliRunner::run()
{
    if (m_options.Command == TCliCommand::Ports)
        return listPorts();

    // A bad file is refused before the port is opened.
    std::optional<TDecoderSetup> file;
    if (m_options.Command == TCliCommand::Restore || m_options.Command == TCliCommand::Diff) {
        const TSetupReadResult read = LoadSetupFile(m_options.File, Interrupted);
        if (read.Interrupted)
            return fail(Cli::ExitFailed, read.Error);
        if (!read.Setup)
            return fail(Cli::ExitUsage, read.Error);
        file = read.Setup;
    }

    std::unique_ptr<TComm> comm = TComm::createDefault();
    TDecoderSession session(*comm);
    session.setAddress(std::uint8_t(ADDRESS_BASE + m_options.Radio));
    std::function<void(const TNetPacket&)> watcher;
    comm->OnPacket = [&] {
        const TNetPacket packet = comm->GetPacket();
        if (!TDecoderSession::acceptsRoute(packet))
            return;
        session.HandlePacket(packet);
        if (watcher)
            watcher(packet);
    };
    if (const int code = connect(*comm); code != Cli::ExitDone)
        return code;
    QObject::connect(&session, &TDecoderSession::progress, [this, &session](int, int, const QString& next) {
        if (!next.isEmpty() && session.result().Steps.first().Kind >= TStepKind::WriteRadio)
            progress(QStringLiteral("Writing the ") + next);
    });
    waitFor([&] { return !session.firmware().isEmpty(); }, FirmwareWaitMs);

    // Runs the session to its end; Ctrl+C stops a write between two steps.
    auto runSession = [&](bool started) {
        if (!started)
            return false;
        while (session.isBusy()) {
            if (Interrupted && Interrupted())
                session.cancel();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, TComm::TickMs);
        }
        return true;
    };
    auto readAll = [&](std::optional<TDecoderSetup>& setup) {
        progress(QStringLiteral("Reading the decoder"));
        runSession(session.startRead());
        if (!session.result().Ok) {
            const TSessionStep* failed = session.result().failedStep();
            fail(Cli::ExitFailed, QStringLiteral("the decoder did not send its %1")
                                      .arg(failed ? failed->name() : QStringLiteral("setup")));
            return false;
        }
        setup = session.result().Setup;
        return true;
    };
    // Writes and reads back; true when the decoder holds what was written.
    auto writeAndVerify = [&](const TDecoderSetup& wanted, const QString& what) {
        runSession(session.startWrite(wanted));
        const TSessionResult written = session.result();
        if (!written.Ok) {
            QString text =
                QStringLiteral("%1 %2; written: %3; not written: %4")
                    .arg(what, written.Cancelled ? QStringLiteral("interrupted") : QStringLiteral("stopped"),
                         written.writtenParts(), written.unwrittenParts());
            if (const TSessionStep* failed = written.failedStep())
                text += QStringLiteral(" (no answer to the %1)").arg(failed->name());
            fail(Cli::ExitFailed, text);
            return false;
        }
        std::optional<TDecoderSetup> after;
        if (!readAll(after))
            return false;
        const QList<TSetupDifference> left = CompareSetups(*after, wanted);
        if (!left.isEmpty()) {
            m_err << differenceLines(left);
            fail(Cli::ExitFailed,
                 QStringLiteral("%1 not verified: the decoder holds other values").arg(what));
            return false;
        }
        return true;
    };

    switch (m_options.Command) {
    case TCliCommand::Probe:
        m_out << "rate " << comm->baudRate() << '\n'
              << "firmware "
              << (session.firmware().isEmpty() ? QStringLiteral("unknown") : session.firmware()) << '\n';
        return Cli::ExitDone;
    case TCliCommand::Show: {
        std::optional<TDecoderSetup> setup;
        if (!readAll(setup))
            return Cli::ExitFailed;
        m_out << (m_options.Json ? QString::fromUtf8(WriteSetup(*setup, QDateTime::currentDateTimeUtc()))
                                 : showTable(*setup));
        return Cli::ExitDone;
    }
    case TCliCommand::Backup: {
        std::optional<TDecoderSetup> setup;
        if (!readAll(setup))
            return Cli::ExitFailed;
        const QString error = SaveSetupFile(m_options.File, *setup);
        if (!error.isEmpty())
            return fail(Cli::ExitFailed, error);
        m_out << "Setup saved to " << m_options.File << '\n';
        return Cli::ExitDone;
    }
    case TCliCommand::Diff: {
        std::optional<TDecoderSetup> setup;
        if (!readAll(setup))
            return Cli::ExitFailed;
        const QList<TSetupDifference> differences = CompareSetups(*setup, *file);
        m_out << differenceLines(differences);
        return differences.isEmpty() ? Cli::ExitDone : Cli::ExitFailed;
    }
    case TCliCommand::Restore: {
        std::optional<TDecoderSetup> before;
        if (!readAll(before))
            return Cli::ExitFailed;
        const QList<TSetupDifference> changes = CompareSetups(*before, *file);
        const QString parts = DescribeParts(*file);
        const QString name = QFileInfo(m_options.File).fileName();
        m_err << differenceLines(changes);
        if (!m_options.Yes &&
            !(Ask && Ask(QStringLiteral("Write %1 from %2 to the decoder (%3 settings change)?")
                             .arg(parts, name)
                             .arg(changes.size()))))
            return fail(Cli::ExitFailed, QStringLiteral("nothing restored"));
        if (!writeAndVerify(*file, QStringLiteral("restore from %1").arg(name)))
            return Cli::ExitFailed;
        m_out << QStringLiteral("Restored from %1: %2; verified\n").arg(name, parts);
        return Cli::ExitDone;
    }
    case TCliCommand::Set: {
        std::optional<TDecoderSetup> current;
        if (!readAll(current))
            return Cli::ExitFailed;
        TDecoderSetup wanted;
        QString what;
        const QString band = m_options.Band ? QString::fromLatin1(BandNames[m_options.Band - 1]) : QString();
        switch (m_options.SetWhat) {
        case TCliOptions::TSetWhat::Antenna:
            wanted.Antennas = current->Antennas;
            (*wanted.Antennas)[m_options.Band - 1] = m_options.Value;
            what = QStringLiteral("antenna %1 set to %2").arg(band).arg(m_options.Value);
            break;
        case TCliOptions::TSetWhat::Limit:
            wanted.LimitsKHz[m_options.Band - 1] = m_options.Value;
            what = QStringLiteral("limit %1 set to %2 kHz").arg(band).arg(m_options.Value);
            break;
        case TCliOptions::TSetWhat::Radio: {
            TRadioSetup radio = *current->Radio;
            const QString error = ApplyRadioChanges(radio, m_options.RadioChanges);
            if (!error.isEmpty())
                return fail(Cli::ExitUsage, error);
            wanted.Radio = radio;
            what = QStringLiteral("radio setup written");
            break;
        }
        case TCliOptions::TSetWhat::None:
            break;
        }
        if (!writeAndVerify(wanted, what))
            return Cli::ExitFailed;
        m_out << what[0].toUpper() << what.mid(1) << "; verified\n";
        return Cli::ExitDone;
    }
    case TCliCommand::Reset: {
        const struct
        {
            std::uint8_t Code;
            const char* Question;
            const char* Done;
        } groups[] = {{DEFAULTS_RADIO, Texts::AskRadioDefaults, Texts::RadioDefaultsDone},
                      {DEFAULTS_ANTENNAS, Texts::AskAntennaDefaults, Texts::AntennaDefaultsDone},
                      {DEFAULTS_LIMITS, Texts::AskLimitDefaults, Texts::LimitDefaultsDone}};
        const auto& group = groups[int(m_options.ResetGroup)];
        if (!m_options.Yes && !(Ask && Ask(QString::fromLatin1(group.Question))))
            return fail(Cli::ExitFailed, QStringLiteral("nothing reset"));
        comm->PumpEvents = [] {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, TComm::TickMs);
        };
        if (!comm->SendPacket(session.address(), CMD_DEFAULTS, Payload::defaults(group.Code),
                              RPL_DEFAULTS_DONE))
            return fail(Cli::ExitFailed, QStringLiteral("the decoder did not confirm the reset"));
        m_out << group.Done << '\n';
        return Cli::ExitDone;
    }
    case TCliCommand::Watch: {
        QString lastBand;
        int lastKHz = -1;
        QDeadlineTimer lastAnswer(m_options.TimeoutSeconds * SecondMs);
        watcher = [&](const TNetPacket& packet) {
            if (packet.Command == RPL_PING)
                lastAnswer.setRemainingTime(m_options.TimeoutSeconds * SecondMs);
            if (packet.Command != RPL_BAND_DATA || packet.Payload.size() < BAND_DATA_MIN_SIZE)
                return;
            lastAnswer.setRemainingTime(m_options.TimeoutSeconds * SecondMs);
            const int bandNumber = static_cast<std::uint8_t>(packet.Payload.at(BAND_DATA_BAND));
            const QString bandName = isValidBand(bandNumber) ? QString::fromLatin1(BandNames[bandNumber - 1])
                                                             : QString::fromLatin1(Texts::NoBandData);
            const int kHz = static_cast<std::uint8_t>(packet.Payload.at(BAND_DATA_FREQ_HIGH)) * 256 +
                            static_cast<std::uint8_t>(packet.Payload.at(BAND_DATA_FREQ_LOW));
            if (bandName == lastBand && kHz == lastKHz)
                return;
            lastBand = bandName;
            lastKHz = kHz;
            m_out << QDateTime::currentDateTime().toString(Qt::ISODate) << ' ' << bandName << ' '
                  << (kHz > 0 ? QString::number(kHz) + QStringLiteral(" kHz")
                              : QString::fromLatin1(Texts::NoFrequency))
                  << Qt::endl;
        };
        // Pings keep the decoder talking and tell a lost decoder from a quiet radio.
        QTimer keepAlive;
        keepAlive.setInterval((KEEPALIVE_POLL_TICKS + 1) * TComm::TickMs);
        QObject::connect(&keepAlive, &QTimer::timeout, [&] {
            comm->SendPacket(session.address(), CMD_PING, QByteArray(1, char(PING_BYTE)));
        });
        keepAlive.start();
        waitFor([&] { return lastAnswer.hasExpired(); }, std::numeric_limits<int>::max());
        if (Interrupted && Interrupted())
            return Cli::ExitDone;
        return fail(Cli::ExitFailed, QStringLiteral("the decoder stopped answering"));
    }
    case TCliCommand::Ports:
        break;
    }
    return Cli::ExitDone;
}
