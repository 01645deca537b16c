#pragma once

#include "cli/arguments.h"
#include "cli/output.h"
#include "l10n/localization.h"

#include <QCoro/QCoroTask>

namespace cli {

// `corvella import`: the controller's import (or with --dry-run its plan) with the options given, its
// log printed as it is written (on standard error with --json, where standard output carries the JSON
// Lines). Completes with the exit code. An interrupt cancels the run cleanly.
QCoro::Task<int> runImport(Options options, AppText text, Output output, Interrupt *interrupt);

} // namespace cli
