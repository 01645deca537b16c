#include "services/copy/importer.h"
#include "services/copy/importer_detail.h"

#include "model/text_conventions.h"
#include "services/copy/disk_check.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 timeTolerance = 2'000'000;         // microseconds
constexpr qint64 sizeTolerance = 262'144;           // bytes
constexpr qint64 droppedMetadataTolerance = 65'536; // bytes
constexpr int maxCandidates = 9'999;

// Within time and size of the card file; where the destination keeps no file times, size alone is
// looked at, and the photo must prove itself otherwise (`SamePhoto`).
bool looksLikeEarlierCopy(const detail::EntryStatus &status, const CardFile &file, bool timesKept = true) {
    return status.kind == detail::EntryStatus::Kind::regularFile &&
           (!timesKept || qAbs(status.modifiedMicros - file.modified.instantMicros()) <= timeTolerance) &&
           detail::plausibleCopySize(status.size, file.size);
}

// The entry in the open folder that `name` names only in another letter case; empty when there is none.
QString caseVariant(int folder, const QString &name) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return {};
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return {};
    }
    QString variant;
    while (const dirent *entry = ::readdir(entries)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (entryName.compare(name, Qt::CaseInsensitive) == 0 && entryName != name) {
            variant = entryName;
            break;
        }
    }
    ::closedir(entries);
    return variant;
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

QCoro::Task<bool> _holdsBytes(int folder, QString name, QByteArray hash) {
    const WrittenHashes existing =
        co_await QtConcurrent::run(&diskWorkers(), hashesOfWritten, folder, name, false);
    co_return existing.hashes.has_value() && existing.hashes->whole == hash;
}

QCoro::Task<TargetChoice> _placeCopy(PlannedCopy copy, const Destination &destination, QString temporaryName,
                                     QSet<QString> &reservedNames, SamePhoto samePhoto) {
    if (!destination.unchanged())
        throw TargetLost();
    const int folder = destination.fd();
    const FileSystemTraits &keeps = destination.keeps();
    // A file system that folds case finds a name in any case by itself; one that only others read
    // without case is searched for the name in other case.
    const bool searchCase = keeps.caseBlindElsewhere && !keeps.foldsCase;
    const QString cardName = QFileInfo(copy.file.path).fileName();
    const QString stem = baseNameOf(cardName);
    const QString extension = cardName.mid(stem.size());
    for (int n = 1; n <= maxCandidates; ++n) {
        const QString candidate =
            keeps.permittedName(n == 1 ? copy.targetName : stem + u'_' + QString::number(n) + extension);
        const QString key = candidate.toLower();
        // Two planned names may come to the same permitted one: only the first claims it.
        if ((n >= 2 || candidate != copy.targetName) && reservedNames.contains(key))
            continue;
        // Whatever another writer did since this look, the rename below notices it: a name taken
        // meanwhile is not claimed, a file changed meanwhile is not replaced.
        QString name = candidate;
        EntryStatus status = entryStatus(folder, name);
        if (status.kind == EntryStatus::Kind::none && searchCase) {
            if (const QString variant = caseVariant(folder, candidate); !variant.isEmpty()) {
                name = variant;
                status = entryStatus(folder, name);
            }
        }
        switch (status.kind) {
        case EntryStatus::Kind::none:
            if (placeNew(folder, temporaryName, name)) {
                reservedNames.insert(key);
                co_return TargetChoice{.name = name, .replaces = false};
            }
            break;
        case EntryStatus::Kind::regularFile: {
            if (!looksLikeEarlierCopy(status, copy.file, keeps.keepsFileTimes))
                break;
            const bool same = co_await samePhoto(name);
            if (!destination.unchanged())
                throw TargetLost();
            // An earlier copy under another case keeps its name.
            if (same && replaceJudged(folder, temporaryName, name, status))
                co_return TargetChoice{.name = name, .replaces = true};
            break;
        }
        case EntryStatus::Kind::other:
            break;
        }
    }
    throw FileSystemError(QString::fromLatin1(noFreeFileName), copy.targetName);
}

} // namespace detail
