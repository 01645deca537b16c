#pragma once

#include "services/copy/importer.h"
#include "services/plan/import_plan.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

// Why an import did not start, as a name that scripts can rely on (it never changes with the
// language). Names are only ever added, never changed.
enum class RunRefusal {
    none,
    noList,
    noCard,
    noTarget,
    cardNotFound,
    targetIsSource,
    sourceInTarget,
    targetUnreachable,
    targetNotWritable,
    targetBusy,
    // The card folder holds no files at all (a card that is not mounted leaves an empty folder).
    cardEmpty,
    notEnoughSpace,
    // The backup folder is the card or on it, or the card lies inside it.
    backupIsSource,
    sourceInBackup,
    // The backup folder is the destination folder (under whatever path), inside it or around it.
    backupOverlapsTarget,
    backupUnreachable,
    backupNotWritable,
    backupBusy,
    backupNotEnoughSpace,
};

// "cardNotFound", "notEnoughSpace", ...; "" for none.
QString runRefusalName(RunRefusal refusal);

// How the last import, or dry run, ended: what a program that acts on it (the command line's exit
// code and summary) needs beyond the log.
struct RunEnding {
    enum class Kind {
        // No run has started yet.
        none,
        // A check failed before anything was copied: `refusal`, with the log's `text`.
        refused,
        // The user stopped it; `result` is set when the copying had begun.
        cancelled,
        // The plan holds no copies.
        nothingToCopy,
        // A dry run made its plan and checked the space; nothing was written.
        planned,
        // The copying ran to its end: `result`.
        finished,
        // An unexpected error ended it: `text`.
        brokenOff,
    };

    Kind kind = Kind::none;
    RunRefusal refusal = RunRefusal::none;
    // The log's text for a refusal or an unexpected error, without its marker.
    QString text;
    // The plan, once it was made.
    std::shared_ptr<const ImportPlan> plan;
    // The importer's counts, once it ran, and the bytes of the card files it copied.
    std::optional<ImportResult> result;
    qint64 copiedBytes = 0;
    // The space check, once it was made: the bytes needed (with the reserve) and the free bytes, none
    // when they could not be determined.
    qint64 neededBytes = 0;
    std::optional<qint64> availableBytes;
    // The destination folder did not exist; an import creates it, a dry run only says so.
    bool targetMissing = false;
    // The path of the generation the run added to the destination's receipt; empty when none.
    QString receipt;
    // With a backup folder: the same for its receipt, and the space check of its drive where that is not
    // the destination's (none when not determined or shared).
    QString backupReceipt;
    std::optional<qint64> backupAvailableBytes;
};

// "refused", "cancelled", "nothingToCopy", "planned", "finished", "brokenOff"; "" for none.
QString runEndingName(RunEnding::Kind kind);
