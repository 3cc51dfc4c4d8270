/*
 * Drives one read, write or reset of the decoder as a list of steps, with one command on the wire
 * at a time. start() sends the first step, and each confirmed reply from TReplies reaches
 * stepDone(), which marks that step Done and sends the next. The timer's tick() counts down
 * AnswerTimeoutTicks and then resends the step or fails it. A read value is taken at once when it
 * matches the expected setup; otherwise, unless m_readCheck is Once, it must arrive twice alike.
 * finish() records the outcome and emits finished, and TSessionResult turns the step outcomes into
 * the texts shown to the user.
 */
#include "decoder/DecoderSession.h"

#include "decoder/Replies.h"
#include "link/DeviceLink.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <functional>

using namespace Catalogue;

namespace {

// The write steps of one outcome as setup parts ("antennas, 2 band limits"), or "nothing".
QString describeSteps(const QList<TSessionStep>& steps, const std::function<bool(TStepOutcome)>& matches)
{
    // A blank setup used only as a set of flags: each matching write step fills its part with a
    // placeholder so that DescribeParts names it, and the values themselves never matter.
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
            // A zero still makes the optional engaged, so the band counts as present; Band is
            // 1-based.
            parts.LimitsKHz[step.Band - 1] = 0;
            break;
        default:
            break;
        }
    }
    return DescribeParts(parts);
}

// The limits a read did not take: "band limits" when none, else "limit 40M" or "limits 40M, 20M".
QString limitsNotTaken(const TDecoderSetup& setup)
{
    QStringList bands;
    // A band whose limit is still empty is one the read did not take.
    for (int i = 0; i < BAND_COUNT; ++i) {
        if (!setup.LimitsKHz[i])
            bands << QString::fromLatin1(BandNames[i]);
    }
    // With every band empty the text is "band limits"; with only one missing, for example 40M, it
    // is "limit 40M".
    if (bands.size() == BAND_COUNT)
        return QCoreApplication::translate("TDecoderSession", "band limits");
    if (bands.size() == 1)
        return QCoreApplication::translate("TDecoderSession", "limit %1").arg(bands.first());
    return QCoreApplication::translate("TDecoderSession", "limits %1").arg(bands.join(QStringLiteral(", ")));
}

bool isRead(TStepKind kind)
{
    return kind == TStepKind::ReadRadio || kind == TStepKind::ReadAntennas || kind == TStepKind::ReadLimits;
}

} // namespace

// Limit steps carry a 1-based band, hence Band - 1 into BandNames.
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
    // Reached only for a value outside the listed kinds.
    return {};
}

QString TSessionResult::writtenParts() const
{
    return describeSteps(Steps, [](TStepOutcome outcome) { return outcome == TStepOutcome::Done; });
}

QString TSessionResult::writeReport() const
{
    // The report lists the confirmed parts, then the one step sent without confirmation, then the
    // parts cancelled or never tried.
    QString text = QCoreApplication::translate("TDecoderSession", "written: ") + writtenParts();
    if (const TSessionStep* failed = failedStep())
        text += QCoreApplication::translate("TDecoderSession", "; sent, not confirmed: ") + failed->name();
    const QString unsent = describeSteps(Steps, [](TStepOutcome outcome) {
        return outcome == TStepOutcome::Cancelled || outcome == TStepOutcome::NotTried;
    });
    // An empty setup gives the "nothing" text, so this clause is left out when no step stayed
    // unsent.
    if (unsent != DescribeParts({}))
        text += QCoreApplication::translate("TDecoderSession", "; not written: ") + unsent;
    return text;
}

QString TSessionResult::readFailure() const
{
    // Cancellation is checked first because abandon() also marks the current step NoAnswer, yet
    // the read must still say it was cancelled.
    if (Cancelled)
        return QCoreApplication::translate("TDecoderSession", "cancelled");
    const TSessionStep* failed = failedStep();
    if (!failed)
        return QCoreApplication::translate("TDecoderSession", "the read stopped");
    // For the limits step, the text names only the bands still missing from Setup rather than all
    // band limits.
    const QString what = failed->Kind == TStepKind::ReadLimits ? limitsNotTaken(Setup) : failed->name();
    if (failed->Damaged)
        return QCoreApplication::translate("TDecoderSession", "the decoder's %1 could not be read cleanly")
            .arg(what);
    return QCoreApplication::translate("TDecoderSession", "the decoder did not send its %1").arg(what);
}

const TSessionStep* TSessionResult::failedStep() const
{
    // Returns the first NoAnswer step; failStep() and abandon() mark the later steps NotTried or
    // Cancelled instead.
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
    // Each tick is one TComm::TickMs; the timer runs only while a job is busy and the timer is
    // enabled.
    m_timer.setInterval(TComm::TickMs);
    connect(&m_timer, &QTimer::timeout, this, &TDecoderSession::tick);
}

