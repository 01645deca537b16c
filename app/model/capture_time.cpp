// Capture time and rating cells, and the two table-wide decisions that depend on their notation.

#include "selection_list.h"
#include "selection_list_detail.h"
#include "text_conventions.h"

#include <QRegularExpressionMatch>

namespace {

// The white-space class of the list patterns (\s), spelled out: PCRE2 knows fewer characters.
#define CORVELLA_SPACE                                                                                       \
    "[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}"  \
    "\\x{FEFF}]"

// A group that took no part in the match is captured as an empty string, and text that yields no
// integer counts as 0. Missing minutes or seconds thus need no special case in the callers.
qint64 groupNumber(const QRegularExpressionMatch &match, int group) {
    return detail::parseInteger(match.captured(group)).value_or(0);
}

// The first six digits of a fraction of a second as microseconds; missing digits count as 0.
qint64 fractionMicros(QStringView digits) {
    qint64 micros = 0;
    // The loop runs six times whatever the length, which scales short fractions and cuts long
    // ones: "5" gives 500000 and "1234567" gives 123456, without rounding.
    for (qsizetype i = 0; i < 6; ++i)
        micros = micros * 10 + (i < digits.size() ? digits.at(i).unicode() - u'0' : 0);
    return micros;
}

bool endsWithMeridiem(const QString &text) {
    static const QRegularExpression meridiem(QStringLiteral(CORVELLA_SPACE "[AaPp]\\.?[Mm]\\.?\\z"));
    return meridiem.match(text).hasMatch();
}

} // namespace

// The date may be written with hyphens or colons, as in "2024:03:05 14:07:09". Group 6 is captured
// only when seconds are present, which the parser uses to report their absence.
const QRegularExpression &detail::_isoTime() {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})[-:](\\d{2})[-:](\\d{2})[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?\\z"));
    return pattern;
}

// The back-reference \2 demands the same separator twice, so "5.3.2024" and "5/3/24" match but
// "5.3/2024" does not. Groups 1 and 3 are day and month in an order that the caller decides; group
// 8 is the first letter of an AM/PM marker.
const QRegularExpression &detail::_localTime() {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})([./])(\\d{1,2})\\2(\\d{2}|\\d{4}),?" CORVELLA_SPACE
                       "+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:" CORVELLA_SPACE "*([AaPp])\\.?[Mm]\\.?)?\\z"));
    return pattern;
}

// Not anchored at the end, so a time may follow the date. The word boundary makes the year exactly
// two or four digits long: "3/5/2024" is not cut off after "20".
const QRegularExpression &detail::_slashDate() {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\b"));
    return pattern;
}

const QRegularExpression &detail::_ratingPattern() {
    static const QRegularExpression pattern(QStringLiteral("^(?:[0-5]|[\u2605\u2606]{5})\\z"));
    return pattern;
}

std::optional<DateTime> detail::_validDate(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                                           qint64 second) {
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const auto time = DateTime::fromComponents(DateTime::Kind::local, year, month, day, hour, minute, second);
    // The upper bound of the day depends on the month, so the finished date is compared with the
    // request: 31 April has no date with that month and day and is refused.
    if (!time || time->date().month() != month || time->date().day() != day)
        return std::nullopt;
    return time;
}

// Reads extended and compact forms, with the time, fraction and zone optional. Unlike _validDate
// it does not check the ranges of the components itself.
std::optional<DateTime> detail::parseIso8601(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
        "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?\\z"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    qint64 minute = groupNumber(match, 5);
    const bool zoned = match.hasCaptured(8);
    if (match.hasCaptured(9)) {
        // The components name a wall clock at that offset; the instant lies the offset away from it.
        const qint64 offset = groupNumber(match, 10) * 60 + groupNumber(match, 11);
        // A positive offset is ahead of UTC and is subtracted. For 14:07 at +02:00 the minute
        // becomes 7 - 120 = -113, which counted from 14:00 is 12:07 UTC. The minute may therefore
        // be negative or above 59 when it is passed on.
        minute -= match.capturedView(9) == u"-" ? -offset : offset;
    }
    return DateTime::fromComponents(zoned ? DateTime::Kind::utc : DateTime::Kind::local,
                                    groupNumber(match, 1), groupNumber(match, 2), groupNumber(match, 3),
                                    groupNumber(match, 4), minute, groupNumber(match, 6),
                                    fractionMicros(match.capturedView(7)));
}

