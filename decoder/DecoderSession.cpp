#include "decoder/DecoderSession.h"

#include "link/DeviceLink.h"

#include <functional>

using namespace Catalogue;

namespace {

// Text from the line is untrusted: keep printable characters only.
QString printableText(const QByteArray& bytes)
{
    QString text;
    for (char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if ((code >= 0x20 && code < 0x7F) || code >= 0xA0)
            text.append(QChar(code));
    }
    return text;
}

// The write steps of one outcome as setup parts ("antennas, 2 band limits"), or "nothing".
QString describeSteps(const QList<TSessionStep>& steps, const std::function<bool(TStepOutcome)>& matches)
{
    TDecoderSetup parts;
    for (const TSessionStep& step : steps) {
        if (!matches(step.Outcome))
            continue;
        switch (step.Kind) {
        case TStepKind::WriteRadio:
            parts.Radio = TRadioSetup();
            break;
        case TStepKind::WriteAntennas:
            parts.Antennas = TAntennas();
            break;
        case TStepKind::WriteLimit:
            parts.LimitsKHz[step.Band - 1] = 0;
            break;
        default:
            break;
        }
    }
    return DescribeParts(parts);
}

} // namespace

QString TSessionStep::name() const
{
    switch (Kind) {
    case TStepKind::ReadRadio:
    case TStepKind::WriteRadio:
        return QStringLiteral("radio setup");
    case TStepKind::ReadAntennas:
    case TStepKind::WriteAntennas:
        return QStringLiteral("antennas");
    case TStepKind::ReadLimits:
        return QStringLiteral("band limits");
    case TStepKind::WriteLimit:
        return QStringLiteral("limit ") + QString::fromLatin1(BandNames[Band - 1]);
    }
    return {};
}

QString TSessionResult::writtenParts() const
{
    return describeSteps(Steps, [](TStepOutcome outcome) { return outcome == TStepOutcome::Done; });
}

QString TSessionResult::writeReport() const
{
    QString text = QStringLiteral("written: ") + writtenParts();
    if (const TSessionStep* failed = failedStep())
        text += QStringLiteral("; sent, not confirmed: ") + failed->name();
    const QString unsent = describeSteps(Steps, [](TStepOutcome outcome) {
        return outcome == TStepOutcome::Cancelled || outcome == TStepOutcome::NotTried;
    });
    if (unsent != DescribeParts({}))
        text += QStringLiteral("; not written: ") + unsent;
    return text;
}

QString TSessionResult::readFailure() const
{
    if (Cancelled)
        return QStringLiteral("cancelled");
    if (const TSessionStep* failed = failedStep())
        return QStringLiteral("the decoder did not send its %1").arg(failed->name());
    return QStringLiteral("the read stopped");
}

const TSessionStep* TSessionResult::failedStep() const
{
    for (const TSessionStep& step : Steps) {
        if (step.Outcome == TStepOutcome::NoAnswer)
            return &step;
    }
    return nullptr;
}

TDecoderSession::TDecoderSession(TComm& comm, QObject* parent) : QObject(parent), m_comm(comm)
{
    m_timer.setInterval(TComm::TickMs);
    connect(&m_timer, &QTimer::timeout, this, &TDecoderSession::tick);
}

void TDecoderSession::setTimerEnabled(bool on)
{
    m_timerEnabled = on;
    if (!on)
        m_timer.stop();
    else if (m_busy)
        m_timer.start();
}

bool TDecoderSession::acceptsRoute(const TNetPacket& packet)
{
    return (packet.Route2 & ROUTE_MASK) == ROUTE_MASK;
}

bool TDecoderSession::startRead()
{
    QList<TSessionStep> steps;
    for (TStepKind kind : {TStepKind::ReadRadio, TStepKind::ReadAntennas, TStepKind::ReadLimits})
        steps.append(TSessionStep{kind});
    return start(steps, {});
}

bool TDecoderSession::startWrite(const TDecoderSetup& setup)
{
    QList<TSessionStep> steps;
    if (setup.Radio)
        steps.append(TSessionStep{TStepKind::WriteRadio});
    if (setup.Antennas)
        steps.append(TSessionStep{TStepKind::WriteAntennas});
    for (int band = 1; band <= BAND_COUNT; ++band) {
        if (setup.LimitsKHz[band - 1])
            steps.append(TSessionStep{TStepKind::WriteLimit, band});
    }
    return start(steps, setup);
}

bool TDecoderSession::start(QList<TSessionStep> steps, const TDecoderSetup& toWrite)
{
    if (m_busy || steps.isEmpty())
        return false;
    m_busy = true;
    m_cancelRequested = false;
    m_index = 0;
    m_toWrite = toWrite;
    m_result = TSessionResult();
    m_result.Steps = steps;
    if (m_timerEnabled)
        m_timer.start();
    sendStep();
    return true;
}

