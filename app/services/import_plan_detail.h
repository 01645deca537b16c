#pragma once

#include "model/import_options.h"
#include "model/selection_list.h"
#include "services/card_index.h"

#include <QList>
#include <array>
#include <chrono>
#include <optional>

// The planner's working types, visible to tests.
namespace detail {

// One entry that has files to choose from.
struct Request {
    // Its place among the requests, from 0; also its index in the planner's list of requests.
    qsizetype position = 0;
    SelectionEntry entry;
    // One or two non-empty pools of files (RAW, image), each sorted by path.
    QList<QList<CardFile>> pools;
    // Per pool (there are at most two): the file given to this entry, if any.
    std::array<std::optional<CardFile>, 2> chosen{};
    // Per pool: the entry names a photo that another entry already copies.
    std::array<bool, 2> blocked{};
};

// One possible assignment of a file to a request's pool.
struct Pair {
    qsizetype request = 0; // the request's position
    qsizetype pool = 0;
    CardFile file;
    std::optional<std::chrono::microseconds> distance;

    // Negative when `a` comes first: the smaller distance, then a pair with a distance, then (without
    // distances) the newer file, then the lower request position and the path that sorts first.
    static int compare(const Pair &a, const Pair &b);
};

// The pools of `files` for `mode`: RAW files and image files, each sorted by path (code-unit order).
// rawOnly gives [raws], imageOnly [images], auto [raws] or, when there are none, [images], both
// [raws, images]. Pools may be empty; the planner keeps the non-empty ones.
QList<QList<CardFile>> _pools(const QList<CardFile> &files, CopyMode mode);

// False only when both entries have capture times more than 2 whole seconds apart.
bool _sameShot(const SelectionEntry &a, const SelectionEntry &b);

} // namespace detail
