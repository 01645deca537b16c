#pragma once

#include "services/copy/copy_report.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

struct ImportPlan;

// What the last import did for one row of the table.
struct RowOutcome {
    // In the order the counts are shown.
    enum class Kind { copied, copiedWithoutMetadata, destinationOnly, missing, notCopied, filtered };
    static constexpr int kindCount = 6;

    Kind kind = Kind::copied;
    // The row's card files, in plan order.
    QStringList cardPaths;
    // The paths of the copies written for the row, in plan order.
    QStringList destinationPaths;
    // With a backup folder: the paths of the second copies there, in plan order.
    QStringList backupPaths = {};
    // Why: the planner's text for a missing photo, the failure, the stop, or why the stars and notes
    // are missing; "" for a plain copy and a filtered row.
    QString reason;
    // The same as a stable name; none for a plain copy.
    ReasonCode reasonCode = ReasonCode::none;
    // How the row's file was chosen among files of the same name, and which time decided; "" when
    // there was nothing to choose.
    QString choice = {};
    // A copy was written under a name other than its card file's.
    bool renamed = false;
    // The planner took the newest of this many same-named files that nothing told apart, without a choice
    // by the photographer; 0 when there was nothing to choose or the photographer chose.
    qsizetype chosenAmong = 0;
    // The row names a photo that another row's copies serve: that row's position in the list (from 0).
    // Its outcome is that row's, and its stars and notes went into those copies.
    std::optional<qsizetype> mergedInto = {};

    // Copied without stars and notes, copied to the destination only (a backup folder was chosen),
    // missing, or not copied.
    static bool needsAttention(Kind kind);
    // Those, and a copy the planner chose among same-named files that nothing told apart.
    bool needsAttention() const { return needsAttention(kind) || chosenAmong > 0; }

    friend bool operator==(const RowOutcome &, const RowOutcome &) = default;
};

// "copied", "copiedWithoutMetadata", "destinationOnly", "missing", "notCopied", "filtered".
QString rowOutcomeName(RowOutcome::Kind kind);

// Gathers the outcomes of one import run: the plan decides the filtered and missing rows, the
// importer's reports the others, each as soon as all copies of its row are settled.
class OutcomeCollector {
public:
    // `rowIds` are the rows whose entries the plan was built from, in the same order. `cancelReason` is
    // the reason given to copies that a stop left out. With a `backupFolder`, a row counts as copied only
    // when its copies are kept in both folders.
    OutcomeCollector(QList<qint64> rowIds, const ImportPlan &plan, QString targetFolder, QString cancelReason,
                     QString backupFolder = {});

    // Takes the report of one planned copy; true when an outcome changed.
    bool record(const CopyReport &report);
    // Ends the run: copies without a report (the run broke off) are not copied, for `reason`.
    void finish(const QString &reason);
    // The outcome of the row is known and stays as it is: every copy of it is reported, or the run
    // has ended.
    bool isSettled(qint64 rowId) const;

    // By row id; a row is missing here until its outcome is known.
    const QHash<qint64, RowOutcome> &outcomes() const { return m_outcomes; }

private:
    struct Entry {
        bool filtered = false;
        QString missing;
        ReasonCode missingCode = ReasonCode::none;
        QString choice;
        // Same-named files that nothing told apart, when the photographer did not choose among them.
        qsizetype chosenAmong = 0;
        // The entry whose copies serve this one; -1 when none.
        qsizetype sameAs = -1;
        qsizetype planned = 0;
        QList<CopyReport> reports;
    };
    // Recomputes the outcome of an entry and of the entries that share its copies; true on a change.
    bool settle(qsizetype entryIndex);
    // False while the outcome is not known yet.
    bool outcomeOf(const Entry &entry, RowOutcome &outcome) const;
    bool isSettled(const Entry &entry) const;

    QList<qint64> m_rowIds;
    QHash<qint64, qsizetype> m_entryOfRow;
    QList<Entry> m_entries;
    QHash<qsizetype, QList<qsizetype>> m_sharers;
    QString m_targetFolder;
    QString m_cancelReason;
    QString m_backupFolder;
    // Set once the run has ended, to the reason for the copies left without a report.
    std::optional<QString> m_brokenOff;
    QHash<qint64, RowOutcome> m_outcomes;
};
