#pragma once

#include "controller/list_history.h"
#include "controller/list_rows.h"
#include "controller/row_marks.h"
#include "controller/row_outcomes.h"
#include "controller/run_ending.h"
#include "controller/settings.h"
#include "controller/transfer_rate.h"
#include "l10n/localization.h"
#include "model/import_options.h"
#include "model/selection_list.h"
#include "services/exiftool/exiftool.h"
#include "services/plan/import_plan.h"
#include "services/receipt/import_receipt.h"
#include "services/volumes/removable_cards.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class Cancellation;
class FileChooser;
class Destination;
class FolderVerifier;
class ExifToolSessions;
class Importer;
class PluginRegistry;
class SettingsStorePlugin;
class QTimer;

// Where the import run stands; `verifying` while a folder is checked against its receipt.
enum class ImportPhase { idle, searching, copying, verifying };

// "ImportPhase.idle", "ImportPhase.searching", "ImportPhase.copying".
QString importPhaseName(ImportPhase phase);

// The one central state of the program: the chosen folders and options, the loaded list and its rows,
// the selection and the comment being edited, the located ExifTool, the import phase and progress, and
// the log. Every change is followed by one `changed()` signal; the screens redraw from the getters.
// Every user action is one of the operations below. Lives as long as the program.
class ImportController : public QObject {
    Q_OBJECT

public:
    // How ExifTool is found.
    using LocateExifTool = std::function<QCoro::Task<std::optional<ExifTool>>()>;
    // Free bytes on the volume of a folder; none when they cannot be determined. Ends at once, with
    // none, when the run's cancellation is requested.
    using QueryAvailableBytes =
        std::function<QCoro::Task<std::optional<qint64>>(QString, std::shared_ptr<const Cancellation>)>;
    // Shows the target folder after an import.
    using RevealTarget = std::function<QCoro::Task<>(QString)>;
    // Asks whether the current list with corrected comments may be replaced.
    using ConfirmReplaceList = std::function<QCoro::Task<bool>()>;
    // Asks whether a list with corrected comments may be cleared.
    using ConfirmClearList = std::function<QCoro::Task<bool>()>;
    // Commits the open comment editor.
    using CommitEditing = std::function<void()>;
    // Milliseconds of a steady clock, for the copying speed.
    using Clock = std::function<qint64()>;
    // Rows per outcome, indexed by `RowOutcome::Kind`.
    using OutcomeCounts = std::array<qint64, RowOutcome::kindCount>;
    // Rows per mark, indexed by `RowMark::Kind`.
    using MarkCounts = std::array<qint64, RowMark::kindCount>;

    static constexpr qsizetype maxLogLines = 5000;
    // The free space kept in reserve besides 2 % of the planned bytes.
    static constexpr qint64 minimumReserveBytes = 200'000'000;

    // Texts in the language of the system's preferred locales.
    explicit ImportController(QObject *parent = nullptr);
    explicit ImportController(AppText text, QObject *parent = nullptr);
    ~ImportController() override;

    // --- Routines and hooks ---------------------------------------------------------------------
    void setLocateExifTool(LocateExifTool routine) { m_locateExifTool = std::move(routine); }
    void setQueryAvailableBytes(QueryAvailableBytes routine) { m_queryAvailableBytes = std::move(routine); }
    void setRevealTarget(RevealTarget routine) { m_revealTarget = std::move(routine); }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // How many ExifTool sessions an import writes through at once; 0 (the default): one per core, at
    // most `ExifToolSessions::maxCount`.
    void setExifToolSessionCount(int count) { m_exifToolSessionCount = count; }
    // Installed by the main page; without it a list is replaced without asking.
    const ConfirmReplaceList &confirmReplaceList() const { return m_confirmReplaceList; }
    void setConfirmReplaceList(ConfirmReplaceList hook) { m_confirmReplaceList = std::move(hook); }
    // Installed by the main page; without it `askThenClearList` clears without asking.
    const ConfirmClearList &confirmClearList() const { return m_confirmClearList; }
    void setConfirmClearList(ConfirmClearList hook) { m_confirmClearList = std::move(hook); }
    // Installed by the selection table.
    const CommitEditing &commitEditing() const { return m_commitEditing; }
    void setCommitEditing(CommitEditing hook) { m_commitEditing = std::move(hook); }

    // The platform services: the settings store that `load` opens, the file and folder chooser.
    void setSettingsStorePlugin(SettingsStorePlugin *plugin);
    void setFileChooser(FileChooser *chooser);
    // Takes both from the host's plug-in registry.
    void usePlugins(const PluginRegistry &registry);

