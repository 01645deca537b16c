/*
 * Turns a list of selected photos into a plan of which card files to copy and under which names.
 * Each entry that passes the rating filter is looked up in the card index by base name, and the
 * files found are split into pools by kind, one pool for each copy wanted. A clock offset
 * estimated over all these requests then gives entry and file pairs a distance in time. The pairs
 * are sorted closest first and files are handed out greedily, so the sort has to come before the
 * claiming. A last pass in list order gives the copies distinct names and logs entries left
 * without a file.
 */
#include "services/import_plan.h"

#include "l10n/app_localizations.h"
#include "localization.h"
#include "model/text_conventions.h"
#include "services/camera_clock_detail.h"
#include "services/card_index_detail.h"
#include "services/import_plan_detail.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace {

using std::chrono::microseconds;

const QString warningMarker = QStringLiteral("⚠️ ");
const QString infoMarker = QStringLiteral("ℹ️ ");
// Furthest a file's time may lie from the entry's before the pair is dropped. It applies only when
// the clock estimate is reliable, and a distance of exactly 120 seconds still passes.
constexpr microseconds matchWindow = std::chrono::seconds(120);

QString fileNameOf(const QString &path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The last folder of the path: "/DCIM/100ABC/IMG_1.JPG" gives "100ABC". A path without a slash, or
// with its only slash at the start, has no folder name and gives an empty string.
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
    // The group is greedy, so only the last suffix goes: "IMG_0001_2" gives "IMG_0001". A plain
    // "IMG_0001" matches too and gives "IMG", which is why the caller tries the full name first.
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

enum class FileKind { raw, image, other };

// Up to four lower-case ASCII letters or digits packed into one number, for comparisons.
constexpr quint32 packed(std::u16string_view extension) {
    // Each character takes eight bits, the first ending up highest: "jpg" becomes 0x6A7067. A
    // fifth character would push the first one out of the 32 bits.
    quint32 value = 0;
    for (const char16_t c : extension)
        value = value << 8 | quint32(c);
    return value;
}

// What CardFile::extension, isRawExtension and isImageExtension decide together, without building
// strings for the usual ASCII extensions: the planner classifies every candidate file.
FileKind kindOf(const CardFile &file) {
    // Holds the same extensions as `isRawExtension`; a change to one list has to be made in the
    // other, or ASCII and non-ASCII paths through this function would disagree with the public
    // check.
    static constexpr std::array<quint32, 27> raws = [] {
        std::array<quint32, 27> values{
            packed(u"arw"), packed(u"srf"), packed(u"sr2"), packed(u"cr2"), packed(u"cr3"), packed(u"crw"),
            packed(u"nef"), packed(u"nrw"), packed(u"raf"), packed(u"rw2"), packed(u"raw"), packed(u"rwl"),
            packed(u"orf"), packed(u"pef"), packed(u"dng"), packed(u"srw"), packed(u"mef"), packed(u"x3f"),
            packed(u"3fr"), packed(u"fff"), packed(u"iiq"), packed(u"erf"), packed(u"mrw"), packed(u"kdc"),
            packed(u"dcr"), packed(u"mos"), packed(u"gpr")};
        // The binary search below needs ascending order, and the list above is not written that
        // way. Sorting happens at compile time.
        std::sort(values.begin(), values.end());
        return values;
    }();
    static constexpr std::array<quint32, 7> images{packed(u"heic"), packed(u"heif"), packed(u"hif"),
                                                   packed(u"jpe"),  packed(u"jpeg"), packed(u"jpg"),
                                                   packed(u"png")};
    const char16_t *path = reinterpret_cast<const char16_t *>(file.path.constData());
    // Scans backwards for the last dot of the file name. The loop stops at the slash before the
    // name, or leaves `i` at -1 when there is none, so a dot in a folder name is never taken.
    qsizetype dot = -1;
    qsizetype i = file.path.size() - 1;
    for (; i >= 0; --i) {
        if (path[i] == u'/')
            break;
        if (path[i] == u'.' && dot < 0)
            dot = i;
    }
    // Covers both no dot at all and a dot that is the first character of the name. For "a/.jpg"
    // the slash is at 1 and the dot at 2, so the name counts as having no extension.
    if (dot <= i + 1)
        return FileKind::other; // no extension
    const qsizetype length = file.path.size() - dot - 1;
    // Every extension in both tables has three or four characters, and `packed` has room for no
    // more than four.
    if (length < 3 || length > 4)
        return FileKind::other;
    quint32 value = 0;
    for (qsizetype k = dot + 1; k < file.path.size(); ++k) {
        const char16_t c = path[k];
        if (c >= 0x80) {
            // Outside ASCII: the full rules decide.
            const QString extension = file.extension();
            return isRawExtension(extension)     ? FileKind::raw
                   : isImageExtension(extension) ? FileKind::image
                                                 : FileKind::other;
        }
        // Adding 32 turns an ASCII capital into its small letter, so "JPG" and "jpg" pack to the
        // same number.
        value = value << 8 | quint32((c >= u'A' && c <= u'Z') ? c + 32 : c);
    }
    if (std::binary_search(raws.begin(), raws.end(), value))
        return FileKind::raw;
    if (std::find(images.begin(), images.end(), value) != images.end())
        return FileKind::image;
    return FileKind::other;
}

} // namespace

