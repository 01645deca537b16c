#pragma once

#include "model/import_options.h"
#include "model/selection_list.h"
#include "services/card/card_index.h"
#include "services/reason_code.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class AppText;

// One file to copy. An immutable value.
struct PlannedCopy {
    // The card file to copy.
    CardFile file;
    // The file name of the copy; unique within its plan without regard to case.
    QString targetName;
    // The list entry whose rating and comment go into the copy. Where several entries name the photo,
    // it carries the highest stars among them and every distinct note, in list order, one per line.
    SelectionEntry entry;
    // The entry's position in the list of entries the plan was built from.
    qsizetype entryIndex = 0;

    friend bool operator==(const PlannedCopy &, const PlannedCopy &) = default;
};

// What the plan holds for one entry of the list, beyond its copies.
struct EntryPlan {
    // Left out by the rating filter.
    bool filtered = false;
    // Why nothing (or not everything) of the entry could be planned: the planner's log text without its
    // marker; "" when everything could.
    QString missing;
    // The same as a stable name; none when nothing is missing.
    ReasonCode missingCode = ReasonCode::none;
    // The entry whose copy serves this one too: the list names the same photo twice.
    std::optional<qsizetype> sameAs;
    // How its file was chosen among files of the same name: the planner's log text without its
    // marker; "" when there was nothing to choose.
    QString choice = {};
    // Same-named files that nothing told apart (the entry has no capture time), in path order: the
    // newest is copied unless the photographer chose among them. Empty when there was one file, or when
    // the capture time decided.
    QList<CardFile> candidates = {};
    // The photographer's choice among the candidates decided what is copied.
    bool chosenByUser = false;

    friend bool operator==(const EntryPlan &, const EntryPlan &) = default;
};

// What an import run copies, decided before anything is copied.
struct ImportPlan {
    // In the order of the entries that produced them; within one entry the RAW file before the image.
    QList<PlannedCopy> copies;
    // One per entry, in the order of the entries.
    QList<EntryPlan> entries;
    // Log lines, each with its marker ("⚠️ ", "ℹ️ "), to be appended to the log in this order.
    QStringList log;
    // Entries left out by the rating filter.
    qint64 filtered = 0;
    // Entries for which nothing (or not everything) could be planned.
    qint64 missing = 0;

    // The sum of the sizes of the planned files.
    qint64 totalBytes() const;
};

// The capture times the photos themselves carry, by card path: local wall-clock times, or instants
// where the photo names its offset from UTC.
using PhotoTimes = QHash<QString, DateTime>;

// By entry index: the card paths the photographer chose among the entry's same-named candidates (one
// shot, or all of them, each copied under a name of its own).
using EntryChoices = QHash<qsizetype, QStringList>;

// Same-named candidates grouped by the folder that holds them, one group per shot (its RAW and image
// file together), in path order.
QList<QList<CardFile>> candidateShots(const QList<CardFile> &candidates);

// The RAW extensions, lower case, without dot (27 of them).
bool isRawExtension(const QString &extension);

// The card files whose own capture time can decide between files of the same name: every file of a pool
// that holds several, for the entries with a capture time that the plan would look up. Each once, in
// path order.
QStringList photosToRead(const QList<SelectionEntry> &entries, const CardIndex &index,
                         const RatingFilter &filter, CopyMode mode);

// Matches the entries (in table order) to the files of the card: applies the rating filter, finds each
// entry's files by base name (a name with a numeric suffix such as IMG_0001_2 falls back to IMG_0001),
// keeps the files the copy mode asks for, tells same-named files apart with the camera clock estimate,
// gives each file to at most one entry and makes the target names unique. Entries that name the same
// photo share its copies, which carry what all of them ask (logged, with the rows, as a warning where
// their stars or notes differ). Files are compared with the
// list by the capture time in the photo where `photoTimes` holds it, else by their file time, each
// camera on the card with a clock of its own. Where nothing tells same-named files apart, the newest is
// copied unless `choices` names others among them. `text` supplies the log texts, the copy mode's name
// and the clock format. Touches no file and never fails.
ImportPlan buildImportPlan(const QList<SelectionEntry> &entries, const CardIndex &index,
                           const RatingFilter &filter, CopyMode mode, const AppText &text,
                           const PhotoTimes &photoTimes = {}, const EntryChoices &choices = {});
