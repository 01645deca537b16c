#include "cli/import_command.h"
#include "cli/exit_code.h"
#include "cli/import_output.h"
#include "cli/log_follower.h"
#include "cli/plain_text.h"
#include "cli/progress_line.h"
#include "controller/import_controller.h"
#include "l10n/app_localizations.h"
#include "platform/file_chooser.h"
#include "platform/memory_settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <optional>

namespace cli {

namespace {

// Answers each folder request with the folder given on the command line.
class GivenFolders : public FileChooser {
public:
    QString next;

    QCoro::Task<std::optional<QString>> openFile(OpenFileRequest) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> chooseFolder(FolderRequest) override {
        // A copy: g++ 12 moves a member named in co_return.
        std::optional<QString> answer = next;
        co_return answer;
    }
};

QString absolute(const QString &path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A log line without its marker (the emoji and the blank after it).
QString withoutMarker(const QString &line) {
    return line.section(u' ', 1);
}

} // namespace

QCoro::Task<int> runImport(Options options, AppText text, Output output, Interrupt *interrupt) {
    QElapsedTimer clock;
    clock.start();
    ImportController controller(text);
    // The options of this run go to a store in memory, never to the user's stored settings.
    MemorySettingsStorePlugin store;
    GivenFolders folders;
    controller.setSettingsStorePlugin(&store);
    controller.setFileChooser(&folders);
    // A script's import never opens a file manager.
    controller.setRevealTarget([](QString) -> QCoro::Task<> { co_return; });
    // With --json, standard output carries only the JSON lines, and the log goes to standard error.
    const std::function<void(const QString &)> print =
        plainWhere(options.plain, options.json ? output.err : output.out);
    std::optional<ImportEvents> events;
    if (options.json) {
        events.emplace(output.out);
        events->start(options);
    }
    LogFollower follower(controller, print);
    // On a terminal, the progress of the copying below the log.
    std::optional<ProgressLine> progress;
    if (output.status && !options.quiet)
        progress.emplace(controller, output.status, options.plain);
    // ExifTool is asked for its version in the destination, when that exists already: the process that
    // answers then writes the copies, so the program starts ExifTool once, not twice. A dry run starts
    // nothing there.
    const QString target = absolute(options.target);
    if (!options.dryRun)
        controller.setLocateExifTool([target] { return ExifTool::locateIn(target); });

    bool interrupted = false;
    QMetaObject::Connection onInterrupt;
    if (interrupt) {
        onInterrupt = QObject::connect(interrupt, &Interrupt::requested, [&] {
            interrupted = true;
            controller.cancelImport();
        });
    }
    // An interrupt that came while the run was still checking takes effect once the run has begun; each
    // entry is written as soon as its outcome is settled.
    const QMetaObject::Connection onChange = QObject::connect(&controller, &ImportController::changed, [&] {
        if (interrupted && controller.phase() != ImportPhase::idle)
            controller.cancelImport();
        if (events)
            events->follow(controller);
    });
    const auto disconnect = qScopeGuard([&] {
        QObject::disconnect(onInterrupt);
        QObject::disconnect(onChange);
    });
    const auto finish = [&](int exitCode, const QString &refusal = {}, const QString &reasonText = {}) {
        if (events)
            events->finish(controller, options.dryRun, exitCode, double(clock.nsecsElapsed()) / 1e9, refusal,
                           reasonText);
        return exitCode;
    };
    const auto stoppedEarly = [&] {
        if (interrupted)
            print(QStringLiteral("⏹ ") + text.messages().logCancelledDuringSearch());
        return interrupted;
    };

    co_await controller.load();
    if (stoppedEarly())
        co_return finish(exitCancelled);
    co_await controller.loadList(options.list);
    if (stoppedEarly())
        co_return finish(exitCancelled);
    if (!controller.selectionList()) {
        const QString why =
            follower.printed().isEmpty() ? QString() : withoutMarker(follower.printed().last());
        co_return finish(exitNotStarted, QStringLiteral("listUnreadable"), why);
    }
    controller.setRecursive(options.recursive);
    controller.setCopyMode(options.copyMode);
    controller.setRatingFilter(options.ratingFilter);
    controller.setWriteSidecars(options.sidecars);
    controller.setWriteReceipt(options.receipt);
    folders.next = absolute(options.card);
    co_await controller.chooseSourceFolder();
    // The card is ejected at the end through the system's volume service, when there is one.
    std::optional<RemovableCards> cards;
    if (options.eject && !options.dryRun) {
        cards.emplace(QDBusConnection::systemBus());
        controller.useRemovableCards(&*cards);
        controller.setEjectWhenDone(true);
    }
    folders.next = target;
    co_await controller.chooseTargetFolder();
    if (!options.backup.isEmpty())
        controller.setBackupFolder(absolute(options.backup));

    // Two statements: g++ 12 destroys a task chosen by ?: inside co_await twice.
    if (options.dryRun)
        co_await controller.planImport();
    else
        co_await controller.startImport();
    co_return finish(importExitCode(controller.lastRun(), controller.outcomeCounts()));
}

} // namespace cli
