#include "controller/transfer_rate.h"

#include <cmath>

void TransferRate::start(qint64 totalBytes) {
    m_samples.clear();
    m_copied = 0;
    m_settled = 0;
    m_total = totalBytes;
    m_copies = 0;
}

void TransferRate::add(qint64 nowMs, qint64 copiedBytes, qint64 settledBytes) {
    m_copied += copiedBytes;
    m_settled += settledBytes;
    ++m_copies;
    // The first copy's end is where the pace begins.
    m_samples.append(Sample{nowMs, m_copied});
    while (m_samples.size() > 2 && m_samples.at(1).ms <= nowMs - windowMs)
        m_samples.removeFirst();
}

std::optional<double> TransferRate::bytesPerSecond() const {
    if (m_copies < 1 + settleCopies || m_samples.size() < 2)
        return std::nullopt;
    const Sample &first = m_samples.first();
    const Sample &last = m_samples.last();
    const qint64 span = last.ms - first.ms;
    if (span < settleMs || last.copied == first.copied)
        return std::nullopt;
    return double(last.copied - first.copied) * 1000.0 / double(span);
}

std::optional<qint64> TransferRate::secondsLeft() const {
    const std::optional<double> rate = bytesPerSecond();
    if (!rate)
        return std::nullopt;
    return qint64(std::ceil(double(qMax<qint64>(0, m_total - m_settled)) / *rate));
}
