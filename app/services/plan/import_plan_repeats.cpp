// Rows that name the same photo: it is copied once, and its copy carries what every one of them asks.

#include "services/plan/import_plan_detail.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace detail {

namespace {

// "2, 5" for rows 2 and 5; three or more rows in a row as one run, "3–7".
QString rowList(const QList<qsizetype> &numbers) {
    QStringList parts;
    for (qsizetype start = 0; start < numbers.size();) {
        qsizetype end = start;
        while (end + 1 < numbers.size() && numbers.at(end + 1) == numbers.at(end) + 1)
            ++end;
        if (end - start >= 2) {
            parts << QString::number(numbers.at(start)) + u'\u2013' + QString::number(numbers.at(end));
        } else {
            for (qsizetype i = start; i <= end; ++i)
                parts << QString::number(numbers.at(i));
        }
        start = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QHash<qsizetype, QList<qsizetype>> _repeatsByServer(const QList<Request> &requests) {
    QHash<qsizetype, QList<qsizetype>> repeats;
    for (const Request &request : requests) {
        for (std::size_t pool = 0; pool < request.blocked.size(); ++pool) {
            if (!request.blocked[pool])
                continue;
            // Requests come in list order, so each list stays in it; a request blocked in both pools
            // by the same server is listed once.
            QList<qsizetype> &served = repeats[request.blockedBy[pool]];
            if (served.isEmpty() || served.last() != request.position)
                served.append(request.position);
        }
    }
    return repeats;
}

RepeatedRows _mergeRepeats(const QList<Request> &requests, qsizetype server,
                           const QList<qsizetype> &repeats) {
    QList<qsizetype> group = repeats;
    group.insert(std::lower_bound(group.begin(), group.end(), server), server);

    const SelectionEntry &first = requests.at(group.first()).entry;
    RepeatedRows merged{requests.at(server).entry, true, {}};
    QStringList notes;
    QSet<QString> seen;
    QList<qsizetype> numbers;
    for (const qsizetype position : std::as_const(group)) {
        const Request &request = requests.at(position);
        const SelectionEntry &entry = request.entry;
        merged.identical = merged.identical && entry.rating == first.rating && entry.comment == first.comment;
        merged.entry.rating = std::max(merged.entry.rating, entry.rating);
        if (!entry.comment.isEmpty() && !seen.contains(entry.comment)) {
            seen.insert(entry.comment);
            notes << entry.comment;
        }
        numbers << request.entryIndex + 1;
    }
    merged.entry.comment = notes.join(u'\n');
    merged.rows = rowList(numbers);
    return merged;
}

} // namespace detail
