#pragma once
// TDecoderSession: reads the decoder's whole setup and writes a whole or partial one over TComm,
// one step at a time. A read step is done when its replies have arrived; a write step when the
// decoder confirms it. A step without an answer is sent again a bounded number of times, then the
// session stops and reports exactly which steps were done.
//
// The session listens to the decoder's replies beside its owner: the window, which keeps applying
// them to its pages, or tolvane-cli. What a read takes is only what arrived in exactly the decoder's
// shape (the line carries no checksum); a reply that is not is taken for no answer and asked for again.

#include "decoder/DecoderSetup.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <optional>

class TComm;
class TReplies;

enum class TStepOutcome
{
    Done,
    NoAnswer,  // sent without an answer: all its tries, or abandoned while it waited
    Cancelled, // not tried: cancelled before it
    NotTried   // not tried: an earlier step failed
};

// How a read takes a record that arrived cleanly. No shape check sees a digit changed into another
// valid digit, so by default a record counts only once two reads of it agree.
enum class TReadCheck
{
    Agreeing,
    Once // for a line known to be clean
};

enum class TStepKind
{
    ReadRadio,
    ReadAntennas,
    ReadLimits,
    WriteRadio,
    WriteAntennas,
    WriteLimit,
    Reset
};

struct TSessionStep
{
    TStepKind Kind = TStepKind::ReadRadio;
    int Band = 0;              // WriteLimit: 1..12
    std::uint8_t Defaults = 0; // Reset: the group's DEFAULTS_ code
    TStepOutcome Outcome = TStepOutcome::NotTried;
    int Tries = 0;
    int Silent = 0;       // a read: tries that heard nothing of the kind asked for
    bool Damaged = false; // a read: a reply came damaged, or two clean reads disagreed

    // "radio setup", "antennas", "limit 40M", "band limits"
    QString name() const;
};

struct TSessionResult
{
    bool Ok = false;
    bool Cancelled = false;
    QList<TSessionStep> Steps;
    // A read: what arrived (sections missing when they did not). A write: what was confirmed.
    TDecoderSetup Setup;

    // "radio setup, antennas, 3 band limits": the write steps that were confirmed, or "nothing".
    QString writtenParts() const;
    // The first step that got no answer, if any.
    const TSessionStep* failedStep() const;
    // A write that did not end: "written: antennas; sent, not confirmed: limit 80M; not written:
    // 10 band limits". A step sent without a confirmation may have been applied, so it is named
    // apart from those never sent.
    QString writeReport() const;
    // Why a read did not end: "the decoder did not send its antennas", "the decoder's limits 40M,
    // 20M could not be read cleanly", "cancelled".
    QString readFailure() const;
};

class TDecoderSession : public QObject
{
    Q_OBJECT
public:
    // A step waits this long for its answer (for a limits read: since the last limit that arrived)
    // before it is sent again.
    static constexpr int AnswerTimeoutTicks = 20;
    static constexpr int MaxTries = 3;
    // A read that hears answers it cannot take yet (damaged, or not agreeing) asks this often in all.
    static constexpr int MaxReads = 8;

    TDecoderSession(TComm& comm, TReplies& replies, QObject* parent = nullptr);

    // Where requests go; a confirmed radio write moves it to the written radio number.
    void setAddress(std::uint8_t address) { m_address = address; }
    std::uint8_t address() const { return m_address; }

    // The session's own 50 ms timer; tests stop it and call tick() themselves.
    void setTimerEnabled(bool on);
    void tick();

    void setReadCheck(TReadCheck check) { m_readCheck = check; }
    // Starts reading the radio setup, the antennas and all twelve limits.
    bool startRead();
    // The same when the values are expected (what was just written, or the file a restore is about
    // to write): a record equal to them is taken from one clean read; another one is read again
    // before it counts, so noise does not turn a good write into a difference. What they do not
    // hold is taken from one clean read.
    bool startReadExpecting(const TDecoderSetup& expected);
    // Starts writing what the setup holds: radio setup, antennas, then each limit in band order.
    bool startWrite(const TDecoderSetup& setup);
    // Starts resetting one group of settings to factory values (a code of DefaultsGroups).
    bool startReset(std::uint8_t group);
    // Stops after the step under way.
    void cancel();
    // Stops now, without waiting for the step under way: that step was sent and may have been
    // applied, so it counts as sent without a confirmation; the steps after it as cancelled.
    void abandon();
    bool isBusy() const { return m_busy; }
    const TSessionResult& result() const { return m_result; }
    // The last firmware version the decoder reported, whenever it did.
    QString firmware() const { return m_firmware; }

signals:
    // A step ended: steps done so far of the total, and the next step's name (empty at the end).
    void progress(int done, int total, const QString& next);
    void finished();
    // A radio write was confirmed and requests now go to this address.
    void addressChanged(std::uint8_t address);
    // The decoder confirmed a radio write that is not the session's (the window's radio page sent
    // it); one of these two signals follows every confirmation, so its owner moves the address once.
    void otherRadioWriteConfirmed();

private:
    void connectReplies(TReplies& replies);
    // True while the step under way is of this kind.
    bool expecting(TStepKind kind) const { return m_busy && m_result.Steps[m_index].Kind == kind; }
    bool start(QList<TSessionStep> steps, const TDecoderSetup& toWrite);
    bool startReading(const std::optional<TDecoderSetup>& expected);
    void sendStep();
    // A read heard something it cannot take yet: asks again now, or fails when it asked enough.
    void askAgain();
    void failStep();
    void stepDone();
    enum class TReading
    {
        Taken,
        Kept,     // the first clean read, for a later one to agree with
        Disagrees // kept too, but an earlier clean read said otherwise
    };
    template <typename T>
    TReading take(const T& value, const std::optional<T>& expected, QList<T>& seen) const;
    void takeLimit(const TBandLimit& limit);
    void finish(bool ok);
    TSessionStep& current() { return m_result.Steps[m_index]; }

    TComm& m_comm;
    QTimer m_timer;
    bool m_timerEnabled = true;
    std::uint8_t m_address = 0;
    bool m_busy = false;
    bool m_cancelRequested = false;
    int m_index = 0;
    int m_waitTicks = 0;
    TDecoderSetup m_toWrite;
    TReadCheck m_readCheck = TReadCheck::Agreeing;
    // Set for a read that expects values.
    std::optional<TDecoderSetup> m_expected;
    bool m_heard = false; // since the last send, a reply of the kind asked for
    // Clean reads not yet taken, per record.
    QList<TRadioSetup> m_radioSeen;
    QList<TAntennas> m_antennasSeen;
    std::array<QList<int>, Catalogue::BAND_COUNT> m_limitsSeen;
    // Bands heard cleanly since the last send: when all were, the answer is complete.
    std::array<bool, Catalogue::BAND_COUNT> m_limitsThisTry{};
    // Limit frames heard since the last send, damaged ones too: twelve end the answer.
    int m_limitFramesThisTry = 0;
    TSessionResult m_result;
    QString m_firmware;
};