    // --- State ------------------------------------------------------------------------------------
    const AppText &text() const { return m_text; }
    const QString &sourceFolder() const { return m_sourceFolder; }
    const QString &targetFolder() const { return m_targetFolder; }
    // The folder that gets a second copy of every photo, made from its verified copy in the destination;
    // "" for none (the default).
    const QString &backupFolder() const { return m_backupFolder; }
    bool recursive() const { return m_recursive; }
    CopyMode copyMode() const { return m_copyMode; }
    const RatingFilter &ratingFilter() const { return m_ratingFilter; }
    bool writeSidecars() const { return m_writeSidecars; }
    // Each import that keeps a file adds a generation to the destination's receipt; on by default.
    bool writeReceipt() const { return m_writeReceipt; }
    const QList<ListRow> &rows() const { return m_rows; }
    // The rows the table shows: all of them, or only those that need attention while that filter is on.
    QList<ListRow> shownRows() const;
    // After an import, the row's outcome needs attention; before it, the plan made ahead found its photo
    // missing, or same-named shots that wait for a choice.
    bool needsAttention(qint64 id) const;
    const RowIdSet &selected() const { return m_selected; }
    std::optional<qint64> anchorId() const { return m_anchorId; }
    std::optional<qint64> editingId() const { return m_editingId; }
    const std::optional<SelectionList> &selectionList() const { return m_selectionList; }
    qint64 nextRowId() const { return m_nextRowId; }
    bool commentsEdited() const { return m_commentsEdited; }
    const QStringList &logLines() const { return m_logLines; }
    // How many lines were ever logged, the dropped ones included: the newest n - k lines of
    // `logLines` are the ones logged since a reader saw the count k.
    qint64 loggedLineCount() const { return m_loggedLineCount; }
    const std::optional<ExifTool> &exifTool() const { return m_exifTool; }
    bool exifToolChecked() const { return m_exifToolChecked; }
    ImportPhase phase() const { return m_phase; }
    double progress() const { return m_progress; }
    // Bytes per second of the running import's copying, once it can be told.
    std::optional<double> copySpeed() const;
    // Seconds left of the running import's copying at that speed.
    std::optional<qint64> timeLeft() const;
    // What the last import did for each row, by row id; rows without an outcome are not in it. Kept
    // until the list, the card, the destination or an option changes, or the next import starts.
    const QHash<qint64, RowOutcome> &outcomes() const { return m_outcomes; }
    // The outcome of one row.
    std::optional<RowOutcome> outcome(qint64 id) const;
    // The outcome of the row is known and stays as it is until the next run: all of its copies are
    // settled, or the run has ended.
    bool outcomeSettled(qint64 id) const;
    // Counts the current rows by outcome.
    OutcomeCounts outcomeCounts() const;
    // Counts the changes of the outcomes.
    quint64 outcomesRevision() const { return m_outcomesRevision; }
    // Only the rows that need attention are shown.
    bool attentionOnly() const { return m_attentionOnly; }
    // The importer of the running import; null otherwise.
    const Importer *importer() const { return m_importer.get(); }
    // Cancel was requested for the running import, or for the last one until the next starts.
    bool cancelRequested() const;
    // How the last import or dry run ended; reset when the next one starts.
    const RunEnding &lastRun() const { return m_lastRun; }
    // The table's column widths as the user left them, by column name.
    const QHash<QString, int> &columnWidths() const { return m_columnWidths; }
    // How the last folder verification ended; none before the first and while one runs.
    const std::optional<Verification> &lastVerification() const { return m_lastVerification; }
    // What the running or last verification found, file by file, in the order it found it.
    const QList<FileCheck> &verificationChecks() const { return m_verificationChecks; }
    // The settings as the controller reads and writes them.
    const Settings &settings() const { return m_settings; }

    // True when there are rows, both folders are chosen and no import runs.
    bool canStart() const;
    // True when the extension (lower-cased, without dot) is txt, csv or json.
    static bool isListFile(const QString &path);
    // The first argument that names a list file, whether it exists or not.
    static std::optional<QString> listArgument(const QStringList &arguments);

