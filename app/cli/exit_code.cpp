/*
 * Translates the ending of an import or a verification into the program's exit code. Endings that
 * settle the matter return at once; a finished run is judged further by its details, and a single
 * shortcoming makes it incomplete.
 */
#include "cli/exit_code.h"

namespace cli {

ExitCode importExitCode(const RunEnding &ending, const ImportController::OutcomeCounts &counts) {
    switch (ending.kind) {
    case RunEnding::Kind::none:
    case RunEnding::Kind::refused:
        return exitNotStarted;
    case RunEnding::Kind::cancelled:
        return exitCancelled;
    case RunEnding::Kind::nothingToCopy:
    case RunEnding::Kind::brokenOff:
        return exitIncomplete;
    case RunEnding::Kind::planned:
        // A plan copies nothing, so only its missing picks can make it incomplete.
        return ending.plan && ending.plan->missing > 0 ? exitIncomplete : exitSuccess;
    case RunEnding::Kind::finished:
        break;
    }
    // One row that needs attention is enough, whatever the totals below say. The kind's number is
    // also its index in `counts`.
    for (int kind = 0; kind < RowOutcome::kindCount; ++kind) {
        if (RowOutcome::needsAttention(RowOutcome::Kind(kind)) && counts[std::size_t(kind)] > 0)
            return exitIncomplete;
    }
    const ImportResult result = ending.result.value_or(ImportResult{});
    // With a backup folder, every copy must be kept in both folders.
    const bool whole = result.failed == 0 && !result.targetLost && result.withoutMetadata == 0 &&
                       result.backupFailed == 0 && !result.backupLost;
    return whole ? exitSuccess : exitIncomplete;
}

ExitCode verifyExitCode(const Verification &result) {
    switch (result.ending) {
    case Verification::Ending::refused:
        return exitNotStarted;
    case Verification::Ending::cancelled:
        return exitCancelled;
    case Verification::Ending::finished:
        break;
    }
    return result.allVerified() ? exitSuccess : exitIncomplete;
}

} // namespace cli