// Matches exactly, so the extension has to be in lower case and without its dot.
bool isRawExtension(const QString &extension) {
    static const QSet<QString> raw{
        QStringLiteral("arw"), QStringLiteral("srf"), QStringLiteral("sr2"), QStringLiteral("cr2"),
        QStringLiteral("cr3"), QStringLiteral("crw"), QStringLiteral("nef"), QStringLiteral("nrw"),
        QStringLiteral("raf"), QStringLiteral("rw2"), QStringLiteral("raw"), QStringLiteral("rwl"),
        QStringLiteral("orf"), QStringLiteral("pef"), QStringLiteral("dng"), QStringLiteral("srw"),
        QStringLiteral("mef"), QStringLiteral("x3f"), QStringLiteral("3fr"), QStringLiteral("fff"),
        QStringLiteral("iiq"), QStringLiteral("erf"), QStringLiteral("mrw"), QStringLiteral("kdc"),
        QStringLiteral("dcr"), QStringLiteral("mos"), QStringLiteral("gpr")};
    return raw.contains(extension);
}

// Counts every planned copy, so an entry copied as both RAW and image adds both sizes. An empty
// plan gives 0.
qint64 ImportPlan::totalBytes() const {
    qint64 total = 0;
    for (const PlannedCopy &copy : copies)
        total += copy.file.size;
    return total;
}

