/*
 * Estimates how far file times run ahead of a list's capture times and uses that offset to compare
 * the two. Clock::fromSamples picks the offset from differences in seconds; _fileTime subtracts it
 * from a file's time, and distance measures what is left against the entry. Conversions go through
 * LocalInstants, whose per-hour caches fill on use and serve every clock that holds the same
 * pointer.
 */
#include "services/plan/camera_clock_detail.h"

#include <algorithm>
#include <cstdlib>

namespace detail {
namespace {

using std::chrono::microseconds;

constexpr qint64 windowSeconds = 120;
constexpr qint64 quarterHourSeconds = 900;
constexpr qint64 maxOffsetSeconds = 14 * 3'600;

// The multiple of a quarter hour nearest to `seconds`; exactly halfway goes away from zero.
qint64 nearestQuarterHour(qint64 seconds) {
    // Adding 450 before the division rounds to the nearest multiple: 1349 gives 900, 1350 gives
    // 1800.
    const qint64 magnitude =
        (std::llabs(seconds) + quarterHourSeconds / 2) / quarterHourSeconds * quarterHourSeconds;
    return seconds < 0 ? -magnitude : magnitude;
}

qsizetype supportOf(const QList<qint64> &samples, qint64 candidate) {
    return std::count_if(samples.begin(), samples.end(), [candidate](qint64 sample) {
        return std::llabs(sample - candidate) <= windowSeconds;
    });
}

qint64 floorDiv(qint64 a, qint64 b) {
    // C++ division truncates toward zero, so one is taken off an inexact negative quotient: -1 by
    // 60 gives -1, not 0. Times before 1970 thus land in the hour or minute that contains them.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

constexpr qint64 microsPerHour = 3'600 * DateTime::microsPerSecond;

} // namespace

qint64 LocalInstants::instantOf(const DateTime &time) {
    if (time.isUtc())
        return time.micros();
    const qint64 hour = floorDiv(time.micros(), microsPerHour);
    auto cached = m_offsetByWallHour.constFind(hour);
    if (cached == m_offsetByWallHour.constEnd()) {
        const DateTime first = DateTime::fromMicros(DateTime::Kind::local, hour * microsPerHour);
        const DateTime last = first.addMicros(microsPerHour - 1);
        // Only the hour's first and last microsecond are converted; when their offsets differ, the
        // empty optional stored for the hour sends each time in it to DateTime instead.
        const qint64 firstOffset = first.micros() - first.instantMicros();
        const qint64 lastOffset = last.micros() - last.instantMicros();
        cached = m_offsetByWallHour.insert(hour, firstOffset == lastOffset ? std::optional(firstOffset)
                                                                           : std::nullopt);
    }
    return *cached ? time.micros() - **cached : time.instantMicros();
}

DateTime LocalInstants::localOf(qint64 instantMicros) {
    const qint64 hour = floorDiv(instantMicros, microsPerHour);
    auto cached = m_offsetByUtcHour.constFind(hour);
    if (cached == m_offsetByUtcHour.constEnd()) {
        const DateTime first = DateTime::fromMicros(DateTime::Kind::utc, hour * microsPerHour);
        const DateTime last = first.addMicros(microsPerHour - 1);
        const qint64 firstOffset = first.toLocal().micros() - first.micros();
        const qint64 lastOffset = last.toLocal().micros() - last.micros();
        cached = m_offsetByUtcHour.insert(hour, firstOffset == lastOffset ? std::optional(firstOffset)
                                                                          : std::nullopt);
    }
    const DateTime utc = DateTime::fromMicros(DateTime::Kind::utc, instantMicros);
    return *cached ? DateTime::fromMicros(DateTime::Kind::local, instantMicros + **cached) : utc.toLocal();
}

DateTime Clock::_fileTime(const SelectionEntry &entry, const DateTime &time) const {
    const qint64 instant = instants->instantOf(time) - offset.count();
    if (!entry.withoutSeconds)
        return time.isUtc() ? DateTime::fromMicros(DateTime::Kind::utc, instant) : instants->localOf(instant);
    // The capture time names only a minute of the local clock: compare with the file's local minute.
    constexpr qint64 microsPerMinute = 60 * DateTime::microsPerSecond;
    // Seconds are dropped after the offset is removed: with an offset of 1:00, local 11:15:42
    // becomes 10:15:00.
    const qint64 wall = instants->localOf(instant).micros();
    return DateTime::fromMicros(DateTime::Kind::local, floorDiv(wall, microsPerMinute) * microsPerMinute);
}

std::optional<microseconds> Clock::distance(const SelectionEntry &entry, const DateTime &time) const {
    if (!entry.capturedAt)
        return std::nullopt;
    const qint64 difference =
        instants->instantOf(_fileTime(entry, time)) - instants->instantOf(*entry.capturedAt);
    return microseconds(std::llabs(difference));
}

Clock Clock::fromSamples(QList<qint64> samples, std::shared_ptr<LocalInstants> instants) {
    Clock clock;
    clock.instants = std::move(instants);
    if (samples.isEmpty())
        return clock;

    std::sort(samples.begin(), samples.end());
    const qint64 median = samples.at((samples.size() - 1) / 2);
    qint64 chosen = 0;
    // Zero is the first candidate, and the quarter hour must beat its support strictly, so a tie
    // keeps zero. With samples 5, 3590 and 3605 the median 3590 rounds to 3600, which two samples
    // support against one for zero, so 3600 is chosen.
    qsizetype chosenSupport = supportOf(samples, 0);
    const qint64 quarter = nearestQuarterHour(median);
    if (quarter != 0 && std::llabs(median - quarter) <= windowSeconds &&
        std::llabs(quarter) <= maxOffsetSeconds) {
        const qsizetype support = supportOf(samples, quarter);
        if (support > chosenSupport) {
            chosen = quarter;
            chosenSupport = support;
        }
    }
    // Half the samples are enough: 2 of 4 pass, 1 of 3 does not. An unreliable clock falls back to
    // offset zero but still counts as measured.
    clock.reliable = chosenSupport >= 1 && 2 * chosenSupport >= samples.size();
    clock.offset = clock.reliable ? microseconds(chosen * DateTime::microsPerSecond) : microseconds(0);
    clock.measured = true;
    return clock;
}

QString _formatOffset(std::chrono::microseconds offset) {
    // Leftover seconds are cut off: 19800 s gives 330 minutes, shown as 5:30.
    const qint64 minutes = std::llabs(offset.count()) / (60 * DateTime::microsPerSecond);
    const QChar sign = offset.count() < 0 ? QChar(0x2212) : QChar(u'+');
    return sign + QString::number(minutes / 60) + u':' +
           QStringLiteral("%1").arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace detail
