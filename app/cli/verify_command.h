#pragma once

#include "cli/arguments.h"
#include "cli/output.h"
#include "l10n/localization.h"

#include <QCoro/QCoroTask>

namespace cli {

// `corvella verify DIR [--read-only] [--json]`: checks the folder against its receipt, printing each
// log line as it is written; Ctrl-C or a signal cancels. Returns the exit code.
QCoro::Task<int> runVerify(Options options, AppText text, Output output, Interrupt *interrupt);

} // namespace cli
