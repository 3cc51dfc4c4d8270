#include "decoder/DecoderSession.h"

#include "decoder/Replies.h"
#include "link/DeviceLink.h"

#include <QCoreApplication>

#include <functional>

using namespace Catalogue;

namespace {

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
        return QCoreApplication::translate("TDecoderSession", "radio setup");
    case TStepKind::ReadAntennas:
    case TStepKind::WriteAntennas:
        return QCoreApplication::translate("TDecoderSession", "antennas");
    case TStepKind::ReadLimits:
        return QCoreApplication::translate("TDecoderSession", "band limits");
    case TStepKind::WriteLimit:
        return QCoreApplication::translate("TDecoderSession", "limit %1")
            .arg(QString::fromLatin1(BandNames[Band - 1]));
    case TStepKind::Reset:
        return QCoreApplication::translate("TDecoderSession", "reset");
    }
    return {};
}

QString TSessionResult::writtenParts() const
{
    return describeSteps(Steps, [](TStepOutcome outcome) { return outcome == TStepOutcome::Done; });
}

QString TSessionResult::writeReport() const
{
    QString text = QCoreApplication::translate("TDecoderSession", "written: ") + writtenParts();
    if (const TSessionStep* failed = failedStep())
        text += QCoreApplication::translate("TDecoderSession", "; sent, not confirmed: ") + failed->name();
    const QString unsent = describeSteps(Steps, [](TStepOutcome outcome) {
        return outcome == TStepOutcome::Cancelled || outcome == TStepOutcome::NotTried;
    });
    if (unsent != DescribeParts({}))
        text += QCoreApplication::translate("TDecoderSession", "; not written: ") + unsent;
    return text;
}

QString TSessionResult::readFailure() const
{
    if (Cancelled)
        return QCoreApplication::translate("TDecoderSession", "cancelled");
    if (const TSessionStep* failed = failedStep())
        return QCoreApplication::translate("TDecoderSession", "the decoder did not send its %1")
            .arg(failed->name());
    return QCoreApplication::translate("TDecoderSession", "the read stopped");
}

const TSessionStep* TSessionResult::failedStep() const
{
    for (const TSessionStep& step : Steps) {
        if (step.Outcome == TStepOutcome::NoAnswer)
            return &step;
    }
    return nullptr;
}

TDecoderSession::TDecoderSession(TComm& comm, TReplies& replies, QObject* parent)
    : QObject(parent), m_comm(comm)
{
    connectReplies(replies);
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

bool TDecoderSession::startReset(std::uint8_t group)
{
    TSessionStep step{TStepKind::Reset};
    step.Defaults = group;
    return start({step}, {});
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

void TDecoderSession::abandon()
{
    if (!m_busy)
        return;
    current().Outcome = TStepOutcome::NoAnswer;
    for (int i = m_index + 1; i < int(m_result.Steps.size()); ++i)
        m_result.Steps[i].Outcome = TStepOutcome::Cancelled;
    m_result.Cancelled = true;
    finish(false);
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
    case TStepKind::Reset:
        command = CMD_DEFAULTS;
        payload = Payload::defaults(step.Defaults);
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

void TDecoderSession::connectReplies(TReplies& replies)
{
    connect(&replies, &TReplies::firmwareReceived, this,
            [this](const QString& version) { m_firmware = version; });
    // A record that fails the acceptance checks counts as no answer.
    connect(&replies, &TReplies::radioReceived, this, [this](const std::optional<TRadioSetup>& radio) {
        if (radio && expecting(TStepKind::ReadRadio)) {
            m_result.Setup.Radio = *radio;
            stepDone();
        }
    });
    connect(&replies, &TReplies::antennasReceived, this, [this](const std::optional<TAntennas>& antennas) {
        if (antennas && expecting(TStepKind::ReadAntennas)) {
            m_result.Setup.Antennas = *antennas;
            stepDone();
        }
    });
    connect(&replies, &TReplies::limitReceived, this, [this](const TBandLimit& limit) {
        if (!expecting(TStepKind::ReadLimits))
            return;
        m_result.Setup.LimitsKHz[limit.Band - 1] = limit.KHz;
        m_waitTicks = AnswerTimeoutTicks;
        if (m_result.Setup.limitCount() == BAND_COUNT)
            stepDone();
    });
    connect(&replies, &TReplies::radioWritten, this, [this] {
        if (!expecting(TStepKind::WriteRadio)) {
            emit otherRadioWriteConfirmed();
            return;
        }
        m_result.Setup.Radio = m_toWrite.Radio;
        // The decoder answers at its new address from now on, as the window's confirmed write does.
        m_address = RadioAddress(m_toWrite.Radio->Number);
        emit addressChanged(m_address);
        stepDone();
    });
    connect(&replies, &TReplies::antennasWritten, this, [this] {
        if (!expecting(TStepKind::WriteAntennas))
            return;
        m_result.Setup.Antennas = m_toWrite.Antennas;
        stepDone();
    });
    connect(&replies, &TReplies::limitWritten, this, [this] {
        if (!expecting(TStepKind::WriteLimit))
            return;
        const int band = current().Band;
        m_result.Setup.LimitsKHz[band - 1] = m_toWrite.LimitsKHz[band - 1];
        stepDone();
    });
    connect(&replies, &TReplies::defaultsDone, this, [this](int what) {
        if (expecting(TStepKind::Reset) && what == current().Defaults)
            stepDone();
    });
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
