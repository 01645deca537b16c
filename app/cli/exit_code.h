#pragma once

#include "controller/import_controller.h"

// The exit codes of `corvella`, as its help and manual page explain them.
namespace cli {

enum ExitCode {
    // Every pick copied whole, with its stars and notes (a dry run: every pick found).
    exitSuccess = 0,
    // The run finished, but picks are missing, copies are not whole, or nothing was there to copy.
    exitIncomplete = 1,
    // The command line is not valid.
    exitUsage = 2,
    // The run could not start: the list cannot be read, the card or the destination is missing or
    // refused, another import holds the destination, or there is not enough space.
    exitNotStarted = 3,
    // Cancelled by a signal or Ctrl-C.
    exitCancelled = 4,
};

// The exit code of an import that ended as `ending`, with `counts` rows per outcome.
ExitCode importExitCode(const RunEnding &ending, const ImportController::OutcomeCounts &counts);
// The exit code of a verification: success only when every listed file verified, nothing unlisted lies
// in the folder and the receipt is whole.
ExitCode verifyExitCode(const Verification &result);

} // namespace cli