namespace detail {

// In automatic mode images are used only when the entry has no RAW file at all. The pools returned
// may be empty; `buildImportPlan` removes those, so a pool's position does not tell its kind: with
// no RAW file, the images move to position 0.
QList<QList<CardFile>> _pools(const QList<CardFile> &files, CopyMode mode) {
    // The files of one kind, sorted by path. Paths are unique, so any sort gives the one order; most
    // pools hold one or two files, already in order.
    const auto poolOf = [&files](FileKind kind) {
        QList<CardFile> pool;
        for (const CardFile &file : files) {
            if (kindOf(file) == kind)
                pool.append(file);
        }
        const auto byPath = [](const CardFile &a, const CardFile &b) { return a.path < b.path; };
        if (!std::is_sorted(pool.cbegin(), pool.cend(), byPath))
            std::sort(pool.begin(), pool.end(), byPath);
        return pool;
    };
    switch (mode) {
    case CopyMode::rawOnly:
        return {poolOf(FileKind::raw)};
    case CopyMode::imageOnly:
        return {poolOf(FileKind::image)};
    case CopyMode::automatic: {
        QList<CardFile> raws = poolOf(FileKind::raw);
        return {raws.isEmpty() ? poolOf(FileKind::image) : std::move(raws)};
    }
    case CopyMode::both:
        return {poolOf(FileKind::raw), poolOf(FileKind::image)};
    }
    return {};
}

// An unknown capture time cannot tell two entries apart, so it counts as the same shot. The
// division drops fractions of a second: 2.9 seconds apart becomes 2 and still matches, while 3
// seconds does not.
bool _sameShot(const SelectionEntry &a, const SelectionEntry &b) {
    if (!a.capturedAt || !b.capturedAt)
        return true;
    const qint64 seconds =
        (a.capturedAt->instantMicros() - b.capturedAt->instantMicros()) / DateTime::microsPerSecond;
    return std::llabs(seconds) <= 2;
}

// Orders pairs by how good the match is, negative meaning `a` goes first. A smaller distance wins,
// and a known distance beats an unknown one. Modification time, newest first, counts only when
// both distances are unknown. Remaining ties go to the earlier request and then to the path, so
// the result does not depend on the order in which the pairs were built.
int Pair::compare(const Pair &a, const Pair &b) {
    if (a.distance && b.distance && *a.distance != *b.distance)
        return *a.distance < *b.distance ? -1 : 1;
    if (a.distance.has_value() != b.distance.has_value())
        return a.distance ? -1 : 1;
    if (!a.distance && !b.distance) {
        const qint64 aModified = a.file.modified.instantMicros();
        const qint64 bModified = b.file.modified.instantMicros();
        if (aModified != bModified)
            return aModified > bModified ? -1 : 1;
    }
    if (a.request != b.request)
        return a.request < b.request ? -1 : 1;
    return a.file.path.compare(b.file.path);
}

} // namespace detail

