#pragma once

#include "controller/run_ending.h"
#include "model/selection_list.h"

#include "services/card/card_index.h"
#include <QByteArray>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;
class Destination;
struct ImportResult;
struct ImportPlan;

// Helpers of the controller that its tests reach.
namespace detail {

// The whole content of a file, or the operating system's text for why it could not be read.
struct FileContent {
    QByteArray bytes;
    std::optional<QString> error;
};
// Blocking; runs on a worker thread.
FileContent readWholeFile(const QString &path);

// The largest list file that is read; a real list is a few hundred kilobytes at most.
inline constexpr qint64 maxListBytes = 64 * 1024 * 1024;

// Why a list path is refused before anything is read from it: it names no regular file (a folder, a
// pipe, a device, which could block or never end), or a file larger than `maxListBytes`. A path that
// cannot be examined is not refused here; reading it then reports why.
struct ListFileRefusal {
    enum class Kind { notAFile, tooLarge };
    Kind kind;
    qint64 size;
};
std::optional<ListFileRefusal> refuseListFile(const QString &path);

// What reading a list file gave: the list, or why there is none.
struct ListReading {
    enum class Problem { none, unreadable, notAList, malformed, noRows };
    std::optional<SelectionList> list;
    Problem problem = Problem::none;
    // The operating system's text (unreadable) or the JSON reader's (malformed).
    QString error;
};
// Reads, decodes and parses a list file and judges it. Blocking and free of application state; runs on
// a worker thread.
ListReading readListFile(const QString &path);

// The last component of a path, a trailing "/" ignored.
QString lastPathComponent(const QString &path);

// `path` when it is not empty and names an existing folder; none otherwise.
std::optional<QString> _existingDir(const QString &path);

// The folders directly under which a missing target names a drive that is not mounted: the mount
// roots of this system (on macOS "/Volumes").
QStringList mountRoots();

// The outcome of the target check: the message to log and why, or the claimed destination.
struct TargetCheck {
    std::optional<QString> problem;
    RunRefusal refusal = RunRefusal::none;
    std::shared_ptr<const Destination> destination;
};

// Checks the target folder: creates it when only its last level is missing, claims it for the run (so a
// second import into it is refused) and probes that it takes new files, leaving nothing behind.
// With `backup`, the folder is the backup folder, and the messages say so.
QCoro::Task<TargetCheck> _checkTarget(QString targetFolder, const AppLocalizations &messages,
                                      bool backup = false);

// What an import would find at the target folder, for a dry run.
struct TargetPreview {
    std::optional<QString> problem;
    RunRefusal refusal = RunRefusal::none;
    // Missing, but an import would create it.
    bool missing = false;
};

// The target check of a dry run, which writes nothing: the folder is refused as the import would
// refuse it (unreachable, another import holds it, no right to write into it or, when only its last
// level is missing, into its parent), or usable.
QCoro::Task<TargetPreview> _previewTarget(QString targetFolder, const AppLocalizations &messages,
                                          bool backup = false);

// Why the backup folder cannot serve beside the card folder `source` and the destination `target`: it is
// the card or on it, the card lies in it, or it is the destination, inside it or around it (by their
// canonical paths). None when it can.
std::optional<std::pair<RunRefusal, QString>> backupOverlap(const QString &source, const QString &target,
                                                            const QString &backup,
                                                            const AppLocalizations &messages);

// True when the two folders (or, for one not made yet, its nearest existing parent) lie on one drive.
bool onSameDrive(const QString &first, const QString &second);

// A walk of the card for a list.
struct CardSearch {
    CardIndex index;
    // Without subfolder search nothing of the list lay at the top level, so the walk went through the
    // subfolders too: how many there were; 0 when it did not.
    int subfoldersSearched = 0;
};

// Walks the card folder; without `recursive`, once more into the subfolders when none of `entries` is
// found at the top level. Throws SearchCancelled when `isCancelled` answers true.
QCoro::Task<CardSearch> searchCard(QString source, bool recursive, QList<SelectionEntry> entries,
                                   std::function<bool()> isCancelled);

// The free space an import of `totalBytes` needs: the bytes plus the larger of 2 % and 200,000,000.
qint64 neededBytes(qint64 totalBytes);

// The import summary: the parts of the result and the plan's counts, joined with ", ". The copies are
// files; where a list entry brought more than one file (RAW and JPG), the entries copied follow in
// brackets, so that the summary speaks of the entries the table counts, too.
QString importSummary(const ImportResult &result, const ImportPlan &plan, qint64 entriesCopied,
                      const AppLocalizations &messages);

// The program that shows a folder or opens an address: "xdg-open" here, "open" on macOS.
QString openCommand();

// Starts `program` with the single argument `argument` and waits for it to end; what it prints is
// dropped. A program that cannot be started is ignored.
QCoro::Task<> runToEnd(QString program, QString argument);

} // namespace detail
