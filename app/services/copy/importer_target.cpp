#include "services/copy/importer.h"
#include "services/copy/importer_detail.h"

#include "model/text_conventions.h"

#include <QFileInfo>
#include <QStringList>
#include <fcntl.h>

namespace {

constexpr qint64 timeTolerance = 2'000'000;         // microseconds
constexpr qint64 sizeTolerance = 262'144;           // bytes
constexpr qint64 droppedMetadataTolerance = 65'536; // bytes
constexpr int maxCandidates = 9'999;

bool looksLikeEarlierCopy(const detail::EntryStatus &status, const CardFile &file) {
    return status.kind == detail::EntryStatus::Kind::regularFile &&
           qAbs(status.modifiedMicros - file.modified.instantMicros()) <= timeTolerance &&
           detail::plausibleCopySize(status.size, file.size);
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

QStringList ShotIdentity::tags() {
    return {QStringLiteral("DateTimeOriginal"), QStringLiteral("SubSecTimeOriginal"),
            QStringLiteral("SerialNumber"), QStringLiteral("ImageNumber")};
}

ShotIdentity ShotIdentity::of(const TagReading &reading, const QString &file) {
    const auto text = [&](const QString &tag) {
        return reading.value(file, tag).value_or(QString()).trimmed();
    };
    return {.dateTimeOriginal = text(QStringLiteral("DateTimeOriginal")),
            .subSecTimeOriginal = text(QStringLiteral("SubSecTimeOriginal")),
            .serialNumber = text(QStringLiteral("SerialNumber")),
            .imageNumber = text(QStringLiteral("ImageNumber"))};
}

bool _sameShot(const ShotIdentity &card, const ShotIdentity &other) {
    if (card.dateTimeOriginal.isEmpty())
        return true;
    const auto differ = [](const QString &a, const QString &b) {
        return !a.isEmpty() && !b.isEmpty() && a != b;
    };
    return card.dateTimeOriginal == other.dateTimeOriginal &&
           card.subSecTimeOriginal == other.subSecTimeOriginal &&
           !differ(card.serialNumber, other.serialNumber) && !differ(card.imageNumber, other.imageNumber);
}

bool plausibleCopySize(qint64 size, qint64 cardSize) {
    return qAbs(size - cardSize) <= sizeTolerance;
}

bool wholeCopySize(qint64 size, qint64 cardSize) {
    return size - cardSize <= sizeTolerance && cardSize - size <= droppedMetadataTolerance;
}

QCoro::Task<TargetChoice> _placeCopy(PlannedCopy copy, const Destination &destination, QString temporaryName,
                                     QSet<QString> &reservedNames, SamePhoto samePhoto) {
    if (!destination.unchanged())
        throw TargetLost();
    const int folder = destination.fd();
    const QString cardName = QFileInfo(copy.file.path).fileName();
    const QString stem = baseNameOf(cardName);
    const QString extension = cardName.mid(stem.size());
    for (int n = 1; n <= maxCandidates; ++n) {
        const QString candidate = n == 1 ? copy.targetName : stem + u'_' + QString::number(n) + extension;
        const QString key = candidate.toLower();
        if (n >= 2 && reservedNames.contains(key))
            continue;
        // Whatever another writer did since this look, the rename below notices it: a name taken
        // meanwhile is not claimed, a file changed meanwhile is not replaced.
        const EntryStatus status = entryStatus(folder, candidate);
        switch (status.kind) {
        case EntryStatus::Kind::none:
            if (placeNew(folder, temporaryName, candidate)) {
                reservedNames.insert(key);
                co_return TargetChoice{.name = candidate, .replaces = false};
            }
            break;
        case EntryStatus::Kind::regularFile: {
            if (!looksLikeEarlierCopy(status, copy.file))
                break;
            const bool same = co_await samePhoto(candidate);
            if (!destination.unchanged())
                throw TargetLost();
            if (same && replaceJudged(folder, temporaryName, candidate, status))
                co_return TargetChoice{.name = candidate, .replaces = true};
            break;
        }
        case EntryStatus::Kind::other:
            break;
        }
    }
    throw FileSystemError(QString::fromLatin1(noFreeFileName), copy.targetName);
}

} // namespace detail
