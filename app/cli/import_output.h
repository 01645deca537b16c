#pragma once

#include "cli/arguments.h"
#include "controller/import_controller.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What `corvella import --json` prints: JSON Lines (one compact object per line), written as the run
// goes, each object with a "type":
//   "start"   first: the schema version, the program and its version, and the run's settings;
//   "entry"   one per entry of the list, as soon as its outcome is settled (in the order the outcomes
//             settle; "index" is the entry's position in the list);
//   "summary" last: how the run ended, the exit code, the entries per outcome (and how many were
//             merged into another entry's copies), bytes and seconds.
// Reasons are stable codes ("notOnCard", "cardNotFound", ...) beside the log's text in the user's
// language. Within a schema version, fields and outcomes are only ever added.
namespace cli {

// What became of one entry, as an "entry" object tells it.
struct EntryEvent {
    // "copied", "missing", ... ("planned" in a dry run); none when the run did not reach the entry.
    std::optional<QString> outcome;
    QStringList cardPaths;
    QStringList destinationPaths;
    // With a backup folder: the paths of the second copies there.
    QStringList backupPaths = {};
    bool renamed = false;
    ReasonCode reason = ReasonCode::none;
    QString reasonText;
    // The entry names a photo whose copies another entry's files make: that entry's index.
    std::optional<qsizetype> mergedInto = {};

    static EntryEvent of(const RowOutcome &outcome);
};

// The entry of each row in a dry run's plan, in row order: planned (with the copies it would make,
// under their names), missing or filtered.
QList<EntryEvent> plannedEntries(const ImportPlan &plan, qsizetype rowCount, const QString &targetFolder);

class ImportEvents {
public:
    static constexpr int schemaVersion = 1;
    using Write = std::function<void(const QString &line)>;

    explicit ImportEvents(Write write);

    // The "start" object.
    void start(const Options &options);
    // Writes the entries of the controller's rows whose outcome is settled and not yet written.
    void follow(const ImportController &controller);
    // Every entry not written yet (a dry run's from its plan; with a null outcome where the run ended
    // before its plan), then the "summary". `refusal` and `reasonText` say why the run did not start
    // when the command refused it itself (a list that cannot be read).
    void finish(const ImportController &controller, bool dryRun, int exitCode, double seconds,
                const QString &refusal = {}, const QString &reasonText = {});

private:
    void writeObject(QJsonObject object, const QString &type);
    void writeEntry(qsizetype index, const ListRow &row, const EntryEvent &event);

    Write m_write;
    QSet<qint64> m_written;
    QHash<QString, qint64> m_counts;
    // Entries merged into another entry's copies.
    qint64 m_merged = 0;
    quint64 m_revision = 0;
};

} // namespace cli
