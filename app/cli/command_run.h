#pragma once

#include "cli/arguments.h"
#include "l10n/localization.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

// Runs the commands of the command-line program `corvella`: the controller without a window, for
// scripts and checks.
namespace cli {

enum ExitCode { exitSuccess = 0, exitFailure = 1, exitUsage = 2 };

// Where a command writes: each call is one line (without its line feed).
struct Output {
    std::function<void(const QString &)> out;
    std::function<void(const QString &)> err;
};

// Tells a running command that the user asked it to stop (Ctrl-C, SIGTERM, SIGHUP).
class Interrupt : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void request() { emit requested(); }

signals:
    void requested();
};

// Runs a parsed command; needs a running event loop. Completes with the exit code. An interrupt
// cancels a running import cleanly and ends a command that has not started its import yet.
QCoro::Task<int> run(Options options, AppText text, Output output, Interrupt *interrupt = nullptr);

// The whole program: parses the arguments, runs the command on its own event loop, and cancels an
// import cleanly on Ctrl-C, SIGTERM or SIGHUP (a second one of the same kind ends the program at once).
int main(int argc, char **argv);

} // namespace cli
