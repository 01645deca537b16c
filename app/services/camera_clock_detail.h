#pragma once

#include "model/date_time.h"
#include "model/selection_list.h"
#include "services/card_index.h"
#include "services/import_plan_detail.h"

#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace detail {

// The estimated offset between the card's file times and the list's capture times.
struct Clock {
    // How far the file times are ahead of the capture times; a whole number of seconds.
    std::chrono::microseconds offset{0};
    // Enough samples agree with the offset: candidates more than 120 seconds away may be dropped.
    bool reliable = false;
    // At least one sample existed.
    bool measured = false;

    // The offset in whole quarter hours up to 14 hours that most file times agree with (0 when fewer
    // than half of them agree with any), from the requests' entries with capture times and their pools.
    static Clock estimate(const QList<Request> &requests);

    // The file's time made comparable with the entry's capture time: its modification time minus the
    // offset, cut to the local minute when the entry's capture time has no seconds.
    DateTime _fileTime(const SelectionEntry &entry, const CardFile &file) const;
    // How far the file's time is from the entry's capture time; none without a capture time.
    std::optional<std::chrono::microseconds> distance(const SelectionEntry &entry,
                                                      const CardFile &file) const;
    // The file of a non-empty sequence with the smallest distance or, without a capture time, the
    // latest modification time; the first such file on equal values.
    CardFile closest(const SelectionEntry &entry, const QList<CardFile> &files) const;

    friend bool operator==(const Clock &, const Clock &) = default;
};

// "+1:00", "−1:00" (U+2212), "+5:30": the sign, the hours, the minutes with two digits.
QString _formatOffset(std::chrono::microseconds offset);

} // namespace detail
