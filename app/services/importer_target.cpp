#include "services/importer.h"
#include "services/importer_detail.h"

#include "model/text_conventions.h"

#include <QFileInfo>

namespace {

constexpr qint64 timeTolerance = 2'000'000; // microseconds
constexpr qint64 sizeTolerance = 262'144;   // bytes
constexpr int maxCandidates = 9'999;

bool looksLikeEarlierCopy(const detail::EntryStatus &status, const CardFile &file) {
    return status.kind == detail::EntryStatus::Kind::regularFile &&
           qAbs(status.modifiedMicros - file.modified.instantMicros()) <= timeTolerance &&
           qAbs(status.size - file.size) <= sizeTolerance;
}

} // namespace

bool Importer::isEarlierCopy(const QString &path, const CardFile &file) {
    try {
        return looksLikeEarlierCopy(detail::entryStatus(path), file);
    } catch (const detail::FileSystemError &) {
        return false;
    }
}

namespace detail {

TargetChoice _chooseTarget(const PlannedCopy &copy, const QString &targetFolder,
                           QSet<QString> &reservedNames) {
    const QString cardName = QFileInfo(copy.file.path).fileName();
    const QString stem = baseNameOf(cardName);
    const QString extension = cardName.mid(stem.size());
    for (int n = 1; n <= maxCandidates; ++n) {
        const QString candidate = n == 1 ? copy.targetName : stem + u'_' + QString::number(n) + extension;
        const QString key = candidate.toLower();
        if (n >= 2 && reservedNames.contains(key))
            continue;
        const EntryStatus status = entryStatus(detail::joinedPath(targetFolder, candidate));
        switch (status.kind) {
        case EntryStatus::Kind::none:
            reservedNames.insert(key);
            return {.name = candidate, .replaces = false};
        case EntryStatus::Kind::regularFile:
            if (looksLikeEarlierCopy(status, copy.file))
                return {.name = candidate, .replaces = true};
            break;
        case EntryStatus::Kind::other:
            break;
        }
    }
    throw FileSystemError(QString::fromLatin1(noFreeFileName),
                          detail::joinedPath(targetFolder, copy.targetName));
}

} // namespace detail
