/*
 * Turns values into the text shown to the user, in the chosen language. The preferred locales are
 * reduced to one supported locale, from which AppText takes its message catalogue and, through
 * detail::_regionLocale, a separate locale name for formatting. Its methods choose the unit, step
 * or message here, leave digits and patterns to the shared detail::Formats, and insert the result
 * into a catalogue message where words are needed. With ISO times switched on, dates and clock
 * times bypass the locale's patterns.
 */
#include "l10n/localization.h"

#include "l10n/localization_detail.h"
#include "l10n/localization_formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <unicode/datefmt.h>
#include <unicode/numfmt.h>

QStringList supportedAppLanguages() {
    return {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("nl")};
}

// A name that does not parse is skipped just like an unsupported language, so one odd entry does
// not end the search.
AppLocale resolveAppLocale(const QStringList &preferredLocales) {
    const QStringList supported = supportedAppLanguages();
    for (const QString &name : preferredLocales) {
        const std::optional<AppLocale> locale = AppLocale::parse(name);
        if (locale && supported.contains(locale->languageCode))
            return *locale;
    }
    return AppLocale{QStringLiteral("en"), {}, {}};
}

QStringList systemPreferredLocales() {
    return QLocale::system().uiLanguages();
}

// The initialisers depend on the order of the fields in the class: m_formats reads m_formatLocale,
// which must therefore stay declared before it.
AppText::AppText(const AppLocale &locale)
    : m_locale(locale)
    , m_messages(lookupAppLocalizations(locale))
    , m_formatLocale(detail::_regionLocale(locale))
    , m_formats(std::make_shared<detail::Formats>(m_formatLocale)) {}

AppText AppText::system() {
    return AppText(resolveAppLocale(systemPreferredLocales()));
}

// The copy shares the catalogue and the formatters and differs only in the flag, so the original
// keeps its locale's style.
AppText AppText::withIsoTimes() const {
    AppText iso = *this;
    iso.m_isoTimes = true;
    return iso;
}

QString AppText::listFormat(ListFormat format) const {
    switch (format) {
    case ListFormat::text:
        return m_messages->listFormatText();
    case ListFormat::csv:
        return QStringLiteral("CSV"); // the same in every language
    case ListFormat::json:
        return QStringLiteral("JSON");
    }
    return m_messages->listFormatText();
}

QString AppText::size(qint64 bytes) const {
    // The thresholds look at the unrounded value, so 999,999,999 bytes stay in megabytes and, with
    // one decimal, round to 1000.0 rather than becoming 1.00 gigabytes.
    const double x = double(bytes);
    if (x >= 1e9)
        return m_messages->sizeGigabytes(m_formats->decimal(x / 1e9, 2));
    if (x >= 1e6)
        return m_messages->sizeMegabytes(m_formats->decimal(x / 1e6, 1));
    return m_messages->sizeKilobytes(m_formats->decimal(x / 1e3, 0));
}

QString AppText::speed(double bytesPerSecond) const {
    // A negative speed is shown as 0. The number of decimals also follows the unrounded value:
    // 99.96 gives 100.0, while 100 gives 100.
    const double megabytes = qMax(0.0, bytesPerSecond / 1e6);
    return m_messages->copySpeed(m_formats->decimal(megabytes, megabytes < 100 ? 1 : 0));
}

QString AppText::timeLeft(qint64 seconds) const {
    // Adding 4 before the whole-number division rounds up to a multiple of 5: 11 becomes 15. The
    // lower bound of 5 covers zero and negative input. From 56 seconds on the result is 60, which
    // moves on to the minutes below.
    const qint64 fiveSeconds = qMax<qint64>(5, (seconds + 4) / 5 * 5);
    if (fiveSeconds < 60)
        return m_messages->timeLeftSeconds(fiveSeconds);
    // Rounds to the nearest minute: 89 seconds give 1 and 90 give 2. The smallest value that gets
    // here is 56, which gives 1, so zero minutes cannot appear.
    return m_messages->timeLeftMinutes((seconds + 30) / 60);
}

QString AppText::date(const DateTime &time) const {
    if (m_isoTimes)
        return time.toLocal().date().toString(Qt::ISODate);
    return m_formats->date(time.toLocal());
}

QString AppText::dateTime(const DateTime &time) const {
    // Both halves check m_isoTimes themselves, so they switch style together.
    return date(time) + QStringLiteral("  ") + clock(time);
}

QString AppText::clock(const DateTime &time) const {
    if (m_isoTimes) {
        const DateTime local = time.toLocal();
        return QStringLiteral("%1:%2:%3")
            .arg(local.hour(), 2, 10, QLatin1Char('0'))
            .arg(local.minute(), 2, 10, QLatin1Char('0'))
            .arg(local.second(), 2, 10, QLatin1Char('0'));
    }
    return m_formats->clock(time.toLocal());
}

QString AppText::percent(double fraction) const {
    return m_formats->percent(fraction);
}

QString AppText::copyMode(CopyMode mode) const {
    switch (mode) {
    case CopyMode::rawOnly:
        return m_messages->copyModeRawOnly();
    case CopyMode::imageOnly:
        return m_messages->copyModeImageOnly();
    case CopyMode::automatic:
        return m_messages->copyModeAuto();
    case CopyMode::both:
        return m_messages->copyModeBoth();
    }
    return m_messages->copyModeAuto();
}

namespace detail {

namespace {

// Copies the names into strings of its own; the array stays the property of ICU and must not be
// freed here.
QSet<QString> availableLocales(const icu::Locale *locales, int32_t count) {
    QSet<QString> names;
    for (int32_t i = 0; i < count; ++i)
        names.insert(QString::fromLatin1(locales[i].getName()));
    return names;
}

} // namespace

QString _regionLocale(const AppLocale &locale) {
    // Both sets are built on the first call and kept, because listing ICU's locales for every
    // AppText would repeat the same work.
    static const QSet<QString> dateLocales = [] {
        int32_t count = 0;
        const icu::Locale *locales = icu::DateFormat::getAvailableLocales(count);
        return availableLocales(locales, count);
    }();
    static const QSet<QString> numberLocales = [] {
        int32_t count = 0;
        const icu::Locale *locales = icu::NumberFormat::getAvailableLocales(count);
        return availableLocales(locales, count);
    }();
    const QString name = locale.canonicalName();
    // One name serves numbers and dates alike, so it must be in both sets before the region is
    // kept.
    if (dateLocales.contains(name) && numberLocales.contains(name))
        return name;
    return currentLanguageCode(locale.languageCode);
}

QString twoDigitDayAndMonth(const QString &pattern) {
    // The look-behind and look-ahead pick out letters standing alone: "d.M.y" becomes "dd.MM.y",
    // while "dd" and "MMM" stay as they are.
    static const QRegularExpression single(QStringLiteral("(?<![dM])([dM])(?![dM])"));
    QString result = pattern;
    return result.replace(single, QStringLiteral("\\1\\1"));
}

bool AppLocalizationsDelegate::isSupported(const AppLocale &locale) const {
    return supportedAppLanguages().contains(currentLanguageCode(locale.languageCode));
}

std::shared_ptr<const AppLocalizations> AppLocalizationsDelegate::load(const AppLocale &locale) const {
    return lookupAppLocalizations(locale);
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate &) const {
    return false;
}

} // namespace detail
