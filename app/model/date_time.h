#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

// A point in time with microsecond resolution and a kind: a local wall-clock time (as a camera or a
// list without a time zone writes it) or an absolute UTC instant. QDateTime keeps only milliseconds,
// so the value is held as microseconds since 1970-01-01 00:00:00 of its own clock.
class DateTime {
public:
    enum class Kind { local, utc };

    static constexpr qint64 microsPerSecond = 1'000'000;
    static constexpr qint64 microsPerDay = 86'400 * microsPerSecond;
    // The representable range: 100,000,000 days either side of 1970-01-01 00:00:00 UTC.
    static constexpr qint64 maxMicros = 100'000'000LL * microsPerDay;

    DateTime() = default;

    // Builds a date-time from components that may lie beyond their ranges: an excess carries over into
    // the next larger unit (month 13 of 2024 is January 2025). Nothing when outside the range.
    static std::optional<DateTime> fromComponents(Kind kind, qint64 year, qint64 month, qint64 day,
                                                  qint64 hour = 0, qint64 minute = 0, qint64 second = 0,
                                                  qint64 microsecond = 0);
    static DateTime fromMicros(Kind kind, qint64 micros) { return DateTime(kind, micros); }
    static DateTime fromQDateTime(const QDateTime &dateTime);

    Kind kind() const { return m_kind; }
    bool isUtc() const { return m_kind == Kind::utc; }
    // Microseconds since 1970-01-01 00:00:00 of this value's own clock (wall clock when local).
    qint64 micros() const { return m_micros; }
    // Microseconds since the epoch as an absolute instant; a local time goes through the system zone.
    qint64 instantMicros() const;

    DateTime toUtc() const;
    DateTime toLocal() const;
    DateTime addMicros(qint64 micros) const { return DateTime(m_kind, m_micros + micros); }

    QDate date() const;
    int hour() const;
    int minute() const;
    int second() const;
    int microsecond() const;

    // Milliseconds are the best QDateTime can do; for display and file times.
    QDateTime toQDateTime() const;
    // ISO form "YYYY-MM-DDTHH:MM:SS", with ".ffffff" when the microseconds are not 0 and "Z" when UTC.
    QString toIsoString() const;

    // Equal when the same clock shows the same time: both local or both UTC, and the same microsecond.
    friend bool operator==(const DateTime &a, const DateTime &b)
    {
        return a.m_kind == b.m_kind && a.m_micros == b.m_micros;
    }

private:
    DateTime(Kind kind, qint64 micros) : m_kind(kind), m_micros(micros) {}

    Kind m_kind = Kind::local;
    qint64 m_micros = 0;
};
