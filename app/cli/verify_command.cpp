/*
 * Runs one folder verification as a coroutine and returns its exit code. The log, the progress
 * line, the JSON events and the interrupt are all tied to the controller before the check starts,
 * so none of them misses a change. Once the check is over, its result gives the exit code and,
 * with --json, the closing event.
 */
#include "cli/verify_command.h"
#include "cli/exit_code.h"
#include "cli/log_follower.h"
#include "cli/plain_text.h"
#include "cli/progress_line.h"
#include "cli/verify_output.h"
#include "controller/import_controller.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <optional>

namespace cli {

QCoro::Task<int> runVerify(Options options, AppText text, Output output, Interrupt *interrupt) {
    QElapsedTimer clock;
    clock.start();
    ImportController controller(std::move(text));
    // With --json, standard output carries only the JSON lines, and the log goes to standard error.
    const std::function<void(const QString &)> print =
        plainWhere(options.plain, options.json ? output.err : output.out);
    std::optional<VerifyEvents> events;
    if (options.json) {
        events.emplace(output.out);
        events->start(options);
    }
    LogFollower follower(controller, print);
    // On a terminal, the progress of the check below the log.
    std::optional<ProgressLine> progress;
    if (output.status && !options.quiet)
        progress.emplace(controller, output.status, options.plain);
    // Lives across the signals, so each check is reported once, whether a signal brings none or
    // several.
    qsizetype written = 0;
    const QMetaObject::Connection onChange = QObject::connect(&controller, &ImportController::changed, [&] {
        const QList<FileCheck> &checks = controller.verificationChecks();
        for (; events && written < checks.size(); ++written)
            events->file(checks.at(written));
    });
    QMetaObject::Connection onInterrupt;
    if (interrupt)
        onInterrupt = QObject::connect(interrupt, &Interrupt::requested, [&] { controller.cancelImport(); });
    // The lambdas refer to locals of this coroutine, while the interrupt belongs to the caller;
    // the guard cuts both connections before those locals go. Without an interrupt, disconnecting
    // the empty connection does nothing.
    const auto disconnect = qScopeGuard([&] {
        QObject::disconnect(onInterrupt);
        QObject::disconnect(onChange);
    });

    co_await controller.verifyFolder(options.folder, options.readOnly);
    // With no verification to read, a default one stands in for the exit code and the closing
    // event.
    const Verification result = controller.lastVerification().value_or(Verification{});
    const int exitCode = verifyExitCode(result);
    if (events)
        events->finish(result, exitCode, double(clock.nsecsElapsed()) / 1e9);
    co_return exitCode;
}

} // namespace cli