    // --- Start-up and settings ------------------------------------------------------------------
    // What the entry does once the controller exists: reads the settings, then looks for ExifTool and,
    // without waiting for that search, loads the list named by the first list-file argument if that file
    // exists. Completes when both are done.
    QCoro::Task<> startUp(QStringList arguments);
    // Opens the settings store, reads the options, notifies, then searches for ExifTool. Runs once.
    QCoro::Task<> load();
    void setRecursive(bool value);
    void setWriteSidecars(bool value);
    void setWriteReceipt(bool value);
    void setCopyMode(CopyMode mode);
    void setRatingFilter(RatingFilter filter);
    // Keeps a column's width for the next start. Only the table shows it, so nothing is notified.
    void setColumnWidth(const QString &column, int width);

    // Appends one line, drops the oldest beyond 5000, notifies.
    void log(const QString &line);
    // Appends the lines, drops the oldest beyond 5000, notifies once.
    void log(const QStringList &lines);

    // --- The list ---------------------------------------------------------------------------------
    QCoro::Task<> loadList(QString path);
    QCoro::Task<> dropFiles(QStringList paths);
    QCoro::Task<> openList();
    void clearList();
    // Clears the list, asking first (through the confirmation hook) when comments were corrected.
    QCoro::Task<> askThenClearList();
    void removeRows(const QSet<qint64> &ids);
    void removeSelected();
    void selectAll();
    void select(qint64 id, bool range = false, bool toggle = false);
    // Shows only the rows that need attention (takes the hidden rows out of the selection), or all.
    void setAttentionOnly(bool value);
    void beginEditing(qint64 id);
    void cancelEditing();
    void updateComment(qint64 id, const QString &comment);
    // Removing rows, clearing the list and correcting comments can be taken back, step by step back to
    // the loaded list, and done again; only while no import runs.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

    // --- The import run -----------------------------------------------------------------------------
    QCoro::Task<> startImport();
    // A dry run: the checks, the card search, the plan and the space check of an import, with every
    // planned copy logged, writing nothing, not even the destination folder. Cancelled as an import is.
    QCoro::Task<> planImport();
    void cancelImport();

    // --- Planning ahead -----------------------------------------------------------------------------
    // With plan-ahead on (the window turns it on), the plan of the import is made in the background as
    // soon as a list and a card are known, and again whenever the list, the card folder, an option or a
    // choice changes (a plan under way for older values is cancelled). An import whose list, options
    // and card files are still those of that plan copies by it instead of planning again.
    void setPlanAhead(bool on);
    bool planAhead() const { return m_planAhead; }
    // What that plan says about each row, by row id; empty while none is known. Kept until a newer plan
    // replaces it, or the list or the card folder goes.
    const QHash<qint64, RowMark> &marks() const { return m_marks; }
    std::optional<RowMark> mark(qint64 id) const;
    // Counts the current rows by mark.
    MarkCounts markCounts() const;
    // Counts the changes of the marks.
    quint64 marksRevision() const { return m_marksRevision; }
    // A plan for the current list, card and options is being made.
    bool planningAhead() const { return m_planningAhead; }
    // The photographer's choice among a row's same-named candidates: these card paths are copied (one
    // shot, or all, each under a name of its own). An empty list takes the choice back (the newest
    // stands). Only while no import runs.
    void chooseCandidates(qint64 id, QStringList paths);
    // The choices, by row id.
    const QHash<qint64, QStringList> &choices() const { return m_choices; }

    // --- Verifying a folder against its receipt -------------------------------------------------
    // Checks `folder` against its receipt, logging each file, and, unless `readOnly`, adds the results
    // to the receipt. Runs only while no import does; cancelled as an import is.
    QCoro::Task<> verifyFolder(QString folder, bool readOnly = false);
    // Asks for a folder, then verifies it; false when no folder was chosen or the check could not begin.
    QCoro::Task<bool> chooseFolderToVerify();
    // For a program that is asked to end: cancels a running import, stops the search for ExifTool (it
    // finds nothing and says nothing, and no search starts after it), and calls `end` once the run has
    // ended with its summary and the start-up and the search have ended; at once when none is under way.
    void cancelThen(std::function<void()> end);
    // Looks for ExifTool and logs what it found. A call while a search runs waits for that search.
    QCoro::Task<> checkExifTool();
    QCoro::Task<> chooseSourceFolder();
    QCoro::Task<> chooseTargetFolder();
    QCoro::Task<> chooseBackupFolder();
    // Sets the backup folder ("" for none) and stores it; only while no import runs.
    void setBackupFolder(const QString &folder);

