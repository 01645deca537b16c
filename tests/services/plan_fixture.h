#pragma once

// Values, cards and readings shared by the planner's tests.

#include "card_tree.h"
#include "l10n/localization.h"
#include "model/text_conventions.h"
#include "services/plan/import_plan.h"

#include <QDir>
#include <QTemporaryDir>

namespace planfixture {

inline const QString warn = QStringLiteral("⚠️ ");
inline const QString info = QStringLiteral("ℹ️ ");

// A local wall-clock time on 2024-05-01, as a list without zone gives it.
inline DateTime local(int hour, int minute, int second = 0) {
    return *DateTime::fromComponents(DateTime::Kind::local, 2024, 5, 1, hour, minute, second);
}

// A file as the card walk reports it: its modification instant.
inline CardFile file(const QString &path, const DateTime &modified = local(9, 0), qint64 size = 100) {
    return CardFile{path, modified.toUtc(), size};
}

inline SelectionEntry entry(const QString &fileName, std::optional<DateTime> capturedAt = std::nullopt,
                            qint64 rating = 0, std::optional<QString> originalName = std::nullopt) {
    SelectionEntry result;
    result.fileName = fileName;
    result.originalName = originalName;
    result.rating = rating;
    result.capturedAt = capturedAt;
    return result;
}

// The index a walk would give for these files, in this order.
inline CardIndex indexOf(const QList<CardFile> &files) {
    CardIndex index;
    for (const CardFile &cardFile : files)
        index.byName[baseNameOf(cardFile.path).toLower()].append(cardFile);
    return index;
}

// Writes the files (paths relative to the card, each with its modification time) into a fresh card
// folder and walks it, as an import run does.
struct WrittenCard {
    QTemporaryDir dir;
    std::optional<CardIndex> index;

    WrittenCard(const QStringList &paths, const QList<DateTime> &modified) {
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (!cardtree::writeFile(dir.filePath(paths.at(i)), "x", modified.at(i).toUtc().instantMicros()))
                return;
        }
        index = cardtree::waitForIndex(dir.path(), true).index;
    }
    // The paths of the planned copies, relative to the card.
    QStringList planned(const ImportPlan &plan) const {
        QStringList paths;
        for (const PlannedCopy &copy : plan.copies)
            paths.append(QDir(dir.path()).relativeFilePath(copy.file.path));
        return paths;
    }
};

inline QStringList targetNames(const ImportPlan &plan) {
    QStringList names;
    for (const PlannedCopy &copy : plan.copies)
        names.append(copy.targetName);
    return names;
}

inline QStringList sourcePaths(const ImportPlan &plan) {
    QStringList paths;
    for (const PlannedCopy &copy : plan.copies)
        paths.append(copy.file.path);
    return paths;
}

} // namespace planfixture
