/*
 * Estimates how far the card's file times run ahead of the capture times, and uses the result to
 * choose the file that fits an entry. Clock::estimate measures signed differences with a
 * zero-offset clock and lets the samples vote between no offset and the quarter hour nearest their
 * median. The resulting Clock corrects file times in _fileTime, on which distance and closest
 * build. Arithmetic stays in 64-bit integers: instants in microseconds, samples in whole seconds.
 */
#include "services/camera_clock_detail.h"

#include <algorithm>
#include <cstdlib>

namespace detail {
namespace {

using std::chrono::microseconds;

// Used twice: as the reach within which a sample supports a candidate, and as the distance the
// median may have from its quarter hour.
constexpr qint64 windowSeconds = 120;
constexpr qint64 quarterHourSeconds = 900;
constexpr qint64 maxOffsetSeconds = 14 * 3'600;

// The multiple of a quarter hour nearest to `seconds`; exactly halfway goes away from zero.
qint64 nearestQuarterHour(qint64 seconds) {
    // Adding half a step before the integer division rounds to the nearest: 3500 gives 3950 / 900
    // = 4 steps, so 3600, while 449 gives 0 and 450 gives 900. Working on the magnitude makes
    // negative values mirror positive ones.
    const qint64 magnitude =
        (std::llabs(seconds) + quarterHourSeconds / 2) / quarterHourSeconds * quarterHourSeconds;
    return seconds < 0 ? -magnitude : magnitude;
}

// Both ends count: candidate 3600 is supported by samples from 3480 to 3720.
qsizetype supportOf(const QList<qint64> &samples, qint64 candidate) {
    return std::count_if(samples.begin(), samples.end(), [candidate](qint64 sample) {
        return std::llabs(sample - candidate) <= windowSeconds;
    });
}

} // namespace

DateTime Clock::_fileTime(const SelectionEntry &entry, const CardFile &file) const {
    const qint64 instant = file.modified.instantMicros() - offset.count();
    const DateTime utc = DateTime::fromMicros(DateTime::Kind::utc, instant);
    if (!entry.withoutSeconds)
        return file.modified.isUtc() ? utc : utc.toLocal();
    // The capture time names only a minute of the local clock: compare with the file's local minute.
    const qint64 wall = utc.toLocal().micros();
    constexpr qint64 microsPerMinute = 60 * DateTime::microsPerSecond;
    // Integer division truncates toward zero, so times before the epoch need a shift to round
    // down: a wall time of -1 microsecond belongs to minute -1, not 0.
    const qint64 minute = wall >= 0 ? wall / microsPerMinute : (wall - microsPerMinute + 1) / microsPerMinute;
    return DateTime::fromMicros(DateTime::Kind::local, minute * microsPerMinute);
}

std::optional<microseconds> Clock::distance(const SelectionEntry &entry, const CardFile &file) const {
    if (!entry.capturedAt)
        return std::nullopt;
    const qint64 difference = _fileTime(entry, file).instantMicros() - entry.capturedAt->instantMicros();
    return microseconds(std::llabs(difference));
}

CardFile Clock::closest(const SelectionEntry &entry, const QList<CardFile> &files) const {
    Q_ASSERT(!files.isEmpty());
    qsizetype best = 0;
    if (entry.capturedAt) {
        // The distance has a value here because distance() returns none only without a capture
        // time, which this branch has ruled out.
        microseconds bestDistance = *distance(entry, files.first());
        for (qsizetype i = 1; i < files.size(); ++i) {
            const microseconds candidate = *distance(entry, files.at(i));
            if (candidate < bestDistance) {
                best = i;
                bestDistance = candidate;
            }
        }
    } else {
        // The offset plays no part here: shifting all files equally would not change which is
        // latest.
        qint64 latest = files.first().modified.instantMicros();
        for (qsizetype i = 1; i < files.size(); ++i) {
            const qint64 candidate = files.at(i).modified.instantMicros();
            if (candidate > latest) {
                best = i;
                latest = candidate;
            }
        }
    }
    return files.at(best);
}

Clock Clock::estimate(const QList<Request> &requests) {
    const Clock neutral;
    // One sample per pool: the signed difference in whole seconds (truncated toward zero) of the pool's
    // file that is closest to the capture time; the first such file on equal magnitude.
    QList<qint64> samples;
    for (const Request &request : requests) {
        if (!request.entry.capturedAt)
            continue;
        const qint64 captured = request.entry.capturedAt->instantMicros();
        for (const QList<CardFile> &pool : request.pools) {
            std::optional<qint64> best;
            for (const CardFile &file : pool) {
                const qint64 difference =
                    (neutral._fileTime(request.entry, file).instantMicros() - captured) /
                    DateTime::microsPerSecond;
                if (!best || std::llabs(difference) < std::llabs(*best))
                    best = difference;
            }
            // An empty pool adds no sample.
            if (best)
                samples.append(*best);
        }
    }
    if (samples.isEmpty())
        return neutral;

    std::sort(samples.begin(), samples.end());
    // With an even count this takes the lower middle, index 1 of 4, so the median is a measured
    // value and not an average of two clusters.
    const qint64 median = samples.at((samples.size() - 1) / 2);
    qint64 chosen = 0;
    qsizetype chosenSupport = supportOf(samples, 0);
    const qint64 quarter = nearestQuarterHour(median);
    // A median of 3590 is 10 seconds from 3600 and makes it a candidate; 3300 also rounds to 3600
    // but lies 300 seconds away, so only zero stays in the running.
    if (quarter != 0 && std::llabs(median - quarter) <= windowSeconds &&
        std::llabs(quarter) <= maxOffsetSeconds) {
        const qsizetype support = supportOf(samples, quarter);
        // Strictly more support is required, so a tie keeps the zero offset.
        if (support > chosenSupport) {
            chosen = quarter;
            chosenSupport = support;
        }
    }
    Clock clock;
    // Half of the samples is enough: 2 of 4 pass, 2 of 5 do not.
    clock.reliable = chosenSupport >= 1 && 2 * chosenSupport >= samples.size();
    clock.offset = clock.reliable ? microseconds(chosen * DateTime::microsPerSecond) : microseconds(0);
    clock.measured = true;
    return clock;
}

QString _formatOffset(std::chrono::microseconds offset) {
    // The sign is handled apart from the magnitude: -5400 seconds become 90 minutes, then "−1:30".
    const qint64 minutes = std::llabs(offset.count()) / (60 * DateTime::microsPerSecond);
    const QChar sign = offset.count() < 0 ? QChar(0x2212) : QChar(u'+');
    return sign + QString::number(minutes / 60) + u':' +
           QStringLiteral("%1").arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace detail