// Turning the timer off stops all timeouts and resends; turning it back on during a job resumes
// the countdown.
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
    return startReading(std::nullopt);
}

bool TDecoderSession::startReadExpecting(const TDecoderSetup& expected)
{
    return startReading(expected);
}

bool TDecoderSession::startReading(const std::optional<TDecoderSetup>& expected)
{
    // Refused while a job runs, so that job's seen lists are not cleared under it.
    if (m_busy)
        return false;
    // Setting an expected setup makes take() accept any matching value on its first arrival.
    m_expected = expected;
    m_radioSeen.clear();
    m_antennasSeen.clear();
    for (QList<int>& seen : m_limitsSeen)
        seen.clear();
    QList<TSessionStep> steps;
    for (TStepKind kind : {TStepKind::ReadRadio, TStepKind::ReadAntennas, TStepKind::ReadLimits})
        steps.append(TSessionStep{kind});
    // Reads write nothing, so the setup to write is empty.
    return start(steps, {});
}

bool TDecoderSession::startWrite(const TDecoderSetup& setup)
{
    QList<TSessionStep> steps;
    // Only the parts present become steps, in the order radio, antennas, then bands 1 to
    // BAND_COUNT; an empty setup gives no steps, and start() then returns false.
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
    // Neither refusal emits anything, so the caller must check the return value.
    if (m_busy || steps.isEmpty())
        return false;
    m_busy = true;
    m_cancelRequested = false;
    m_index = 0;
    m_toWrite = toWrite;
    m_result = TSessionResult();
    // The steps are copied into the result so that each step's Outcome, Tries and Damaged are
    // recorded there.
    m_result.Steps = steps;
    if (m_timerEnabled)
        m_timer.start();
    // Only the first step is sent here; every later one is sent from stepDone().
    sendStep();
    return true;
}

void TDecoderSession::cancel()
{
    // Honoured only in stepDone() between steps: the step under way still completes or fails.
    if (m_busy)
        m_cancelRequested = true;
}

// Ends the job at once: the current step counts as NoAnswer, the rest as Cancelled, and the result
// as cancelled.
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
    // Tries counts sends; tick() compares it with MaxTries for writes, and askAgain() with
    // MaxReads for reads.
    ++step.Tries;
    // Each send restarts the countdown and forgets what was heard on the previous try.
    m_waitTicks = AnswerTimeoutTicks;
    m_heard = false;
    m_limitsThisTry.fill(false);
    m_limitFramesThisTry = 0;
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
    // m_address changes after a confirmed radio write, so later steps go to the new address.
    m_comm.SendPacket(m_address, command, payload);
}

void TDecoderSession::tick()
{
    // Decrements once per tick and acts only when the count reaches zero.
    if (!m_busy || --m_waitTicks > 0)
        return;
    TSessionStep& step = current();
    // A write that stays unconfirmed is resent until MaxTries sends have gone out, then it fails.
    if (!isRead(step.Kind)) {
        if (step.Tries < MaxTries)
            sendStep();
        else
            failStep();
        return;
    }
    // A decoder that stays silent is given up as soon as before; one that answers, but not cleanly,
    // is asked more often.
    if (!m_heard && ++step.Silent >= MaxTries)
        failStep();
    else
        askAgain();
}

// Shared by timeouts and by damaged or disagreeing replies, so a read gets at most MaxReads sends
// in all.
void TDecoderSession::askAgain()
{
    if (current().Tries >= MaxReads)
        failStep();
    else
        sendStep();
}

// The failed step is the only NoAnswer step; the ones after it were never sent.
void TDecoderSession::failStep()
{
    current().Outcome = TStepOutcome::NoAnswer;
    for (int i = m_index + 1; i < m_result.Steps.size(); ++i)
        m_result.Steps[i].Outcome = TStepOutcome::NotTried;
    finish(false);
}

// Example with Twice checking and nothing expected: a first 7 is kept and asked again; a second 7
// is found in seen and taken; a second 8 instead makes seen [7, 8] and disagrees.
template <typename T>
TDecoderSession::TReading TDecoderSession::take(const T& value, const std::optional<T>& expected,
                                                QList<T>& seen) const
{
    // Also true when a setup is expected but lacks this part, so that part is taken on first
    // sight.
    const bool asExpected = m_expected && (!expected || value == *expected);
    if (m_readCheck == TReadCheck::Once || asExpected || seen.contains(value))
        return TReading::Taken;
    seen.append(value);
    return seen.size() == 1 ? TReading::Kept : TReading::Disagrees;
}

