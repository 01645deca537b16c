/*
 * Turns the capture-time tags of photos into DateTime values. readPhotoTimes asks the ExifTool
 * session for three tags of all paths in one call and hands each photo's values to _photoTime,
 * which parses the text, checks the range of every part and adds the fraction and the UTC offset.
 * The resulting map can mix UTC instants and local wall-clock times, depending on whether a photo
 * has a readable offset.
 */
#include "services/plan/photo_times.h"

#include <QRegularExpression>

namespace {

// These names both request the tags and look up their values in the reading, so the two uses must
// stay the same.
const QString dateTimeTag = QStringLiteral("DateTimeOriginal");
const QString subSecondsTag = QStringLiteral("SubSecTimeOriginal");
const QString offsetTag = QStringLiteral("OffsetTimeOriginal");

// "+02:00", "-0530", "Z": minutes east of UTC; nothing for anything else.
std::optional<qint64> offsetMinutes(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^([+-])([0-9]{2}):?([0-9]{2})$"));
    const QString trimmed = text.trimmed();
    if (trimmed == u'Z')
        return 0;
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 hours = match.captured(2).toLongLong();
    const qint64 minutes = match.captured(3).toLongLong();
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    const qint64 total = hours * 60 + minutes;
    // The sign applies to hours and minutes together: "-0530" is -(5 * 60 + 30) = -330.
    return match.captured(1) == u'-' ? -total : total;
}

// The microseconds of a fraction's digits ("123" is 123,000); nothing when it is not all digits.
std::optional<qint64> fractionMicros(const QString &digits) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,9}$"));
    if (!form.match(digits).hasMatch())
        return std::nullopt;
    // Padding on the right keeps the place value: "5" becomes "500000". Digits after the sixth are
    // cut off, not rounded.
    return digits.left(6).leftJustified(6, u'0').toLongLong();
}

} // namespace

namespace detail {

std::optional<DateTime> _photoTime(const QString &dateTime, const std::optional<QString> &subSeconds,
                                   const std::optional<QString> &offset) {
    // Some writers put the fraction or the offset into the date and time itself.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4}):([0-9]{2}):([0-9]{2})[ "
                       "T]([0-9]{2}):([0-9]{2}):([0-9]{2})(?:\\.([0-9]+))?\\s*(Z|[+-][0-9:]+)?$"));
    const QRegularExpressionMatch match = form.match(dateTime.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.captured(group).toLongLong(); };
    const qint64 year = number(1), month = number(2), day = number(3);
    const qint64 hour = number(4), minute = number(5), second = number(6);
    // Cameras without a set clock write zeros; nothing here may carry over into the next unit.
    const std::optional<DateTime> firstOfMonth =
        year >= 1 && month >= 1 && month <= 12
            ? DateTime::fromComponents(DateTime::Kind::local, year, month, 1)
            : std::nullopt;
    // The month's own length decides about the day, so 29 February passes only in a leap year. A
    // second of 60 is refused too.
    if (!firstOfMonth || day < 1 || day > firstOfMonth->date().daysInMonth() || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    // A fraction inside the date and time wins over the separate tag. An unreadable one leaves
    // micros empty, which counts as 0 below, so it costs the fraction and not the whole time.
    std::optional<qint64> micros = 0;
    if (match.hasCaptured(7))
        micros = fractionMicros(match.captured(7));
    else if (subSeconds && !subSeconds->trimmed().isEmpty())
        micros = fractionMicros(subSeconds->trimmed());
    // An offset inside the date and time wins here too; if it is unreadable, the separate tag is
    // not tried and the result stays a local time.
    std::optional<qint64> minutesEast;
    if (match.hasCaptured(8))
        minutesEast = offsetMinutes(match.captured(8));
    else if (offset)
        minutesEast = offsetMinutes(*offset);
    const std::optional<DateTime> wall = DateTime::fromComponents(DateTime::Kind::local, year, month, day,
                                                                  hour, minute, second, micros.value_or(0));
    if (!wall)
        return std::nullopt;
    if (!minutesEast)
        return wall;
    // East of UTC means ahead of it, so the offset is subtracted: 10:11:12 at "+02:00" is 08:11:12
    // UTC.
    return DateTime::fromMicros(DateTime::Kind::utc,
                                wall->micros() - *minutesEast * 60 * DateTime::microsPerSecond);
}

} // namespace detail

// The paths are taken by value so that they live in the coroutine across the wait; the session is
// a reference and must outlive the task.
QCoro::Task<PhotoTimes> readPhotoTimes(ExifTool::Session &session, QStringList paths) {
    PhotoTimes times;
    if (paths.isEmpty())
        co_return times;
    // ExifTool reads only the metadata, yet a slow card takes a while for thousands of files.
    const std::chrono::milliseconds limit =
        ExifTool::readTimeout + std::chrono::milliseconds(20) * paths.size();
    const QStringList tags{dateTimeTag, subSecondsTag, offsetTag};
    const TagReading reading = co_await session.readTags(paths, tags, limit);
    for (const QString &path : std::as_const(paths)) {
        const std::optional<QString> dateTime = reading.value(path, dateTimeTag);
        if (!dateTime)
            continue;
        if (const std::optional<DateTime> time = detail::_photoTime(
                *dateTime, reading.value(path, subSecondsTag), reading.value(path, offsetTag)))
            times.insert(path, *time);
    }
    co_return times;
}
