#pragma once
// What the window and tolvane-cli do with the decoder's whole setup: read all of it, and restore one
// (write it with the session's confirmations and retries, read it back and compare). The steps, their
// order and the verdict are decided here, and a restore's verdict is worded here. Each face waits for
// the session its own way: the window in an event loop that its tick ends, under a progress window;
// tolvane-cli in its loop, which a signal ends.

#include "decoder/DecoderSession.h"
#include "decoder/SetupFile.h"

#include <QList>
#include <QString>

#include <functional>

// The session jobs of an operation, for the face to name while it waits.
enum class TSetupJob
{
    Read,    // the whole setup
    Write,   // a restore's writes
    ReadBack // a restore's read of what it wrote
};

// Waits until the session's job has ended. False when the face was interrupted: nothing more is
// started, and the verdict is Interrupted.
using TSetupWait = std::function<bool(TSetupJob job)>;

enum class TSetupVerdict
{
    Done,        // read: everything arrived; restore: written, read back and equal
    Interrupted, // the face was interrupted while it waited
    NotWritten,  // a write was not confirmed, or Cancel stopped the writes between two steps
    NotRead,     // the read, or a restore's read-back, did not end (Read.Cancelled: Cancel stopped it)
    Differs      // the read-back holds other values than those written
};

struct TSetupOutcome
{
    TSetupVerdict Verdict = TSetupVerdict::NotRead;
    TSessionResult Written;       // a restore's writes
    TSessionResult Read;          // the read, or a restore's read-back
    QList<TSetupDifference> Left; // Differs: the decoder's values against those written

    bool ok() const { return Verdict == TSetupVerdict::Done; }
};

// How a face names a restore in its verdicts.
struct TRestoreWording
{
    QString Subject; // "Restore from station.json", "antenna 20M set to 3"
    QString Done;    // "Restored from station.json: antennas", "Antenna 20M set to 3"
    // The window's line stands alone, so the values left go into it; tolvane-cli prints them as a
    // table before it.
    bool ListsDifferences = false;
};

// Each record is taken once two reads of it agree (unless the session reads once).
TSetupOutcome ReadWholeSetup(TDecoderSession& session, const TSetupWait& wait);
// What a restore reads before it asks: only what differs from the file is read until two reads
// agree, since that is what the restore changes; a record equal to the file is taken from one read.
TSetupOutcome ReadBeforeRestore(TDecoderSession& session, const TDecoderSetup& file, const TSetupWait& wait);
// Writes what wanted holds; only when every write was confirmed, reads everything back and compares.
// A record read back as written is taken from one read; another is read again before it counts.
TSetupOutcome RestoreSetup(TDecoderSession& session, const TDecoderSetup& wanted, const TSetupWait& wait);
// "Restored from station.json: antennas; verified", "restore from station.json stopped; written: ...".
QString RestoreText(const TSetupOutcome& outcome, const TRestoreWording& wording);
