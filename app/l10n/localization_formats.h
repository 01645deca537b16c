#pragma once

#include "model/date_time.h"

#include <QMutex>
#include <QString>

#include <memory>

namespace detail {

// The locale's number, date and time formatters, built once per AppText. ICU formatters are not safe
// for concurrent use, so every call takes the lock.
class Formats {
public:
    explicit Formats(const QString &localeName);
    ~Formats();

    // The value with exactly `decimals` decimals (nearest, halves away from zero), no grouping.
    QString decimal(double value, int decimals) const;
    // The date of a local wall-clock time with the pattern of "yMd", day and month with two digits.
    QString date(const DateTime &local) const;
    // The wall-clock time with the pattern of "jms".
    QString clock(const DateTime &local) const;
    QString percent(double fraction) const;

    // The patterns in use, for diagnostics and tests.
    QString datePattern() const;
    QString clockPattern() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
    mutable QMutex m_mutex;
};

} // namespace detail