    // --- Memory cards the system mounts ---------------------------------------------------------
    // Follows the cards that `cards` reports: one that arrives while no card folder is chosen (or the
    // chosen one is missing) becomes the card folder; otherwise it is offered. Null: none are followed.
    void useRemovableCards(RemovableCards *cards);
    // The card offered in place of the chosen card folder; none when none is.
    const std::optional<RemovableCard> &offeredCard() const { return m_offeredCard; }
    // Takes the offered card as the card folder.
    void useOfferedCard();
    // The card folder was on a card that has been removed (until another folder is chosen).
    bool cardRemoved() const { return m_cardRemoved; }
    // After an import that ended with every photo copied and verified, the card it came from is ejected.
    bool ejectWhenDone() const { return m_ejectWhenDone; }
    void setEjectWhenDone(bool value);
    // Shows a folder in the file manager; a command that cannot start is ignored.
    static QCoro::Task<> revealFolder(QString path);
    // Opens the ExifTool website in the default browser.
    static QCoro::Task<> openWebsite();
    static constexpr QLatin1StringView exifToolWebsite{"https://exiftool.org/"};

signals:
    // Sent after every change of the state.
    void changed();

private:
    void notifyListeners();
    // Opens the settings store and reads the options, then notifies; the first part of `load`. Runs once.
    QCoro::Task<> readSettings();
    void logMarked(const QString &marker, const QString &text) { log(marker + text); }
    // The list as it stands, for the edit history.
    ListState listState() const;
    // Brings back a list from the edit history; the open editor closes.
    void restoreListState(ListHistory::Step step);
    // Undo (back) or redo (forward) one step, and says so in the log.
    void stepThroughHistory(bool forward);
    // Waits while ExifTool is searched for, or until `cancel` is requested.
    QCoro::Task<> searchEnded(std::shared_ptr<const Cancellation> cancel);
    // No import, start-up or search for ExifTool is under way.
    bool settled() const;
    // An import, or with `dryRun` its plan only: the checks, then `runImport`.
    QCoro::Task<> startRun(bool dryRun);
    // Logs why a run does not start and records it as its ending.
    void refuse(RunRefusal refusal, const QString &marker, const QString &text);
    // The run after the checks have passed; every way out of it ends in `finishRun`. True when the
    // target is to be shown. Without a destination (a dry run) it stops after the space check and
    // logs what the copying would do.
    QCoro::Task<bool> runImport(std::shared_ptr<const Destination> destination,
                                std::shared_ptr<ExifToolSessions> sessions,
                                std::shared_ptr<const Destination> backup);
    // The capture times the photos `paths` carry, read through the run's first ExifTool session, or in
    // a dry run (no `sessions`) through one of its own; a cancel cuts the reading short.
    QCoro::Task<PhotoTimes> readPhotoTimesOf(QStringList paths, std::shared_ptr<ExifToolSessions> sessions,
                                             std::shared_ptr<const Cancellation> cancellation);
    // Logs the copies a dry run would make, and its end.
    void logDryRun(const ImportPlan &plan, const QString &target);
    // The plan the worker makes, or none when `cancellation` is requested first.
    QCoro::Task<std::optional<ImportPlan>> unlessCancelled(QFuture<ImportPlan> future,
                                                           std::shared_ptr<const Cancellation> cancellation);
    // What a plan is made from; a plan made ahead serves an import whose inputs are the same.
    struct PlanInputs {
        QList<qint64> rowIds;
        QList<SelectionEntry> entries;
        QString source;
        bool recursive = true;
        CopyMode mode = CopyMode::automatic;
        RatingFilter filter;
        EntryChoices choices;
        bool exifTool = false;

