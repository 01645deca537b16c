/*
 * Builds a locale's ICU formatters once, in the constructor, and applies them to numbers,
 * fractions and wall-clock times. Each formatter is created independently, and one that ICU cannot
 * supply stays null, so that the method using it falls back to a plain form without the locale.
 * Times must arrive already converted to local time, since they are formatted as if they were GMT.
 * The public methods share one mutex, which is held from the null check until the text is
 * finished.
 */
#include "l10n/localization_formats.h"

#include "l10n/localization_detail.h"

#include <QMutexLocker>

#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <array>

namespace detail {

namespace {

// Both classes hold UTF-16, so the units are copied without conversion. The length is passed
// because ICU's buffer need not end in a zero.
QString toQString(const icu::UnicodeString &text) {
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicode(const QString &text) {
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

// Milliseconds of the wall clock, rounded down, as ICU's UDate of a GMT calendar.
UDate wallClockMillis(const DateTime &local) {
    qint64 micros = local.micros();
    qint64 millis = micros / 1000;
    // Division truncates towards zero, which for times before 1970 would round up. With -1500
    // microseconds the quotient is -1 and the remainder -500, so the result is corrected to -2.
    if (micros % 1000 < 0)
        --millis;
    return UDate(millis);
}

} // namespace

// The index into decimals is the number of decimals shown. A null pointer in any field means that
// the formatter could not be made.
struct Formats::Data {
    std::array<std::unique_ptr<icu::DecimalFormat>, 3> decimals;
    std::unique_ptr<icu::SimpleDateFormat> date;
    std::unique_ptr<icu::SimpleDateFormat> clock;
    std::unique_ptr<icu::NumberFormat> percent;
};

Formats::Formats(const QString &localeName)
    : m_data(std::make_unique<Data>()) {
    const icu::Locale locale(localeName.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;

    const icu::DecimalFormatSymbols symbols(locale, status);
    static const char16_t *const patterns[] = {u"0", u"0.0", u"0.00"};
    for (std::size_t i = 0; i < m_data->decimals.size(); ++i) {
        // ICU functions do nothing when they are handed a failed status, so it is reset before
        // each attempt; otherwise one failure would carry over to the next formatter.
        status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(patterns[i]), symbols, status);
        if (U_SUCCESS(status)) {
            // ICU's default rounds halves to the even neighbour, which would turn 2.5 into 2 with
            // the pattern "0"; this mode gives 3.
            format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
            m_data->decimals[i] = std::move(format);
        }
    }

    status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        // Wall-clock times are formatted in GMT: the conversion to local time has happened already.
        const auto makeFormat = [&](const QString &pattern) -> std::unique_ptr<icu::SimpleDateFormat> {
            UErrorCode formatStatus = U_ZERO_ERROR;
            auto format = std::make_unique<icu::SimpleDateFormat>(toUnicode(pattern), locale, formatStatus);
            if (U_FAILURE(formatStatus))
                return nullptr;
            // The formatter takes ownership of the zone. Without this call it would use the
            // default zone and shift the time a second time.
            format->adoptTimeZone(icu::TimeZone::createTimeZone(u"GMT"));
            return format;
        };
        status = U_ZERO_ERROR;
        // The skeleton names only the wanted fields; the generator supplies the locale's order and
        // separators.
        const icu::UnicodeString datePattern = generator->getBestPattern(u"yMd", status);
        if (U_SUCCESS(status))
            m_data->date = makeFormat(twoDigitDayAndMonth(toQString(datePattern)));
        status = U_ZERO_ERROR;
        // The letter j stands for the hour in the locale's preferred cycle, so an AM/PM marker
        // appears only where that cycle needs one.
        const icu::UnicodeString clockPattern = generator->getBestPattern(u"jms", status);
        if (U_SUCCESS(status))
            m_data->clock = makeFormat(toQString(clockPattern));
    }

    status = U_ZERO_ERROR;
    m_data->percent.reset(icu::NumberFormat::createPercentInstance(locale, status));
    // Whatever came back with a failed status is dropped, so that percent() needs only its null
    // check.
    if (U_FAILURE(status))
        m_data->percent.reset();
}

// Defined here because destroying m_data needs the complete type Data, which the header only
// declares.
Formats::~Formats() = default;

QString Formats::decimal(double value, int decimals) const {
    const QMutexLocker lock(&m_mutex);
    // Only 0, 1 and 2 are valid; at() throws std::out_of_range for any other number, including a
    // negative one, which becomes huge in the cast.
    const icu::DecimalFormat *format = m_data->decimals.at(std::size_t(decimals)).get();
    if (!format)
        return QString::number(value, 'f', decimals);
    icu::UnicodeString text;
    format->format(value, text);
    return toQString(text);
}

QString Formats::date(const DateTime &local) const {
    const QMutexLocker lock(&m_mutex);
    if (!m_data->date)
        return local.date().toString(Qt::ISODate);
    icu::UnicodeString text;
    m_data->date->format(wallClockMillis(local), text);
    return toQString(text);
}

QString Formats::clock(const DateTime &local) const {
    const QMutexLocker lock(&m_mutex);
    // In a text such as "2024-03-05T14:07:09" the eight characters from index 11 are the time,
    // "14:07:09".
    if (!m_data->clock)
        return local.toIsoString().mid(11, 8);
    icu::UnicodeString text;
    m_data->clock->format(wallClockMillis(local), text);
    return toQString(text);
}

QString Formats::percent(double fraction) const {
    const QMutexLocker lock(&m_mutex);
    if (!m_data->percent)
        return QString::number(qRound64(fraction * 100)) + u'%';
    icu::UnicodeString text;
    m_data->percent->format(fraction, text);
    return toQString(text);
}

// Returns an empty string when there is no date formatter and date() is using its ISO fallback.
QString Formats::datePattern() const {
    const QMutexLocker lock(&m_mutex);
    icu::UnicodeString pattern;
    if (m_data->date)
        m_data->date->toPattern(pattern);
    return toQString(pattern);
}

QString Formats::clockPattern() const {
    const QMutexLocker lock(&m_mutex);
    icu::UnicodeString pattern;
    if (m_data->clock)
        m_data->clock->toPattern(pattern);
    return toQString(pattern);
}

} // namespace detail
