#pragma once

#include "l10n/localization.h"
#include "services/copy/copy_report.h"
#include "services/copy/destination.h"
#include "services/plan/import_plan.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QSet>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// What copying one file of the destination into the backup folder gave.
struct BackupFileCopy {
    // The operating system's message when a step failed.
    std::optional<QString> error = std::nullopt;
    // Read back from the backup's device, the copy did not give the destination copy's hash, twice.
    bool differs = false;

    bool ok() const { return !error && !differs; }
};

// Copies the file `name` of the open folder `from` to the new file `temporaryName` of the open folder `to`
// (kernel-side where the system can, else through a buffer), with the source's modification time where
// `withTime`, then flushes it, drops it from the cache and reads it back from its device: it must give
// `hash`, the hash the source was proven with. A copy that reads back wrong is made once more. Touches
// nothing but the two files; a failed copy leaves nothing behind. Blocks: run it on a worker.
BackupFileCopy copyProven(int from, const QString &name, int to, const QString &temporaryName,
                          const QByteArray &hash, bool withTime);

// The backup folder of an import: a second copy of every copy kept in the destination, made from that
// copy (the card is read once), proven on the backup's device against the same hash, and named as in the
// destination where it can be (else by the destination's rules: an earlier copy of the same photo is
// replaced, anything else gets the next number). The copies run on workers while the import goes on; they
// are put in place, and the reports of the planned copies handed on, in plan order. A backup folder that
// goes away ends the backup copies; the import goes on. Nothing is written anywhere but in the open
// folder.
class BackupStage {
public:
    using LogFunction = std::function<void(const QString &line)>;
    using ReportFunction = std::function<void(const CopyReport &report)>;
    // Whether the file `backupPath` shows the same photo as the destination's copy `destinationName`.
    using SameShot = std::function<QCoro::Task<bool>(QString destinationName, QString backupPath)>;

    // `copies` are the plan's copies, whose reports `take` gets in their order.
    BackupStage(std::shared_ptr<const Destination> backup, const Destination &destination, AppText text,
                QList<PlannedCopy> copies, SameShot sameShot);
    BackupStage(const BackupStage &) = delete;
    BackupStage &operator=(const BackupStage &) = delete;

    // Takes the report of the next planned copy; a copy kept in the destination gets its backup copy
    // started on a worker.
    void take(CopyReport report);
    // Puts in place the backup copies that are ready, in plan order, logging what there is to say, and
    // hands their reports on; with `all`, waits for every one taken.
    QCoro::Task<> deliver(bool all, LogFunction log, ReportFunction report);

    // Copies kept in both folders, and copies kept in the destination only.
    qint64 copied() const { return m_copied; }
    qint64 failed() const { return m_failed; }
    // The backup folder went away or was replaced during the run.
    bool lost() const { return m_lost; }
    // The backup folder's entries could not be flushed to its disk: it counts as lost, with its line.
    void markLost(const LogFunction &log) {
        m_lost = true;
        checkLost(log);
    }
    const std::shared_ptr<const Destination> &folder() const { return m_backup; }

private:
    struct Pending {
        PlannedCopy copy;
        CopyReport report;
        QString temporaryName = {};
        QString temporarySidecar = {};
        std::optional<QFuture<std::pair<BackupFileCopy, BackupFileCopy>>> copying = std::nullopt;
    };
    // Places the pending copy and completes its report; never throws a file-system error.
    QCoro::Task<> place(Pending &pending, const LogFunction &log);
    // Puts the backup copy of the sidecar beside the copy `placedName`; why not, when it cannot.
    std::optional<QString> placeSidecar(const Pending &pending, const QString &placedName) const;
    // Notes a lost backup folder once, with its line; true when it is lost.
    bool checkLost(const LogFunction &log);
    void fail(Pending &pending, const QString &reason, ReasonCode code, const LogFunction &log);

    std::shared_ptr<const Destination> m_backup;
    const Destination &m_destination;
    AppText m_text;
    QList<PlannedCopy> m_copies;
    qsizetype m_taken = 0;
    QSet<QString> m_reservedNames;
    SameShot m_sameShot;
    std::deque<Pending> m_pending;
    qint64 m_copied = 0;
    qint64 m_failed = 0;
    bool m_lost = false;
    bool m_lostLogged = false;
};
