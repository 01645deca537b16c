#include "date_time.h"


namespace {

constexpr qint64 julianDayOfEpoch = 2440588; // 1970-01-01

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Whole seconds of the local wall clock for a UTC second, or the reverse, through the system zone.
qint64 localOffsetSecondsAtUtc(qint64 utcSeconds)
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
    return utc.toLocalTime().offsetFromUtc();
}

} // namespace

std::optional<DateTime> DateTime::fromComponents(Kind kind, qint64 year, qint64 month, qint64 day,
                                                 qint64 hour, qint64 minute, qint64 second,
                                                 qint64 microsecond)
{
    // Carry the month into the year first, then count days from the first of that month.
    const qint64 monthIndex = month - 1;
    const qint64 normalizedYear = year + floorDiv(monthIndex, 12);
    const qint64 normalizedMonth = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    if (normalizedYear < -300'000 || normalizedYear > 300'000)
        return std::nullopt;
    // Years count astronomically (year 0 is 1 BC, as in ISO 8601); QDate has no year 0.
    const qint64 qdateYear = normalizedYear <= 0 ? normalizedYear - 1 : normalizedYear;
    const QDate first(int(qdateYear), int(normalizedMonth), 1);
    if (!first.isValid())
        return std::nullopt;
    const qint64 days = first.toJulianDay() - julianDayOfEpoch + (day - 1);
    // Days far beyond the range are refused before they become microseconds, which would overflow near
    // the year 292,000. The other components are short (two-digit fields, a zone offset in minutes, six
    // digits of fraction), so the sum below stays within 64 bits.
    constexpr qint64 maxDays = maxMicros / microsPerDay;
    if (days > maxDays + 1 || days < -maxDays - 1)
        return std::nullopt;
    const qint64 micros = days * microsPerDay + hour * 3'600 * microsPerSecond + minute * 60 * microsPerSecond
                          + second * microsPerSecond + microsecond;
    if (micros > maxMicros || micros < -maxMicros)
        return std::nullopt;
    return DateTime(kind, micros);
}

DateTime DateTime::fromQDateTime(const QDateTime &dateTime)
{
    if (dateTime.timeSpec() == Qt::UTC)
        return DateTime(Kind::utc, dateTime.toMSecsSinceEpoch() * 1000);
    const QDateTime local = dateTime.toLocalTime();
    const qint64 utcMillis = local.toMSecsSinceEpoch();
    return DateTime(Kind::local, (utcMillis + qint64(local.offsetFromUtc()) * 1000) * 1000);
}

qint64 DateTime::instantMicros() const
{
    if (m_kind == Kind::utc)
        return m_micros;
    // The wall clock's second goes through the system zone; the fraction is carried over unchanged.
    const qint64 wallSeconds = floorDiv(m_micros, microsPerSecond);
    const qint64 fraction = m_micros - wallSeconds * microsPerSecond;
    const qint64 secondOfDay = wallSeconds - floorDiv(m_micros, microsPerDay) * 86'400;
    const QDateTime local(date(), QTime(0, 0).addSecs(int(secondOfDay)), Qt::LocalTime);
    // A wall-clock time skipped by a daylight saving change has no instant of its own.
    if (!local.isValid())
        return (wallSeconds - localOffsetSecondsAtUtc(wallSeconds)) * microsPerSecond + fraction;
    return local.toSecsSinceEpoch() * microsPerSecond + fraction;
}

DateTime DateTime::toUtc() const
{
    return m_kind == Kind::utc ? *this : DateTime(Kind::utc, instantMicros());
}

DateTime DateTime::toLocal() const
{
    if (m_kind == Kind::local)
        return *this;
    const qint64 seconds = floorDiv(m_micros, microsPerSecond);
    return DateTime(Kind::local, m_micros + localOffsetSecondsAtUtc(seconds) * microsPerSecond);
}

QDate DateTime::date() const
{
    return QDate::fromJulianDay(floorDiv(m_micros, microsPerDay) + julianDayOfEpoch);
}

int DateTime::hour() const
{
    return int((m_micros - floorDiv(m_micros, microsPerDay) * microsPerDay) / (3'600 * microsPerSecond));
}

int DateTime::minute() const
{
    return int((m_micros - floorDiv(m_micros, 3'600 * microsPerSecond) * 3'600 * microsPerSecond)
               / (60 * microsPerSecond));
}

int DateTime::second() const
{
    return int((m_micros - floorDiv(m_micros, 60 * microsPerSecond) * 60 * microsPerSecond) / microsPerSecond);
}

int DateTime::microsecond() const
{
    return int(m_micros - floorDiv(m_micros, microsPerSecond) * microsPerSecond);
}

QDateTime DateTime::toQDateTime() const
{
    const qint64 millis = floorDiv(m_micros, 1000);
    if (m_kind == Kind::utc)
        return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
    const QDate day = date();
    const qint64 millisOfDay = millis - floorDiv(m_micros, microsPerDay) * 86'400'000;
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(int(millisOfDay)), Qt::LocalTime);
}

QString DateTime::toIsoString() const
{
    const QDate day = date();
    const int year = day.year() < 0 ? day.year() + 1 : day.year();
    QString text = QStringLiteral("%1%2-%3-%4T%5:%6:%7")
                       .arg(year < 0 ? QStringLiteral("-") : QString())
                       .arg(qAbs(year), 4, 10, QLatin1Char('0'))
                       .arg(day.month(), 2, 10, QLatin1Char('0'))
                       .arg(day.day(), 2, 10, QLatin1Char('0'))
                       .arg(hour(), 2, 10, QLatin1Char('0'))
                       .arg(minute(), 2, 10, QLatin1Char('0'))
                       .arg(second(), 2, 10, QLatin1Char('0'));
    if (microsecond() != 0)
        text += QStringLiteral(".%1").arg(microsecond(), 6, 10, QLatin1Char('0'));
    if (m_kind == Kind::utc)
        text += QLatin1Char('Z');
    return text;
}
