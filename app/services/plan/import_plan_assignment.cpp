// Candidate pairs and their assignment: each file goes to at most one entry, the closest matches of
// the whole list first.

#include "services/plan/camera_clocks_detail.h"
#include "services/plan/import_plan_detail.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace detail {

namespace {

using std::chrono::microseconds;

constexpr microseconds matchWindow = std::chrono::seconds(120);

// The distinct files of all requests, sorted by path, and for each pool the places of its files.
// Requests for one name share their pools, so each shared pool is looked at once.
struct FileTable {
    QList<CardFile> files;
    QHash<const CardFile *, QList<quint32>> placesOfPool;

    explicit FileTable(const QList<Request> &requests) {
        QHash<QString, qsizetype> indexOfPath;
        QList<const QList<CardFile> *> pools;
        for (const Request &request : requests) {
            for (const QList<CardFile> &pool : request.pools) {
                if (placesOfPool.contains(pool.constData()))
                    continue;
                placesOfPool.insert(pool.constData(), {});
                pools.append(&pool);
                for (const CardFile &file : pool) {
                    if (!indexOfPath.contains(file.path)) {
                        indexOfPath.insert(file.path, files.size());
                        files.append(file);
                    }
                }
            }
        }
        // Paths are unique, so the order by path is one total order.
        QList<quint32> order(files.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [this](quint32 a, quint32 b) { return files.at(a).path < files.at(b).path; });
        QList<quint32> placeOfIndex(files.size());
        for (qsizetype place = 0; place < order.size(); ++place)
            placeOfIndex[order.at(place)] = quint32(place);
        for (const QList<CardFile> *pool : std::as_const(pools)) {
            QList<quint32> &places = placesOfPool[pool->constData()];
            places.reserve(pool->size());
            for (const CardFile &file : *pool)
                places.append(placeOfIndex.at(indexOfPath.value(file.path)));
        }
        QList<CardFile> sorted;
        sorted.reserve(files.size());
        for (quint32 index : std::as_const(order))
            sorted.append(files.at(index));
        files = std::move(sorted);
    }
};

// Appends the pairs of one pool that the clocks let through (all of them unless the file's clock is
// reliable, then those within 120 seconds). True when there was at least one.
bool appendPairs(QList<Pair> &pairs, const Request &request, const CardClocks &clocks, const FileTable &table,
                 qsizetype pool) {
    const QList<CardFile> &files = request.pools.at(pool);
    const QList<quint32> places = table.placesOfPool.value(files.constData());
    const QList<CardClocks::Stamp> stamps = clocks.stampsOf(files);
    bool any = false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::optional<microseconds> distance = clocks.distance(request.entry, stamps.at(i));
        if (clocks.clockOf(stamps.at(i)).reliable && distance && *distance > matchWindow)
            continue;
        pairs.append(Pair::of(request, pool, places.at(i), distance, files.at(i).modified.instantMicros()));
        any = true;
    }
    return any;
}

// Which request claimed each file.
class Claims {
public:
    Claims(const FileTable &table, const QList<Shot> &shots)
        : m_table(table)
        , m_shots(shots)
        , m_claimedBy(table.files.size(), -1) {}

    // Sorts the pairs and hands each file to the first request that wants it.
    void assign(QList<Pair> &pairs, QList<Request> &requests) {
        std::sort(pairs.begin(), pairs.end());
        for (const Pair &pair : std::as_const(pairs)) {
            Request &request = requests[pair.request()];
            const qsizetype pool = pair.pool();
            if (request.chosen[pool] || request.blocked[pool])
                continue;
            qint32 &claim = m_claimedBy[pair.file()];
            if (claim < 0) {
                claim = qint32(request.position);
                request.chosen[pool] = m_table.files.at(pair.file());
            } else if (_sameShot(m_shots.at(claim), m_shots.at(request.position))) {
                // The list names the same photo twice: it is copied once.
                request.blocked[pool] = true;
                request.blockedBy[pool] = claim;
            }
        }
    }

private:
    const FileTable &m_table;
    const QList<Shot> &m_shots;
    QList<qint32> m_claimedBy;
};

// An auto request keeps one pool: the one that served it, or both merged when neither did (a report
// about the missing shot then looks at all its files).
void keepServingPool(Request &request) {
    const qsizetype serving = request.chosen[0] || request.blocked[0]   ? 0
                              : request.chosen[1] || request.blocked[1] ? 1
                                                                        : -1;
    if (serving < 0) {
        request.pools = {request.pools.at(0) + request.pools.at(1)};
        request.hadCandidates = {request.hadCandidates[0] || request.hadCandidates[1], false};
        return;
    }
    request.pools = {request.pools.at(serving)};
    request.chosen = {request.chosen[serving], std::nullopt};
    request.blocked = {request.blocked[serving], false};
    request.blockedBy = {request.blockedBy[serving], -1};
    request.hadCandidates = {request.hadCandidates[serving], false};
}

} // namespace

Shot Shot::of(const SelectionEntry &entry, LocalInstants &instants) {
    return Shot{entry.capturedAt ? std::optional(instants.instantOf(*entry.capturedAt)) : std::nullopt,
                entry.baseName().toLower()};
}

bool _sameShot(const Shot &a, const Shot &b) {
    if (a.captured && b.captured)
        return std::llabs((*a.captured - *b.captured) / DateTime::microsPerSecond) <= 2;
    return a.name == b.name;
}

Pair Pair::of(const Request &request, qsizetype pool, quint32 file, std::optional<microseconds> distance,
              qint64 modifiedInstant) {
    const quint64 order = quint64(request.position) << 33 | quint64(pool) << 32 | file;
    if (distance)
        return Pair{distance->count(), 0, order};
    return Pair{request.byNameOnly ? noDistanceByNameOnly : noDistance, -modifiedInstant, order};
}

void _assignFiles(QList<Request> &requests, const QList<Shot> &shots, const CardClocks &clocks) {
    const FileTable table(requests);
    QList<Pair> pairs;
    qsizetype candidates = 0;
    for (const Request &request : std::as_const(requests))
        for (const QList<CardFile> &pool : request.pools)
            candidates += pool.size();
    pairs.reserve(candidates);
    for (Request &request : requests) {
        for (qsizetype pool = 0; pool < request.pools.size(); ++pool) {
            // Auto: the image only when no RAW file of the name lies within the time window.
            if (pool == 1 && request.imageFallback && request.hadCandidates[0])
                break;
            request.hadCandidates[pool] = appendPairs(pairs, request, clocks, table, pool);
        }
    }
    Claims claims(table, shots);
    claims.assign(pairs, requests);

    // Auto requests whose RAW files all went to other shots take the image of their own shot.
    pairs.clear();
    for (Request &request : requests) {
        if (request.imageFallback && request.hadCandidates[0] && !request.chosen[0] && !request.blocked[0])
            request.hadCandidates[1] = appendPairs(pairs, request, clocks, table, 1);
    }
    claims.assign(pairs, requests);
    for (Request &request : requests) {
        if (request.imageFallback)
            keepServingPool(request);
    }
}

} // namespace detail