        friend bool operator==(const PlanInputs &, const PlanInputs &) = default;
    };
    // A plan made ahead of the import, with the card walk it was made from.
    struct AheadPlan {
        PlanInputs inputs;
        CardIndex index;
        // How many capture times were read from the photos for it.
        qsizetype photoTimes = 0;
        ImportPlan plan;
    };
    PlanInputs planInputs() const;
    // Starts a plan ahead when the inputs have changed since the last one.
    void planAheadIfChanged();
    QCoro::Task<> planAhead(PlanInputs inputs, std::shared_ptr<Cancellation> cancellation);
    // Ends a plan ahead under way.
    void cancelPlanAhead();
    // The marks of `plan`, published.
    void setMarks(QHash<qint64, RowMark> marks);
    // Back to idle; copies the run left without a report count as not copied for `brokenOff`.
    void finishRun(const QString &brokenOff);
    // The outcomes of a run begin with its plan.
    void beginOutcomes(const ImportPlan &plan, const QString &target, const QString &backup);
    void takeReport(const CopyReport &report, qint64 plannedBytes);
    void publishOutcomes();
    // Forgets the last import's outcomes, e.g. when the list or an option changes.
    void clearOutcomes();
    // The folder chooser for the card, or for a folder the run writes into (`title` names which).
    QCoro::Task<std::optional<QString>> pickFolder(const QString &stored, bool target, QString title = {});
    // Adds the generation of the files the run put in place to the folder's receipt, and logs it; the
    // path of the generation, or "" when none was written.
    QCoro::Task<QString> writeReceiptOf(std::shared_ptr<const Destination> destination,
                                        QList<KeptFile> files);
    // The card folder chosen by the user or taken from an inserted card; the run's outcomes go with a
    // change.
    void setSourceFolder(const QString &folder);
    void cardArrived(const RemovableCard &card);
    void cardWentAway(const RemovableCard &card);
    // Makes the card the card folder, with its log line.
    void takeCard(const RemovableCard &card);
    // Ejects the card the card folder is on, when it is one, and logs how that went.
    QCoro::Task<> ejectCard();

    // Requested when the program is asked to end; the default search for ExifTool gives up on it.
    const std::shared_ptr<Cancellation> m_ending;
    LocateExifTool m_locateExifTool;
    int m_exifToolSessionCount = 0;
    QueryAvailableBytes m_queryAvailableBytes;
    RevealTarget m_revealTarget;
    Clock m_clock;
    ConfirmReplaceList m_confirmReplaceList;
    ConfirmClearList m_confirmClearList;
    CommitEditing m_commitEditing;
    AppText m_text;
    Settings m_settings;
    QPointer<SettingsStorePlugin> m_settingsPlugin;
    QPointer<FileChooser> m_fileChooser;
    bool m_loadStarted = false;
    // The stored options are being read.
    bool m_readingSettings = false;
    // `startUp` is under way.
    bool m_startingUp = false;
    // Requested when the search for ExifTool under way ends; none while none runs.
    std::shared_ptr<Cancellation> m_search;
    // A start is between its first check and the searching phase.
    bool m_startChecking = false;

    QString m_sourceFolder;
    QString m_targetFolder;
    QString m_backupFolder;
    bool m_recursive = true;
    CopyMode m_copyMode = CopyMode::automatic;
    RatingFilter m_ratingFilter;
    bool m_writeSidecars = false;
    QHash<QString, int> m_columnWidths;
    bool m_writeReceipt = true;
    bool m_ejectWhenDone = false;
    QPointer<RemovableCards> m_removableCards;
    std::optional<RemovableCard> m_offeredCard;
    bool m_cardRemoved = false;
    QList<ListRow> m_rows;
    RowIdSet m_selected;
    std::optional<qint64> m_anchorId;
    std::optional<qint64> m_editingId;
    std::optional<SelectionList> m_selectionList;
    qint64 m_nextRowId = 0;
    bool m_commentsEdited = false;
    ListHistory m_history;
    QStringList m_logLines;
    qint64 m_loggedLineCount = 0;
    std::optional<ExifTool> m_exifTool;
    bool m_exifToolChecked = false;
    ImportPhase m_phase = ImportPhase::idle;
    double m_progress = 0;
    std::shared_ptr<Importer> m_importer;
    std::shared_ptr<FolderVerifier> m_verifier;
    std::optional<Verification> m_lastVerification;
    QList<FileCheck> m_verificationChecks;
    // The cancellation of the running or last import run; none before the first.
    std::shared_ptr<Cancellation> m_cancellation;
    TransferRate m_rate;
    std::optional<OutcomeCollector> m_collector;
    RunEnding m_lastRun;
    QHash<qint64, RowOutcome> m_outcomes;
    quint64 m_outcomesRevision = 0;
    bool m_attentionOnly = false;
    bool m_planAhead = false;
    QTimer *m_planAheadTimer = nullptr;
    // The inputs of the plan ahead under way or last made; none before the first.
    std::optional<PlanInputs> m_aheadInputs;
    std::shared_ptr<Cancellation> m_aheadCancellation;
    std::shared_ptr<const AheadPlan> m_ahead;
    bool m_planningAhead = false;
    QHash<qint64, RowMark> m_marks;
    quint64 m_marksRevision = 0;
    QHash<qint64, QStringList> m_choices;
};
