#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

// The copying speed of a running import as a moving average over the last seconds, and the time left
// at that speed. Fed with the bytes of each settled copy; times are milliseconds of a steady clock.
// The pace is taken from the copies after the first: the first one also pays for starting the run
// (ExifTool's first write, the card waking up), which says nothing about the rest.
class TransferRate {
public:
    // The speed is averaged over about this much of the recent past.
    static constexpr qint64 windowMs = 8'000;
    // No estimate before the copies after the first have run this long...
    static constexpr qint64 settleMs = 1'000;
    // ...and this many of them have settled.
    static constexpr int settleCopies = 2;

    // Begins a run of `totalBytes`.
    void start(qint64 totalBytes);
    // One copy is settled: `copiedBytes` were written (0 when it failed or was left out), and
    // `settledBytes` of the plan are done with, whatever became of them.
    void add(qint64 nowMs, qint64 copiedBytes, qint64 settledBytes);

    // Bytes per second; none until there is enough to go by.
    std::optional<double> bytesPerSecond() const;
    // Whole seconds left (rounded up) for the bytes not yet settled; none without a speed.
    std::optional<qint64> secondsLeft() const;

private:
    struct Sample {
        qint64 ms;
        qint64 copied;
    };
    // The oldest sample is the last one at or before the window's start, so the window is always full.
    QList<Sample> m_samples;
    qint64 m_copied = 0;
    qint64 m_settled = 0;
    qint64 m_total = 0;
    // Copies settled so far, the first included.
    int m_copies = 0;
};