// Tries the notations in a fixed order: ISO without zone or fraction, then local dates with dots
// or slashes, then longer ISO forms with a T. The second value of the result is true when the
// first two notations lack seconds.
std::optional<CaptureTime> SelectionList::parseCaptureTimeDetailed(const QString &text, bool monthFirst) {
    const QString trimmed = trimmedText(text);

    const QRegularExpressionMatch iso = detail::_isoTime().match(trimmed);
    if (iso.hasMatch()) {
        const auto time = detail::_validDate(groupNumber(iso, 1), groupNumber(iso, 2), groupNumber(iso, 3),
                                             groupNumber(iso, 4), groupNumber(iso, 5), groupNumber(iso, 6));
        // An impossible date ends the attempt here. Going on would hand a text such as
        // "2024-02-30T14:07" to parseIso8601, which lacks this check.
        if (!time)
            return std::nullopt;
        return CaptureTime{*time, !iso.hasCaptured(6)};
    }

    const QRegularExpressionMatch local = detail::_localTime().match(trimmed);
    if (local.hasMatch()) {
        // Only slash dates can be month first; dotted dates are read day first whatever the flag
        // says. With the flag set, "3/5/24" is 5 March 2024.
        const bool swap = monthFirst && local.capturedView(2) == u"/";
        const qint64 day = groupNumber(local, swap ? 3 : 1);
        const qint64 month = groupNumber(local, swap ? 1 : 3);
        qint64 year = groupNumber(local, 4);
        if (year < 100)
            year += 2000;
        qint64 hour = groupNumber(local, 5);
        if (local.hasCaptured(8)) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // Turns 12 into 0 before the afternoon's 12 hours are added: 12 AM gives 0, 12 PM
            // gives 12 and 2 PM gives 14.
            hour %= 12;
            if (local.capturedView(8).compare(u"p", Qt::CaseInsensitive) == 0)
                hour += 12;
        }
        const auto time =
            detail::_validDate(year, month, day, hour, groupNumber(local, 6), groupNumber(local, 7));
        if (!time)
            return std::nullopt;
        return CaptureTime{*time, !local.hasCaptured(7)};
    }

    // Texts with a fraction or zone get this far, such as "2024-03-05T14:07:09.5Z". The required
    // start keeps out bare dates and compact digits like "20240305", which parseIso8601 would
    // accept.
    static const QRegularExpression isoStart(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T"));
    if (isoStart.match(trimmed).hasMatch()) {
        if (const auto time = detail::parseIso8601(trimmed))
            return CaptureTime{*time, false};
    }
    return std::nullopt;
}

qint64 detail::_clampRating(qint64 n) {
    return n < 0 ? 0 : (n > 5 ? 5 : n);
}

// Counts filled stars and asterisks anywhere in the text and ignores hollow stars, so three filled
// and two hollow ones give 3. Only without any is the text read as a number, where "7" is limited
// to 5 and unreadable text gives 0.
qint64 SelectionList::parseRating(const QString &text) {
    qint64 stars = 0;
    for (const QChar ch : text) {
        if (ch == u'\u2605' || ch == u'*')
            ++stars;
    }
    if (stars > 0)
        return detail::_clampRating(stars);
    return detail::_clampRating(detail::parseInteger(trimmedText(text)).value_or(0));
}

// Decides one order for the whole table, because a date like "3/5/2024" does not reveal its own. A
// first number above 12 proves day first and a second one above 12 proves month first; the first
// such cell in row order settles it.
bool detail::_slashDatesMonthFirst(const Table &rows) {
    bool monthFirst = false;
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            const QString trimmed = trimmedText(cell);
            const QRegularExpressionMatch match = _slashDate().match(trimmed);
            if (!match.hasMatch())
                continue;
            if (groupNumber(match, 1) > 12)
                return false;
            if (groupNumber(match, 2) > 12)
                return true;
            // An AM/PM marker is only a hint, so the search goes on and a later cell such as
            // "13/5/2024" can still overrule it. Without proof or hint the answer is day first.
            if (endsWithMeridiem(trimmed))
                monthFirst = true;
        }
    }
    return monthFirst;
}

// Decides whether the rating stands in the first column, before a cell containing a dot, such as a
// file name. Rows with fewer than two cells or no rating in front have no say. A single rating row
// without a dot in its second cell is enough for a no, and so is a table without rating rows.
bool detail::_ratingFirst(const Table &rows) {
    bool any = false;
    for (const QStringList &row : rows) {
        if (row.size() < 2 || !_ratingPattern().match(trimmedText(row.at(0))).hasMatch())
            continue;
        if (!trimmedText(row.at(1)).contains(u'.'))
            return false;
        any = true;
    }
    return any;
}

#undef CORVELLA_SPACE
