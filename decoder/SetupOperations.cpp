/*
 * Runs a whole-setup read or a restore on a decoder session, and words a restore's outcome as one
 * line. Each step starts a session job, then hands control to the face's wait callback, and only
 * after that returns takes session.result(). A restore writes, then reads back through the same
 * read helper with the written values as expected ones, and compares the read-back against them.
 */
#include "decoder/SetupOperations.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Reads everything, expecting values where given.
TSetupOutcome readAll(TDecoderSession& session, const TSetupWait& wait, TSetupJob job,
                      const TDecoderSetup* expected = nullptr)
{
    // If the session refuses to start the job, the default verdict NotRead comes back with an
    // empty Read.
    TSetupOutcome outcome;
    if (!(expected ? session.startReadExpecting(*expected) : session.startRead()))
        return outcome;
    // The result is taken even after an interruption, so the face can still report what arrived;
    // interruption outranks Ok, e.g. waited false with Read.Ok true gives Interrupted.
    const bool waited = wait(job);
    outcome.Read = session.result();
    outcome.Verdict = !waited           ? TSetupVerdict::Interrupted
                      : outcome.Read.Ok ? TSetupVerdict::Done
                                        : TSetupVerdict::NotRead;
    return outcome;
}

// Two differences give "Antenna 20M: decoder 1, file 3; Limit 40M (kHz): decoder 7300, file 7200";
// an empty list gives an empty string.
QString differenceList(const QList<TSetupDifference>& differences)
{
    QStringList lines;
    for (const TSetupDifference& d : differences)
        lines << QCoreApplication::translate("SetupOperations", "%1: decoder %2, file %3")
                     .arg(d.Setting, d.Decoder, d.File);
    return lines.join(QStringLiteral("; "));
}

} // namespace

TSetupOutcome ReadWholeSetup(TDecoderSession& session, const TSetupWait& wait)
{
    return readAll(session, wait, TSetupJob::Read);
}

TSetupOutcome ReadBeforeRestore(TDecoderSession& session, const TDecoderSetup& file, const TSetupWait& wait)
{
    return readAll(session, wait, TSetupJob::Read, &file);
}

TSetupOutcome RestoreSetup(TDecoderSession& session, const TDecoderSetup& wanted, const TSetupWait& wait)
{
    TSetupOutcome outcome;
    // Stays NotWritten when the write cannot start or its result is not Ok.
    outcome.Verdict = TSetupVerdict::NotWritten;
    if (!session.startWrite(wanted))
        return outcome;
    const bool waited = wait(TSetupJob::Write);
    outcome.Written = session.result();
    // Interruption is checked before Ok, so an interrupted write is never reported as NotWritten.
    if (!waited) {
        outcome.Verdict = TSetupVerdict::Interrupted;
        return outcome;
    }
    if (!outcome.Written.Ok)
        return outcome;
    // Only what the decoder sends back counts as done.
    const TSetupOutcome back = readAll(session, wait, TSetupJob::ReadBack, &wanted);
    // The read-back's verdict replaces the write's; only a Done read-back is compared, and any
    // value left over turns Done into Differs.
    outcome.Read = back.Read;
    outcome.Verdict = back.Verdict;
    if (back.ok()) {
        outcome.Left = CompareSetups(back.Read.Setup, wanted);
        if (!outcome.Left.isEmpty())
            outcome.Verdict = TSetupVerdict::Differs;
    }
    return outcome;
}

QString RestoreText(const TSetupOutcome& outcome, const TRestoreWording& wording)
{
    const QString written = outcome.Written.writeReport();
    switch (outcome.Verdict) {
    case TSetupVerdict::Done:
        return wording.Done + QCoreApplication::translate("SetupOperations", "; verified");
    case TSetupVerdict::Interrupted:
        // Whether it came during the last write or the read-back, nothing is verified.
        return QCoreApplication::translate("SetupOperations", "%1 interrupted; %2%3")
            .arg(wording.Subject, written,
                 outcome.Written.Ok ? QCoreApplication::translate("SetupOperations", "; not verified")
                                    : QString());
    case TSetupVerdict::NotWritten:
        return QStringLiteral("%1 %2; %3")
            .arg(wording.Subject,
                 outcome.Written.Cancelled ? QCoreApplication::translate("SetupOperations", "cancelled")
                                           : QCoreApplication::translate("SetupOperations", "stopped"),
                 written);
    case TSetupVerdict::NotRead:
        return QCoreApplication::translate("SetupOperations", "%1: %2, but not verified: %3")
            .arg(wording.Subject, written, outcome.Read.readFailure());
    case TSetupVerdict::Differs: {
        const QString text =
            wording.Subject +
            QCoreApplication::translate("SetupOperations", " not verified: the decoder holds other values");
        return wording.ListsDifferences ? text + QStringLiteral(": ") + differenceList(outcome.Left) : text;
    }
    }
    // Reached only for a Verdict outside the five named values.
    return {};
}
