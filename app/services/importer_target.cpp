/*
 * Gives a copy held under a temporary name its final name in the destination folder. It tries the
 * planned name first, then numbered ones, and looks at what each holds: a free name is claimed, a
 * file that passes for an earlier copy is replaced, anything else is left alone. isEarlierCopy
 * applies the same comparison to a single path.
 */
#include "services/importer.h"
#include "services/importer_detail.h"

#include "model/text_conventions.h"

#include <QFileInfo>
#include <fcntl.h>

namespace {

constexpr qint64 timeTolerance = 2'000'000; // microseconds
constexpr qint64 sizeTolerance = 262'144;   // bytes
constexpr int maxCandidates = 9'999;

bool looksLikeEarlierCopy(const detail::EntryStatus &status, const CardFile &file) {
    // Both limits are inclusive and both must hold: a file 2 s newer and 262144 bytes larger still
    // matches, one microsecond or one byte more does not.
    return status.kind == detail::EntryStatus::Kind::regularFile &&
           qAbs(status.modifiedMicros - file.modified.instantMicros()) <= timeTolerance &&
           qAbs(status.size - file.size) <= sizeTolerance;
}

} // namespace

bool Importer::isEarlierCopy(const QString &path, const CardFile &file) {
    try {
        return looksLikeEarlierCopy(detail::entryStatus(AT_FDCWD, path), file);
    } catch (const detail::FileSystemError &) {
        return false;
    }
}

namespace detail {

TargetChoice _placeCopy(const PlannedCopy &copy, const Destination &destination, const QString &temporaryName,
                        QSet<QString> &reservedNames) {
    if (!destination.unchanged())
        throw TargetLost();
    const int folder = destination.fd();
    const QString cardName = QFileInfo(copy.file.path).fileName();
    const QString stem = baseNameOf(cardName);
    const QString extension = cardName.mid(stem.size());
    for (int n = 1; n <= maxCandidates; ++n) {
        const QString candidate = n == 1 ? copy.targetName : stem + u'_' + QString::number(n) + extension;
        const QString key = candidate.toLower();
        // Keys are lower case, so names that differ only in case count as one. The planned name (n
        // = 1) is tried even when reserved; only numbered names give way.
        if (n >= 2 && reservedNames.contains(key))
            continue;
        // Whatever another writer did since this look, the rename below notices it: a name taken
        // meanwhile is not claimed, a file changed meanwhile is not replaced.
        const EntryStatus status = entryStatus(folder, candidate);
        switch (status.kind) {
        case EntryStatus::Kind::none:
            if (placeNew(folder, temporaryName, candidate)) {
                reservedNames.insert(key);
                return {.name = candidate, .replaces = false};
            }
            break;
        case EntryStatus::Kind::regularFile:
            if (looksLikeEarlierCopy(status, copy.file) &&
                replaceJudged(folder, temporaryName, candidate, status))
                return {.name = candidate, .replaces = true};
            // A regular file that does not match, or whose replacement returns false, costs only
            // this candidate; the next number is tried.
            break;
        case EntryStatus::Kind::other:
            break;
        }
    }
    throw FileSystemError(QString::fromLatin1(noFreeFileName), copy.targetName);
}

} // namespace detail
