#pragma once

#include "cli/arguments.h"
#include "cli/output.h"
#include "l10n/localization.h"

#include <QCoro/QCoroTask>

// Runs the commands of the command-line program `corvella`: the controller without a window, for
// scripts and checks.
namespace cli {

// Runs a parsed command; needs a running event loop. Completes with the exit code. An interrupt
// cancels a running import cleanly and ends a command that has not started its import yet.
QCoro::Task<int> run(Options options, AppText text, Output output, Interrupt *interrupt = nullptr);

// The whole program: parses the arguments, runs the command on its own event loop, and cancels an
// import cleanly on Ctrl-C, SIGTERM or SIGHUP (a second one of the same kind ends the program at once).
int main(int argc, char **argv);

} // namespace cli
