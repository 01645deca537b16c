#pragma once

#include "services/importer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Helpers for the importer tests: card files on disk, planned copies, one recorded run.
namespace testing {

// Writes a card file with the given bytes and modification time (microseconds since the epoch) and
// returns it as the card index would.
CardFile makeCardFile(const QString &path, const QByteArray &bytes, qint64 modifiedMicros);

PlannedCopy plannedCopy(const CardFile &file, const QString &targetName, qint64 rating = 0,
                        const QString &comment = {});

struct RecordedRun {
    ImportResult result;
    QStringList log;
    QList<QPair<qint64, qint64>> progress;
};

// Runs the importer to its end. `onLog` (if set) sees every line as it is logged.
RecordedRun runImport(Importer &importer, const QList<PlannedCopy> &copies, const QString &targetFolder,
                      const std::function<void(const QString &)> &onLog = {});

// Every name in the folder, hidden ones included, sorted.
QStringList folderEntries(const QString &folder);

QByteArray fileBytes(const QString &path);

} // namespace testing
