#pragma once

#include "model/import_options.h"
#include "model/selection_list.h"
#include "services/card/card_index.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <chrono>
#include <limits>
#include <optional>

// The planner's working types, visible to tests.
namespace detail {

class LocalInstants;
class CardClocks;

// One entry that has files to choose from.
struct Request {
    // Its place among the requests, from 0; also its index in the planner's list of requests.
    qsizetype position = 0;
    SelectionEntry entry;
    // One or two non-empty pools of files (RAW, image), each sorted by path. Requests for the same name
    // share them.
    QList<QList<CardFile>> pools;
    // Per pool (there are at most two): the file given to this entry, if any.
    std::array<std::optional<CardFile>, 2> chosen{};
    // Per pool: the entry names a photo that another entry already copies.
    std::array<bool, 2> blocked{};
    // Per pool, when blocked: the position of the request that copies the photo.
    std::array<qsizetype, 2> blockedBy{-1, -1};
    // The base name the card files were found under: the entry's own, or the camera's name for a list
    // name with a numeric suffix.
    QString cardName{};
    // The files were found only through the numeric-suffix fallback (IMG_0001_2 finding IMG_0001).
    bool byNameOnly = false;
    // Auto mode with RAW and image files: the pools are [RAW, image], and the image pool serves only
    // when no RAW file lies within the time window.
    bool imageFallback = false;
    // Per pool: at least one file lay within the time window, so a pool left empty lost its files to
    // other entries.
    std::array<bool, 2> hadCandidates{};
    // The entry's position in the planner's list of entries.
    qsizetype entryIndex = 0;
};

// What tells the shots of two entries apart, computed once per entry.
struct Shot {
    // The capture time as an instant (microseconds since the epoch); none without a capture time.
    std::optional<qint64> captured;
    // The lower-case base name of the entry's search name (its original name, else its file name).
    QString name;

    static Shot of(const SelectionEntry &entry, LocalInstants &instants);
};

// Two entries that compete for a file are one shot when both have capture times at most 2 whole
// seconds apart; without capture times to compare, only when they name the same file (so a list name
// with a numeric suffix is a shot of its own).
bool _sameShot(const Shot &a, const Shot &b);

// One possible assignment of a file to a request's pool, kept to three numbers because a plan may sort
// millions of them. Pairs sort closest first; without distances an entry that names the file before
// one that found it only through the numeric-suffix fallback, then the newer file first; then by
// request position, pool and the file's place in path order.
struct Pair {
    // Without a capture time: the entry names the file, or found it only through the suffix fallback.
    static constexpr qint64 noDistance = std::numeric_limits<qint64>::max() - 1;
    static constexpr qint64 noDistanceByNameOnly = std::numeric_limits<qint64>::max();

    // Microseconds between the file's time and the capture time, or one of the two values above.
    qint64 distance = noDistance;
    // Minus the file's modification instant when there is no capture time (newer first), else 0.
    qint64 newness = 0;
    // The request's position, the pool and the file's place among the plan's files sorted by path
    // (code-unit order), packed in this order.
    quint64 order = 0;

    static Pair of(const Request &request, qsizetype pool, quint32 file,
                   std::optional<std::chrono::microseconds> distance, qint64 modifiedInstant);
    qsizetype request() const { return qsizetype(order >> 33); }
    qsizetype pool() const { return qsizetype(order >> 32 & 1); }
    quint32 file() const { return quint32(order); }

    friend auto operator<=>(const Pair &, const Pair &) = default;
};

// The pools of `files` for `mode`: RAW files and image files, each sorted by path (code-unit order).
// rawOnly gives [raws], imageOnly [images], auto and both [raws, images]. Pools may be empty; the
// planner keeps the non-empty ones (and in auto mode uses the image pool only as the fallback).
QList<QList<CardFile>> _pools(const QList<CardFile> &files, CopyMode mode);

// Gives files to requests: makes the candidate pairs that the clocks let through, sorts them, and hands
// each file to the first request that wants it (setting `chosen`, `blocked` and `hadCandidates`). An
// auto request takes its image only when no RAW file of its name lies within the time window, or when
// all of them went to other shots; it keeps only the pool that serves it (both merged when neither
// does). `shots` holds one Shot per request, by position.
void _assignFiles(QList<Request> &requests, const QList<Shot> &shots, const CardClocks &clocks);

// Several rows of the list that name one photo, which the copies of one of them serve.
struct RepeatedRows {
    // What the copies carry: the copying row's entry with the highest stars of all the rows and every
    // distinct note, in list order, one per line.
    SelectionEntry entry;
    // Every row gave the same stars and the same note.
    bool identical = false;
    // The rows' numbers as the table shows them (from 1), in list order: "2, 5", runs as "3–7".
    QString rows;
};

// For each request whose files serve other requests too (those whose pools it blocked): those requests'
// positions, in list order, by the position of the serving request.
QHash<qsizetype, QList<qsizetype>> _repeatsByServer(const QList<Request> &requests);

// The rows of the serving request and of `repeats` (positions of requests, in list order) merged.
RepeatedRows _mergeRepeats(const QList<Request> &requests, qsizetype server, const QList<qsizetype> &repeats);

} // namespace detail
