#include "services/plan/import_plan.h"

#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "model/text_conventions.h"
#include "services/card/card_index_detail.h"
#include "services/plan/camera_clocks_detail.h"
#include "services/plan/import_plan_detail.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString warningMarker = QStringLiteral("⚠️ ");
const QString infoMarker = QStringLiteral("ℹ️ ");

QString fileNameOf(const QString &path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString folderNameOf(const QString &path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return QString();
    const QStringView folder = QStringView(path).left(slash);
    return folder.mid(folder.lastIndexOf(u'/') + 1).toString();
}

// "IMG_0001.JPG" with the number 2 gives "IMG_0001_2.JPG"; a name without extension gets the suffix at
// its end. A leading dot does not start an extension.
QString numberedName(const QString &name, int number) {
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString suffix = u'_' + QString::number(number);
    if (dot <= 0)
        return name + suffix;
    return name.left(dot) + suffix + name.mid(dot);
}

// The camera's name for a list name with a numeric suffix: "IMG_0001" for "IMG_0001_2".
std::optional<QString> withoutNumericSuffix(const QString &base) {
    // "^(.+)_\d+$" with ECMAScript's "." (no line terminators) and end of text.
    static const QRegularExpression suffix(QStringLiteral("^([^\\n\\r\\x{2028}\\x{2029}]+)_[0-9]+\\z"));
    const QRegularExpressionMatch match = suffix.match(base);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

// The distinct extensions of the files, upper case, in order of first appearance.
QString availableExtensions(const QList<CardFile> &files) {
    QStringList extensions;
    for (const CardFile &file : files) {
        const QString extension = file.extension().toUpper();
        if (!extensions.contains(extension))
            extensions.append(extension);
    }
    return extensions.join(QStringLiteral(", "));
}

// The files found under one name and the non-empty pools the copy mode takes from them; shared by
// every request for that name.
struct Found {
    QList<CardFile> files;
    QList<QList<CardFile>> pools;
};

// Looks each name up once: a list may name the same photo thousands of times.
class Finder {
public:
    Finder(const CardIndex &index, CopyMode mode)
        : m_index(index)
        , m_mode(mode) {}

    Found find(const QString &baseName) {
        const QString key = detail::nameKey(baseName);
        auto found = m_found.constFind(key);
        if (found == m_found.constEnd()) {
            Found result{m_index.lookup(key), {}};
            result.pools = detail::_pools(result.files, m_mode);
            result.pools.removeIf([](const QList<CardFile> &pool) { return pool.isEmpty(); });
            found = m_found.insert(key, result);
        }
        return *found;
    }

private:
    const CardIndex &m_index;
    CopyMode m_mode;
    QHash<QString, Found> m_found;
};

// The files an entry finds, and under which name.
struct Lookup {
    Found found;
    // The base name the files were found under: the entry's own, or the camera's name for a list name
    // with a numeric suffix.
    QString cardName;
    bool byNameOnly = false;
};

Lookup lookUp(Finder &finder, const SelectionEntry &entry) {
    const QString base = entry.baseName();
    Lookup lookup{finder.find(base), base, false};
    if (lookup.found.files.isEmpty() && !entry.originalName) {
        if (const std::optional<QString> cameraName = withoutNumericSuffix(base))
            lookup = Lookup{finder.find(*cameraName), *cameraName, true};
    }
    return lookup;
}

// Why a pool of a request stays empty: its files went to other entries, or the card only holds a
// shot of that name from another time (shown with its date when it is on another day).
QString missingLine(const detail::Request &request, qsizetype pool, const detail::CardClocks &clocks,
                    const AppText &text) {
    const AppLocalizations &messages = text.messages();
    const SelectionEntry &entry = request.entry;
    if (request.hadCandidates[pool])
        return messages.planFilesTaken(entry.fileName, request.cardName);
    const DateTime shot = clocks.shotTime(clocks.closest(entry, request.pools.at(pool)));
    if (entry.capturedAt && shot.toLocal().date() != entry.capturedAt->toLocal().date())
        return messages.planOnlyOtherShotOnDate(entry.fileName, text.date(shot), text.clock(shot));
    return messages.planOnlyOtherShot(entry.fileName, text.clock(shot));
}

// The clock lines: with one camera, how far the card's file times are off, or that they cannot be
// trusted; with several, a line for each camera whose clock is off (by its file times or the capture
// times in its photos), and once that file times cannot be trusted.
QStringList clockLines(const detail::CardClocks &clocks, const AppLocalizations &messages) {
    QStringList lines;
    qsizetype fileTimeCameras = 0;
    bool unreliable = false;
    for (const detail::CardClocks::Group &group : clocks.groups()) {
        if (!group.fromPhoto) {
            ++fileTimeCameras;
            unreliable = unreliable || (group.clock.measured && !group.clock.reliable);
        }
    }
    if (fileTimeCameras <= 1) {
        const detail::Clock &card = clocks.cardClock(false);
        if (card.offset.count() != 0)
            lines.append(infoMarker + messages.planClockOffset(detail::_formatOffset(card.offset)));
    }
    for (const detail::CardClocks::Group &group : clocks.groups()) {
        if (group.clock.offset.count() == 0 || (!group.fromPhoto && fileTimeCameras <= 1))
            continue;
        const QString offset = detail::_formatOffset(group.clock.offset);
        lines.append(infoMarker + (group.fromPhoto ? messages.planPhotoClockOffset(group.label, offset)
                                                   : messages.planCameraClockOffset(group.label, offset)));
    }
    if (unreliable)
        lines.append(infoMarker + messages.planTimesUnreliable());
    return lines;
}

// The files a request's pool copies: the one the planner gave it, or, where nothing told same-named
// files apart, those the photographer chose among them (none that another entry copies). Records the
// candidates and whether a choice decided in `entryPlan`.
struct Picked {
    QList<CardFile> files;
    bool byUser = false;
};

Picked pickedFiles(const detail::Request &request, qsizetype pool, const EntryChoices &choices,
                   const QSet<QString> &claimed, EntryPlan &entryPlan) {
    const CardFile &chosen = *request.chosen[pool];
    const QList<CardFile> &files = request.pools.at(pool);
    if (files.size() < 2 || request.entry.capturedAt || request.byNameOnly)
        return {{chosen}};
    entryPlan.candidates += files;
    std::sort(entryPlan.candidates.begin(), entryPlan.candidates.end(),
              [](const CardFile &a, const CardFile &b) { return a.path < b.path; });
    const auto choice = choices.constFind(request.entryIndex);
    if (choice == choices.cend())
        return {{chosen}};
    QList<CardFile> picked;
    for (const CardFile &file : files) {
        if (choice->contains(file.path) && (file.path == chosen.path || !claimed.contains(file.path)))
            picked.append(file);
    }
    if (picked.isEmpty())
        return {{chosen}};
    entryPlan.chosenByUser = true;
    return {picked, true};
}

} // namespace

QStringList photosToRead(const QList<SelectionEntry> &entries, const CardIndex &index,
                         const RatingFilter &filter, CopyMode mode) {
    Finder finder(index, mode);
    QSet<const CardFile *> seenPools;
    QStringList paths;
    for (const SelectionEntry &entry : entries) {
        if (!entry.capturedAt || !filter.passes(entry.rating))
            continue;
        const Lookup lookup = lookUp(finder, entry);
        for (const QList<CardFile> &pool : lookup.found.pools) {
            if (pool.size() < 2 || seenPools.contains(pool.constData()))
                continue;
            seenPools.insert(pool.constData());
            for (const CardFile &file : pool)
                paths.append(file.path);
        }
    }
    // A file is in one pool only: its name and kind decide which.
    std::sort(paths.begin(), paths.end());
    return paths;
}

QList<QList<CardFile>> candidateShots(const QList<CardFile> &candidates) {
    QList<QList<CardFile>> shots;
    QHash<QString, qsizetype> shotOfFolder;
    for (const CardFile &file : candidates) {
        const QString folder = file.path.left(file.path.lastIndexOf(u'/'));
        const auto found = shotOfFolder.constFind(folder);
        if (found == shotOfFolder.cend()) {
            shotOfFolder.insert(folder, shots.size());
            shots.append({file});
        } else {
            shots[*found].append(file);
        }
    }
    return shots;
}

qint64 ImportPlan::totalBytes() const {
    qint64 total = 0;
    for (const PlannedCopy &copy : copies)
        total += copy.file.size;
    return total;
}

ImportPlan buildImportPlan(const QList<SelectionEntry> &entries, const CardIndex &index,
                           const RatingFilter &filter, CopyMode mode, const AppText &text,
                           const PhotoTimes &photoTimes, const EntryChoices &choices) {
    const AppLocalizations &messages = text.messages();
    ImportPlan plan;

    // Requests: the entries that pass the filter and have files to choose from.
    QList<detail::Request> requests;
    QList<detail::Shot> shots;
    requests.reserve(entries.size());
    shots.reserve(entries.size());
    detail::LocalInstants instants;
    Finder finder(index, mode);
    plan.entries.resize(entries.size());
    for (qsizetype entryIndex = 0; entryIndex < entries.size(); ++entryIndex) {
        const SelectionEntry &entry = entries.at(entryIndex);
        EntryPlan &entryPlan = plan.entries[entryIndex];
        if (!filter.passes(entry.rating)) {
            entryPlan.filtered = true;
            ++plan.filtered;
            continue;
        }
        const QString base = entry.baseName();
        const Lookup lookup = lookUp(finder, entry);
        const Found &found = lookup.found;
        if (found.files.isEmpty()) {
            entryPlan.missing = messages.planMissing(entry.fileName);
            entryPlan.missingCode = ReasonCode::notOnCard;
            plan.log.append(warningMarker + entryPlan.missing);
            ++plan.missing;
            continue;
        }
        if (found.pools.isEmpty()) {
            entryPlan.missing =
                messages.planNoMatchingFormat(base, text.copyMode(mode), availableExtensions(found.files));
            entryPlan.missingCode = ReasonCode::noFileForCopyMode;
            plan.log.append(warningMarker + entryPlan.missing);
            ++plan.missing;
            continue;
        }
        requests.append(detail::Request{
            .position = requests.size(),
            .entry = entry,
            .pools = found.pools,
            .cardName = lookup.cardName,
            .byNameOnly = lookup.byNameOnly,
            .imageFallback = mode == CopyMode::automatic && found.pools.size() == 2,
            .entryIndex = entryIndex,
        });
        shots.append(detail::Shot::of(entry, instants));
    }

    // The cameras' clocks.
    const detail::CardClocks clocks = detail::CardClocks::estimate(requests, photoTimes);
    plan.log.append(clockLines(clocks, messages));

    detail::_assignFiles(requests, shots, clocks);
    // Rows that name a photo whose copies another row's files make: those copies carry what all ask.
    const QHash<qsizetype, QList<qsizetype>> repeats = detail::_repeatsByServer(requests);

    // Copies with unique target names, and the reports.
    const QString reasonFileTime = messages.planReasonFileTime();
    const QString reasonClosestTime = messages.planReasonClosestTime();
    const QString reasonPhotoTime = messages.planReasonPhotoTime();
    const QString reasonClosestPhotoTime = messages.planReasonClosestPhotoTime();
    const QString reasonNewest = messages.planReasonNewest();
    const QString reasonYourChoice = messages.planReasonYourChoice();
    QSet<QString> claimed;
    for (const detail::Request &request : std::as_const(requests)) {
        for (const std::optional<CardFile> &chosen : request.chosen) {
            if (chosen)
                claimed.insert(chosen->path);
        }
    }
    QSet<QString> usedNames;
    for (const detail::Request &request : std::as_const(requests)) {
        const SelectionEntry &entry = request.entry;
        const auto served = repeats.constFind(request.position);
        const std::optional<detail::RepeatedRows> merged =
            served == repeats.cend()
                ? std::nullopt
                : std::optional(detail::_mergeRepeats(requests, request.position, *served));
        bool warned = false;
        for (qsizetype pool = 0; pool < request.pools.size(); ++pool) {
            const QList<CardFile> &files = request.pools.at(pool);
            if (request.chosen[pool]) {
                EntryPlan &entryPlan = plan.entries[request.entryIndex];
                const Picked picked = pickedFiles(request, pool, choices, claimed, entryPlan);
                for (const CardFile &file : picked.files) {
                    const QString name = fileNameOf(file.path);
                    const QString folder = folderNameOf(file.path);
                    if (request.byNameOnly && !entry.capturedAt) {
                        plan.log.append(infoMarker +
                                        messages.planMatchedByName(entry.fileName, name, folder));
                    } else if (files.size() >= 2) {
                        // Which time decided: the one in the photo or the file's, and whether it matched.
                        const detail::CardClocks::Stamp stamp = clocks.stampsOf({file}).first();
                        const bool reliable = clocks.clockOf(stamp).reliable;
                        const QString &reason = picked.byUser       ? reasonYourChoice
                                                : !entry.capturedAt ? reasonNewest
                                                : stamp.fromPhoto
                                                    ? (reliable ? reasonPhotoTime : reasonClosestPhotoTime)
                                                    : (reliable ? reasonFileTime : reasonClosestTime);
                        if (!entryPlan.choice.isEmpty())
                            entryPlan.choice += u'\n';
                        const QString line = messages.planChosen(name, files.size(), folder, reason);
                        entryPlan.choice += line;
                        plan.log.append(infoMarker + line);
                    }
                    QString targetName = name;
                    QString key = detail::nameKey(name);
                    for (int number = 2; usedNames.contains(key); ++number) {
                        targetName = numberedName(name, number);
                        key = detail::nameKey(targetName);
                    }
                    usedNames.insert(key);
                    plan.copies.append(
                        PlannedCopy{file, targetName, merged ? merged->entry : entry, request.entryIndex});
                }
            } else if (request.blocked[pool]) {
                plan.entries[request.entryIndex].sameAs = requests.at(request.blockedBy[pool]).entryIndex;
            } else if (!warned) {
                EntryPlan &entryPlan = plan.entries[request.entryIndex];
                entryPlan.missing = missingLine(request, pool, clocks, text);
                entryPlan.missingCode =
                    request.hadCandidates[pool] ? ReasonCode::filesTaken : ReasonCode::onlyOtherShot;
                plan.log.append(warningMarker + entryPlan.missing);
                ++plan.missing;
                warned = true;
            }
        }
        if (merged) {
            plan.log.append(merged->identical
                                ? infoMarker + messages.logRowsRepeated(entry.fileName, merged->rows)
                                : warningMarker + messages.logRowsMerged(entry.fileName, merged->rows));
        }
    }
    return plan;
}
