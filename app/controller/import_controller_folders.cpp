/*
 * Picks and checks the folders of an import and looks for ExifTool. The target is judged in a
 * blocking function on a worker thread, which yields a TargetState; back in the coroutine,
 * targetProblem turns that state into a message and a refusal. A real run creates, claims and
 * probes the folder, a dry run only looks at it, and the two must keep agreeing. The choosers
 * share pickFolder and store what was picked in the settings. The ExifTool search is shared
 * through m_search, on whose end others can wait with searchEnded.
 */
#include "controller/import_controller.h"

#include "controller/import_controller_detail.h"
#include "l10n/app_localizations.h"
#include "platform/file_chooser.h"
#include "services/cancellation.h"
#include "services/copy/destination.h"
#include "services/volumes/folders.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The worker functions return this bare state, so that they need no message texts; targetProblem
// adds the words later.
enum class TargetState { usable, unreachable, notWritable, busy };

// The destination is set only with the state usable; each refusal leaves it empty.
struct InspectedTarget {
    TargetState state = TargetState::notWritable;
    std::shared_ptr<const Destination> destination;
};

// Blocking; runs on a worker thread. Creates the folder when only its last level is missing, claims it
// (which locks it) and probes that it takes new files.
InspectedTarget inspectTarget(const QString &targetFolder) {
    // cleanPath drops a trailing slash. Without that, the path of "/mnt/disk/photos/" would be the
    // folder itself and not its parent "/mnt/disk".
    const QString absolute = QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath());
    if (!QFileInfo(absolute).isDir()) {
        // With "/mnt" as a mount root, a missing "/mnt/disk" is unreachable, since creating it
        // would put the photos on the system drive. A missing "/mnt/disk/photos" is created if
        // "/mnt/disk" exists. With two levels missing, the parent is no folder, and the target is
        // unreachable too.
        const QString parent = QFileInfo(absolute).path();
        // A missing folder directly under a mount root names a drive that is not mounted.
        if (!QFileInfo(parent).isDir() || detail::mountRoots().contains(parent))
            return {.state = TargetState::unreachable, .destination = {}};
        // Created meanwhile by someone else is as good as created here.
        if (::mkdir(QFile::encodeName(absolute).constData(), 0777) != 0 &&
            !(errno == EEXIST && QFileInfo(absolute).isDir()))
            return {.state = TargetState::notWritable, .destination = {}};
    }
    // Claimed before the probe, so that the test for new files runs in a folder this run already
    // holds. The folder must exist by now.
    const Destination::Claim claim = Destination::claim(targetFolder);
    if (claim.error == Destination::ClaimError::busy)
        return {.state = TargetState::busy, .destination = {}};
    // A claim that failed for a reason other than busy is reported as not writable, like a failed
    // probe.
    if (!claim.destination || !claim.destination->probeWritable())
        return {.state = TargetState::notWritable, .destination = {}};
    return {.state = TargetState::usable, .destination = claim.destination};
}

// missing is true only together with usable: the folder is not there, but its parent would let an
// import create it.
struct PreviewedTarget {
    TargetState state = TargetState::notWritable;
    bool missing = false;
};

// Making an entry in a folder takes both the write and the search permission, hence both bits.
bool writableFolder(const QString &path) {
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// Blocking; runs on a worker thread. Judges the folder as `inspectTarget` would, writing nothing.
PreviewedTarget previewTarget(const QString &targetFolder) {
    const QString absolute = QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath());
    if (!QFileInfo(absolute).isDir()) {
        const QString parent = QFileInfo(absolute).path();
        if (!QFileInfo(parent).isDir() || detail::mountRoots().contains(parent))
            return {.state = TargetState::unreachable, .missing = false};
        // Something that exists here but is no folder, such as a file of that name, would make the
        // import's mkdir fail, so it is refused as not writable.
        if (QFileInfo::exists(absolute) || !writableFolder(parent))
            return {.state = TargetState::notWritable, .missing = false};
        return {.state = TargetState::usable, .missing = true};
    }
    // Asked before the permissions, in the order inspectTarget uses, so that a folder which is
    // both busy and read-only gets the same answer in both.
    if (Destination::isClaimed(absolute))
        return {.state = TargetState::busy, .missing = false};
    return {.state = writableFolder(absolute) ? TargetState::usable : TargetState::notWritable,
            .missing = false};
}