void TDecoderSession::cancel()
{
    if (m_busy)
        m_cancelRequested = true;
}

void TDecoderSession::sendStep()
{
    TSessionStep& step = current();
    ++step.Tries;
    m_waitTicks = AnswerTimeoutTicks;
    std::uint8_t command = 0;
    QByteArray payload;
    switch (step.Kind) {
    case TStepKind::ReadRadio:
        command = CMD_READ_RADIO;
        break;
    case TStepKind::ReadAntennas:
        command = CMD_READ_ANTENNAS;
        break;
    case TStepKind::ReadLimits:
        command = CMD_READ_LIMITS;
        payload = QByteArray(1, char(READ_LIMITS_BYTE));
        // A second try asks for all twelve again; what arrived before still counts.
        break;
    case TStepKind::WriteRadio:
        command = CMD_WRITE_RADIO;
        payload = Payload::radioRecord(*m_toWrite.Radio);
        break;
    case TStepKind::WriteAntennas:
        command = CMD_WRITE_ANTENNAS;
        payload = Payload::antennas(*m_toWrite.Antennas);
        break;
    case TStepKind::WriteLimit:
        command = CMD_WRITE_LIMIT;
        payload = Payload::limit(step.Band, *m_toWrite.LimitsKHz[step.Band - 1]);
        break;
    }
    m_comm.SendPacket(m_address, command, payload);
}

void TDecoderSession::tick()
{
    if (!m_busy || --m_waitTicks > 0)
        return;
    if (current().Tries < MaxTries) {
        sendStep();
        return;
    }
    current().Outcome = TStepOutcome::NoAnswer;
    for (int i = m_index + 1; i < m_result.Steps.size(); ++i)
        m_result.Steps[i].Outcome = TStepOutcome::NotTried;
    finish(false);
}

void TDecoderSession::HandlePacket(const TNetPacket& packet)
{
    if (packet.Command == RPL_FIRMWARE)
        m_firmware = printableText(packet.Payload);
    if (!m_busy)
        return;
    TSessionStep& step = current();
    TDecoderSetup& got = m_result.Setup;
    switch (step.Kind) {
    case TStepKind::ReadRadio:
        if (packet.Command == RPL_RADIO) {
            // A record that fails the acceptance checks counts as no answer.
            if (const auto radio = Payload::readRadioRecord(packet.Payload)) {
                got.Radio = *radio;
                stepDone();
            }
        }
        break;
    case TStepKind::ReadAntennas:
        if (packet.Command == RPL_ANTENNAS) {
            if (const auto antennas = Payload::readAntennas(packet.Payload)) {
                got.Antennas = *antennas;
                stepDone();
            }
        }
        break;
    case TStepKind::ReadLimits:
        if (packet.Command == RPL_LIMIT) {
            if (const auto limit = Payload::readLimit(packet.Payload)) {
                got.LimitsKHz[limit->Band - 1] = limit->KHz;
                m_waitTicks = AnswerTimeoutTicks;
                if (got.limitCount() == BAND_COUNT)
                    stepDone();
            }
        }
        break;
    case TStepKind::WriteRadio:
        if (packet.Command == RPL_RADIO_WRITTEN) {
            got.Radio = m_toWrite.Radio;
            // The decoder answers at its new address from now on, as the window's confirmed write does.
            m_address = static_cast<std::uint8_t>(ADDRESS_BASE + m_toWrite.Radio->Number);
            emit addressChanged(m_address);
            stepDone();
        }
        break;
    case TStepKind::WriteAntennas:
        if (packet.Command == RPL_ANTENNAS_WRITTEN) {
            got.Antennas = m_toWrite.Antennas;
            stepDone();
        }
        break;
    case TStepKind::WriteLimit:
        if (packet.Command == RPL_LIMIT_WRITTEN) {
            got.LimitsKHz[step.Band - 1] = m_toWrite.LimitsKHz[step.Band - 1];
            stepDone();
        }
        break;
    }
}

void TDecoderSession::stepDone()
{
    current().Outcome = TStepOutcome::Done;
    ++m_index;
    const int total = int(m_result.Steps.size());
    if (m_index >= total) {
        emit progress(m_index, total, QString());
        finish(true);
        return;
    }
    if (m_cancelRequested) {
        for (int i = m_index; i < total; ++i)
            m_result.Steps[i].Outcome = TStepOutcome::Cancelled;
        m_result.Cancelled = true;
        emit progress(m_index, total, QString());
        finish(false);
        return;
    }
    // Sent before anyone hears of the progress, so a handler that runs events meanwhile finds the
    // session waiting for this step's answer.
    sendStep();
    emit progress(m_index, total, current().name());
}

void TDecoderSession::finish(bool ok)
{
    m_result.Ok = ok;
    m_result.Setup.Firmware = m_firmware;
    m_busy = false;
    m_timer.stop();
    emit finished();
}
