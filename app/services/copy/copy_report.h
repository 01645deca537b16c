#pragma once

#include "services/reason_code.h"

#include <QString>
#include <QtGlobal>

// What became of one planned copy. The importer reports every planned copy exactly once, in plan
// order, as soon as it is settled; the controller turns the reports into the outcome of each row and
// the copying speed.
struct CopyReport {
    enum class Outcome {
        // Written with its rating and comment.
        copied,
        // Written, but its rating and comment reached neither the copy nor a sidecar beside it (no
        // ExifTool, or ExifTool failed and a plain copy took its place).
        copiedWithoutMetadata,
        // Nothing written: a file-system error, or the card file lies in the target folder.
        failed,
        // Not started because the run was stopped.
        cancelled,
    };

    // The position in the list of entries of the entry the copy serves (`PlannedCopy::entryIndex`).
    qsizetype entryIndex = 0;
    Outcome outcome = Outcome::copied;
    // The card file.
    QString cardPath;
    // The file name of the copy in the target folder; "" when nothing was written.
    QString targetName;
    // Why the copy has no rating and comment, or why it failed; "" otherwise.
    QString reason;
    // The same as a stable name.
    ReasonCode code = ReasonCode::none;
    // The bytes of the card file that were copied: its size when a copy was written, else 0.
    qint64 bytes = 0;
    // The XXH3-128 of the copy as it was read back from the disk, in 32 lowercase hex digits; "" when
    // nothing was written. Every copy reported written was read back and matched.
    QString contentHash = {};
    // The sidecar written beside the copy (a name in the target folder) and its hash, proven the same
    // way; "" when there is none.
    QString sidecarName = {};
    QString sidecarHash = {};
    // With a backup folder: the names of the copy and its sidecar there, each proven on the backup's disk
    // against the hash above; "" when they are not there. `backupProblem` says why a copy kept in the
    // destination is not in the backup folder ("" when it is, or when the run has no backup folder).
    QString backupName = {};
    QString backupSidecarName = {};
    QString backupProblem = {};
    ReasonCode backupCode = ReasonCode::none;

    friend bool operator==(const CopyReport &, const CopyReport &) = default;
};