// Text and refusal go together: for a usable folder the text is empty and the refusal is none.
struct TargetProblem {
    std::optional<QString> text;
    RunRefusal refusal = RunRefusal::none;
};

// The destination's words, or the backup folder's.
TargetProblem targetProblem(TargetState state, const QString &folder, const AppLocalizations &messages,
                            bool backup) {
    switch (state) {
    case TargetState::usable:
        return {};
    case TargetState::unreachable:
        return backup ? TargetProblem{messages.logBackupUnreachable(folder), RunRefusal::backupUnreachable}
                      : TargetProblem{messages.logTargetUnreachable(folder), RunRefusal::targetUnreachable};
    case TargetState::busy:
        return backup ? TargetProblem{messages.logBackupBusy(folder), RunRefusal::backupBusy}
                      : TargetProblem{messages.logTargetBusy(folder), RunRefusal::targetBusy};
    // Leaves the switch for the return below it, so that the function ends with a value on each
    // path.
    case TargetState::notWritable:
        break;
    }
    return backup ? TargetProblem{messages.logBackupNotWritable(folder), RunRefusal::backupNotWritable}
                  : TargetProblem{messages.logTargetNotWritable(folder), RunRefusal::targetNotWritable};
}

} // namespace

namespace detail {

std::optional<QString> _existingDir(const QString &path) {
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

// The order matters to pickFolder, which starts in the first root that exists, so the user's own
// folders come before the general ones. With USER set to "me" the list is "/media/me",
// "/run/media/me", "/media", "/mnt"; without USER only the last two remain.
QStringList mountRoots() {
#if defined(Q_OS_MACOS)
    return {QStringLiteral("/Volumes")};
#else
    const QString user = qEnvironmentVariable("USER");
    QStringList roots;
    if (!user.isEmpty())
        roots << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    roots << QStringLiteral("/media") << QStringLiteral("/mnt");
    return roots;
#endif
}

std::optional<std::pair<RunRefusal, QString>> backupOverlap(const QString &source, const QString &target,
                                                            const QString &backup,
                                                            const AppLocalizations &messages) {
    // The backup takes the target's place in this call, so targetInSource means that the backup
    // lies on the card. The card is compared first, and its refusal wins when the backup overlaps
    // the destination as well.
    switch (folderOverlap(source, backup)) {
    case FolderOverlap::same:
    case FolderOverlap::targetInSource:
        return std::pair{RunRefusal::backupIsSource, messages.logBackupIsSource()};
    case FolderOverlap::sourceInTarget:
        return std::pair{RunRefusal::sourceInBackup, messages.logSourceInBackup()};
    case FolderOverlap::none:
        break;
    }
    // Here each kind of overlap is refused alike, whichever of the two folders contains the other.
    if (folderOverlap(target, backup) != FolderOverlap::none)
        return std::pair{RunRefusal::backupOverlapsTarget, messages.logBackupOverlapsTarget()};
    return std::nullopt;
}

bool onSameDrive(const QString &first, const QString &second) {
    // Climbs until stat succeeds: if only "/mnt/disk" exists, "/mnt/disk/a/b" fails twice and then
    // yields the device of "/mnt/disk".
    const auto deviceOf = [](const QString &path) -> std::optional<dev_t> {
        QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        for (;;) {
            struct stat info;
            if (::stat(QFile::encodeName(folder).constData(), &info) == 0)
                return info.st_dev;
            const QString parent = QFileInfo(folder).path();
            // The root is its own parent; without this check the loop would never end when stat
            // fails there too.
            if (parent == folder)
                return std::nullopt;
            folder = parent;
        }
    };
    const std::optional<dev_t> one = deviceOf(first);
    // An unknown device on either side answers false, even when both are unknown.
    return one && one == deviceOf(second);
}

QCoro::Task<TargetCheck> _checkTarget(QString targetFolder, const AppLocalizations &messages, bool backup) {
    // The folder is passed by value to the worker, while `messages` is a reference used after the
    // await, so the caller must keep it alive until the task ends.
    const InspectedTarget inspected = co_await QtConcurrent::run(inspectTarget, targetFolder);
    const TargetProblem problem = targetProblem(inspected.state, targetFolder, messages, backup);
    co_return TargetCheck{
        .problem = problem.text, .refusal = problem.refusal, .destination = inspected.destination};
}

QCoro::Task<TargetPreview> _previewTarget(QString targetFolder, const AppLocalizations &messages,
                                          bool backup) {
    const PreviewedTarget previewed = co_await QtConcurrent::run(previewTarget, targetFolder);
    const TargetProblem problem = targetProblem(previewed.state, targetFolder, messages, backup);
    co_return TargetPreview{
        .problem = problem.text, .refusal = problem.refusal, .missing = previewed.missing};
}

QString openCommand() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

QCoro::Task<> runToEnd(QString program, QString argument) {
    // A missing program would make the start wait for its whole time limit: look it up first.
    const QString executable = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    if (executable.isEmpty() || !QFileInfo(executable).isExecutable())
        co_return;
    QProcess process;
    // Quiet: without a file manager, xdg-open tries one browser after another and says so for each.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const QStringList arguments{argument};
    const bool started = co_await qCoro(process).start(executable, arguments);
    if (!started)
        co_return;
    // The -1 turns the time limit off. The process object lives in this coroutine, so it must have
    // ended before the coroutine does.
    co_await qCoro(process).waitForFinished(-1);
}

} // namespace detail

// Looks for ExifTool and keeps the answer in m_exifTool. A call during a running search waits for
// that one and returns without starting its own; once the program is ending, no search begins.
QCoro::Task<> ImportController::checkExifTool() {
    // One search at a time: a second one would only find the same tool later.
    if (m_search) {
        co_await searchEnded(nullptr);
        co_return;
    }
    if (m_ending->isRequested())
        co_return;
    // Serves as the signal that the search is over, not as a way to stop it: request is called on
    // it when this coroutine ends.
    const auto search = std::make_shared<Cancellation>();
    m_search = search;
    // However the search ends, those waiting for it go on (from the event loop, after what follows).
    const auto ended = qScopeGuard([this, search] {
        // m_search is already reset on the normal path and may belong to a newer search by now, so
        // only this search's own entry is removed.
        if (m_search == search)
            m_search.reset();
        search->request();
    });
    // A local copy keeps the routine alive while it is awaited.
    const LocateExifTool locate = m_locateExifTool;
    std::optional<ExifTool> found = co_await locate();
    // Reset before the result is announced, so that whoever reacts to it no longer finds a search
    // running.
    m_search.reset();
    // A search broken off because the program ends found nothing worth telling.
    if (m_ending->isRequested()) {
        notifyListeners();
        co_return;
    }
    m_exifTool = std::move(found);
    // Set whether or not the tool was found; together with an empty m_exifTool it tells "not
    // there" from "not looked for yet".
    m_exifToolChecked = true;
    const AppLocalizations &messages = m_text.messages();
    if (m_exifTool)
        log(QStringLiteral("🔧 ") + messages.logExifToolFound(m_exifTool->version()));
    else
        log(QStringLiteral("⚠️ ") + messages.logExifToolMissing());
}

// Returns when the running search ends or `cancel` is requested, and at once when there is no
// search or the request has already been made. A null `cancel` means waiting for the search alone.
// The caller cannot tell from the return which of the two happened.
QCoro::Task<> ImportController::searchEnded(std::shared_ptr<const Cancellation> cancel) {
    // The local copy keeps the signal's sender alive during the wait, though m_search is reset
    // before the signal comes.
    const std::shared_ptr<const Cancellation> search = m_search;
    if (!search || (cancel && cancel->isRequested()))
        co_return;
    // Woken from the event loop by whichever comes first, as `unlessCancelled` is.
    Cancellation wake;
    // Queued, so that a request made on this thread before the await below is in place still
    // arrives after it. Both connections end with `wake`.
    connect(search.get(), &Cancellation::requested, &wake, &Cancellation::request, Qt::QueuedConnection);
    if (cancel)
        connect(cancel.get(), &Cancellation::requested, &wake, &Cancellation::request, Qt::QueuedConnection);
    co_await qCoro(&wake, &Cancellation::requested);
}

// `stored` is a reference and is read only before the await; the title is taken by value. `target`
// selects the rules for a folder that is written to, which the backup folder shares, and an empty
// title means the default one.
QCoro::Task<std::optional<QString>> ImportController::pickFolder(const QString &stored, bool target,
                                                                 QString title) {
    QPointer<FileChooser> chooser = m_fileChooser;
    if (!chooser)
        co_return std::nullopt;
    FolderRequest request;
    request.title = !title.isEmpty() ? title
                    : target         ? m_text.messages().targetFolder()
                                     : m_text.messages().memoryCard();
    request.confirmButtonText = m_text.messages().choose();
    request.initialDirectory = detail::_existingDir(stored);
    if (!request.initialDirectory && target) {
        // The destination chooser starts in the user's pictures folder (the desktop's own, which may be
        // named in the user's language), or at home where there is none.
        request.initialDirectory =
            detail::_existingDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        if (!request.initialDirectory)
            request.initialDirectory = detail::_existingDir(QDir::homePath());
    }
    if (!request.initialDirectory && !target) {
        // The card chooser starts among the mounted drives and cards.
        for (const QString &root : detail::mountRoots()) {
            // Only the first existing root is used; if none exists, the request goes out without
            // an initial directory.
            if (QFileInfo(root).isDir()) {
                request.initialDirectory = root;
                break;
            }
        }
    }
    // A destination or backup may be made in the dialog, but a card folder has to exist already.
    request.canCreateDirectories = target;
    co_return co_await chooser->chooseFolder(std::move(request));
}

QCoro::Task<> ImportController::chooseSourceFolder() {
    if (m_phase != ImportPhase::idle)
        co_return;
    const std::optional<QString> picked = co_await pickFolder(m_sourceFolder, false);
    if (picked)
        setSourceFolder(*picked);
}

QCoro::Task<> ImportController::chooseTargetFolder() {
    if (m_phase != ImportPhase::idle)
        co_return;
    const std::optional<QString> picked = co_await pickFolder(m_targetFolder, true);
    if (!picked)
        co_return;
    // The outcomes belong to the former destination; choosing the same folder again keeps them.
    if (*picked != m_targetFolder)
        clearOutcomes();
    m_targetFolder = *picked;
    m_settings.setString(SettingsKey::targetFolder, m_targetFolder);
    notifyListeners();
}

QCoro::Task<> ImportController::chooseBackupFolder() {
    if (m_phase != ImportPhase::idle)
        co_return;
    // Passes true because the backup is written to as well, with its own title in place of the
    // destination's.
    const std::optional<QString> picked =
        co_await pickFolder(m_backupFolder, true, m_text.messages().backupFolder());
    if (picked)
        setBackupFolder(*picked);
}

void ImportController::setBackupFolder(const QString &folder) {
    // The phase is checked here again, because a run may have begun while the chooser was open.
    // Choosing the same folder changes nothing and keeps the outcomes.
    if (m_phase != ImportPhase::idle || folder == m_backupFolder)
        return;
    clearOutcomes();
    m_backupFolder = folder;
    m_settings.setString(SettingsKey::backupFolder, m_backupFolder);
    notifyListeners();
}

QCoro::Task<> ImportController::revealFolder(QString path) {
    // The task lasts until the opening program has ended, and a program that is not found ends it
    // quietly.
    co_await detail::runToEnd(detail::openCommand(), std::move(path));
}

QCoro::Task<> ImportController::openWebsite() {
    co_await detail::runToEnd(detail::openCommand(), exifToolWebsite);
}