// Marks the band as heard on this try even when its value was taken earlier; a later frame never
// replaces a taken limit.
void TDecoderSession::takeLimit(const TBandLimit& limit)
{
    const int i = limit.Band - 1;
    m_limitsThisTry[i] = true;
    std::optional<int>& taken = m_result.Setup.LimitsKHz[i];
    if (taken)
        return;
    const std::optional<int> expected = m_expected ? m_expected->LimitsKHz[i] : std::nullopt;
    const TReading reading = take(limit.KHz, expected, m_limitsSeen[i]);
    if (reading == TReading::Taken)
        taken = limit.KHz;
    else if (reading == TReading::Disagrees)
        current().Damaged = true;
}

// Each handler acts only when expecting() accepts its step kind; the others ignore the reply,
// except radioWritten.
void TDecoderSession::connectReplies(TReplies& replies)
{
    // The version goes into a saved file, so it too is taken only from an exact line.
    connect(&replies, &TReplies::exactFirmwareReceived, this,
            [this](const QString& version) { m_firmware = version; });
    // A damaged reply counts as no answer, and is asked for again at once.
    connect(&replies, &TReplies::exactRadioReceived, this, [this](const std::optional<TRadioSetup>& radio) {
        if (!expecting(TStepKind::ReadRadio))
            return;
        // Set even for a damaged reply, so tick() does not count this try as silent.
        m_heard = true;
        const TReading reading =
            radio ? take(*radio, m_expected ? m_expected->Radio : std::nullopt, m_radioSeen)
                  : TReading::Disagrees;
        if (reading == TReading::Taken) {
            m_result.Setup.Radio = *radio;
            stepDone();
            return;
        }
        // A first sighting (Kept) only asks again; a damaged or disagreeing reply also marks the
        // step Damaged.
        current().Damaged = current().Damaged || reading == TReading::Disagrees;
        askAgain();
    });
    connect(
        &replies, &TReplies::exactAntennasReceived, this, [this](const std::optional<TAntennas>& antennas) {
            if (!expecting(TStepKind::ReadAntennas))
                return;
            m_heard = true;
            const TReading reading =
                antennas ? take(*antennas, m_expected ? m_expected->Antennas : std::nullopt, m_antennasSeen)
                         : TReading::Disagrees;
            if (reading == TReading::Taken) {
                m_result.Setup.Antennas = *antennas;
                stepDone();
                return;
            }
            current().Damaged = current().Damaged || reading == TReading::Disagrees;
            askAgain();
        });
    // The limits come one band a frame: a damaged one cannot say its band, so the read asks again
    // for all twelve once twelve frames came, or once they stop coming.
    connect(&replies, &TReplies::exactLimitReceived, this, [this](const std::optional<TBandLimit>& limit) {
        if (!expecting(TStepKind::ReadLimits))
            return;
        m_heard = true;
        // Every limit frame restarts the timeout, so the read keeps waiting while frames keep
        // coming.
        m_waitTicks = AnswerTimeoutTicks;
        ++m_limitFramesThisTry;
        if (limit)
            takeLimit(*limit);
        else
            current().Damaged = true;
        // True once each band arrived on this try, whether or not its value was taken.
        const bool allHeard =
            std::all_of(m_limitsThisTry.begin(), m_limitsThisTry.end(), [](bool heard) { return heard; });
        // With 11 clean frames and 1 damaged frame, twelve frames have come but one band is
        // missing, so the read asks again for all of them.
        if (m_result.Setup.limitCount() == BAND_COUNT)
            stepDone();
        else if (allHeard || m_limitFramesThisTry >= BAND_COUNT)
            askAgain();
    });
    connect(&replies, &TReplies::radioWritten, this, [this] {
        // A radio confirmation outside a radio write step is passed on through
        // otherRadioWriteConfirmed.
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
        // The band comes from the current step, because the confirmation itself does not carry
        // one.
        const int band = current().Band;
        m_result.Setup.LimitsKHz[band - 1] = m_toWrite.LimitsKHz[band - 1];
        stepDone();
    });
    connect(&replies, &TReplies::defaultsDone, this, [this](int what) {
        // Completes only when the confirmed group matches the one sent in the step.
        if (expecting(TStepKind::Reset) && what == current().Defaults)
            stepDone();
    });
}

void TDecoderSession::stepDone()
{
    // Marked Done before the index moves, so the outcome lands on the confirmed step.
    current().Outcome = TStepOutcome::Done;
    ++m_index;
    const int total = int(m_result.Steps.size());
    if (m_index >= total) {
        emit progress(m_index, total, QString());
        finish(true);
        return;
    }
    // A cancel is honoured only here, after one step is confirmed and before the next is sent.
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
    // The result carries the firmware from the last exact firmware reply.
    m_result.Ok = ok;
    m_result.Setup.Firmware = m_firmware;
    // Busy is cleared before finished is emitted, so a handler can start the next job at once.
    m_busy = false;
    m_timer.stop();
    emit finished();
}
