#pragma once

#include "model/date_time.h"
#include "model/selection_list.h"
#include "services/card/card_index.h"
#include "services/plan/import_plan_detail.h"

#include <QHash>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace detail {

// Converts between local wall-clock times and instants exactly as DateTime does, but asks the system's
// time zone at most twice per hour of time: within an hour that has no clock change the offset is the
// same throughout. A planner compares thousands of times, and each question to the system zone can
// cost a file-system call. Lives for one plan, so a change of the system zone applies to the next.
class LocalInstants {
public:
    // Microseconds since the epoch of the instant `time` denotes (as DateTime::instantMicros).
    qint64 instantOf(const DateTime &time);
    // The local wall-clock time of an instant (as DateTime::toLocal).
    DateTime localOf(qint64 instantMicros);

private:
    // Per hour (of wall-clock time, or of UTC): the offset of the whole hour, or none when it changes.
    QHash<qint64, std::optional<qint64>> m_offsetByWallHour;
    QHash<qint64, std::optional<qint64>> m_offsetByUtcHour;
};

// The estimated offset between the card's file times and the list's capture times.
struct Clock {
    // How far the file times are ahead of the capture times; a whole number of seconds.
    std::chrono::microseconds offset{0};
    // Enough samples agree with the offset: candidates more than 120 seconds away may be dropped.
    bool reliable = false;
    // At least one sample existed.
    bool measured = false;
    // Shared by the copies of one clock; not part of its value.
    std::shared_ptr<LocalInstants> instants = std::make_shared<LocalInstants>();

    // The offset in whole quarter hours up to 14 hours that most samples agree with (0 when fewer than
    // half of them agree with any). Each sample is the signed difference in whole seconds between a
    // file's time and an entry's capture time (positive when the file's time is later). The clock
    // converts with `instants`.
    static Clock fromSamples(QList<qint64> samples, std::shared_ptr<LocalInstants> instants);

    // A time of a file (its modification time, or the capture time the photo carries) made comparable
    // with the entry's capture time: the time minus the offset, cut to the local minute when the
    // entry's capture time has no seconds.
    DateTime _fileTime(const SelectionEntry &entry, const DateTime &time) const;
    // How far the time is from the entry's capture time; none without a capture time.
    std::optional<std::chrono::microseconds> distance(const SelectionEntry &entry,
                                                      const DateTime &time) const;

    friend bool operator==(const Clock &a, const Clock &b) {
        return a.offset == b.offset && a.reliable == b.reliable && a.measured == b.measured;
    }
};

// "+1:00", "−1:00" (U+2212), "+5:30": the sign, the hours, the minutes with two digits.
QString _formatOffset(std::chrono::microseconds offset);

} // namespace detail