ImportPlan buildImportPlan(const QList<SelectionEntry> &entries, const CardIndex &index,
                           const RatingFilter &filter, CopyMode mode, const AppText &text) {
    const AppLocalizations &messages = text.messages();
    ImportPlan plan;

    // Requests: the entries that pass the filter and have files to choose from.
    QList<detail::Request> requests;
    requests.reserve(entries.size());
    for (const SelectionEntry &entry : entries) {
        if (!filter.passes(entry.rating)) {
            ++plan.filtered;
            continue;
        }
        const QString base = entry.baseName();
        QList<CardFile> files = index.lookup(base);
        // The suffix is taken off only when the exact name found nothing and the entry carries no
        // original name.
        if (files.isEmpty() && !entry.originalName) {
            if (const std::optional<QString> cameraName = withoutNumericSuffix(base))
                files = index.lookup(*cameraName);
        }
        if (files.isEmpty()) {
            plan.log.append(warningMarker + messages.planMissing(entry.fileName));
            ++plan.missing;
            continue;
        }
        QList<QList<CardFile>> pools = detail::_pools(files, mode);
        // Later steps rely on every pool holding at least one file, and on every request having at
        // least one pool.
        pools.removeIf([](const QList<CardFile> &pool) { return pool.isEmpty(); });
        if (pools.isEmpty()) {
            plan.log.append(warningMarker + messages.planNoMatchingFormat(base, text.copyMode(mode),
                                                                          availableExtensions(files)));
            ++plan.missing;
            continue;
        }
        // The position equals the request's index in `requests`; the claiming step uses it to get
        // from a pair back to its request, so the list must not be reordered or thinned out
        // afterwards.
        requests.append(detail::Request{requests.size(), entry, std::move(pools)});
    }

    // The camera clock.
    const detail::Clock clock = detail::Clock::estimate(requests);
    if (clock.offset.count() != 0)
        plan.log.append(infoMarker + messages.planClockOffset(detail::_formatOffset(clock.offset)));
    if (clock.measured && !clock.reliable)
        plan.log.append(infoMarker + messages.planTimesUnreliable());

    // Candidate pairs of the whole list, closest first.
    QList<detail::Pair> pairs;
    // An upper limit for the reservation, since the time window may drop some of the pairs.
    qsizetype candidates = 0;
    for (const detail::Request &request : std::as_const(requests))
        for (const QList<CardFile> &pool : request.pools)
            candidates += pool.size();
    pairs.reserve(candidates);
    for (const detail::Request &request : std::as_const(requests)) {
        for (qsizetype pool = 0; pool < request.pools.size(); ++pool) {
            for (const CardFile &file : request.pools.at(pool)) {
                const std::optional<microseconds> distance = clock.distance(request.entry, file);
                // A pair with an unknown distance is kept, as are all pairs when the clock is
                // unreliable; the sort then decides between them.
                if (clock.reliable && distance && *distance > matchWindow)
                    continue;
                pairs.append(detail::Pair{request.position, pool, file, distance});
            }
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const detail::Pair &a, const detail::Pair &b) {
        return detail::Pair::compare(a, b) < 0;
    });

    // Each file goes to at most one entry.
    QHash<QString, qsizetype> claimedBy;
    // Greedy: if one file is 1 second from entry A and 50 seconds from entry B, A's pair comes
    // first and takes it, and B goes on to its next closest file.
    for (const detail::Pair &pair : std::as_const(pairs)) {
        detail::Request &request = requests[pair.request];
        // This pool is already settled, either with a file or as a duplicate, and further pairs
        // must not change that.
        if (request.chosen[pair.pool] || request.blocked[pair.pool])
            continue;
        const auto claim = claimedBy.constFind(pair.file.path);
        if (claim == claimedBy.constEnd()) {
            claimedBy.insert(pair.file.path, pair.request);
            request.chosen[pair.pool] = pair.file;
        } else if (detail::_sameShot(requests.at(*claim).entry, request.entry)) {
            // The list names the same photo twice: it is copied once.
            request.blocked[pair.pool] = true;
        }
    }

    // Copies with unique target names, and the reports.
    const QString reasonCaptureTime = messages.planReasonCaptureTime();
    const QString reasonNewest = messages.planReasonNewest();
    QSet<QString> usedNames;
    usedNames.reserve(claimedBy.size());
    plan.copies.reserve(claimedBy.size());
    // Runs in list order, not in order of closeness, so the earlier entry keeps the plain name
    // when two names clash.
    for (const detail::Request &request : std::as_const(requests)) {
        bool warned = false;
        for (qsizetype pool = 0; pool < request.pools.size(); ++pool) {
            const QList<CardFile> &files = request.pools.at(pool);
            if (const std::optional<CardFile> &chosen = request.chosen[pool]) {
                const QString name = fileNameOf(chosen->path);
                if (files.size() >= 2) {
                    const QString &reason = request.entry.capturedAt ? reasonCaptureTime : reasonNewest;
                    plan.log.append(infoMarker + messages.planChosen(name, files.size(),
                                                                     folderNameOf(chosen->path), reason));
                }
                QString targetName = name;
                // Names are compared in lower case, so two that differ only in case do not meet in
                // one folder on a file system that ignores case. After "IMG_1.JPG", a file
                // "img_1.jpg" becomes "img_1_2.jpg".
                QString key = detail::lowerCased(name);
                for (int number = 2; usedNames.contains(key); ++number) {
                    // Always built from the original name, so a third clash gives "_3" and not
                    // "_2_3".
                    targetName = numberedName(name, number);
                    key = detail::lowerCased(targetName);
                }
                usedNames.insert(key);
                plan.copies.append(PlannedCopy{*chosen, targetName, request.entry});
            } else if (!request.blocked[pool] && !warned) {
                const CardFile other = clock.closest(request.entry, files);
                // Takes the clock offset back out of the file's time: with an offset of one hour,
                // a file modified at 15:00 is reported as shot at 14:00.
                const DateTime shot = DateTime::fromMicros(
                    DateTime::Kind::utc, other.modified.instantMicros() - clock.offset.count());
                plan.log.append(warningMarker +
                                messages.planOnlyOtherShot(request.entry.fileName, text.clock(shot)));
                ++plan.missing;
                warned = true;
            }
        }
    }
    return plan;
}
