#pragma once

#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"
#include "model/date_time.h"
#include "model/import_options.h"
#include "model/selection_list.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace detail {
class Formats;
}

// The languages of the catalogue, in order: "de", "en", "es", "fr", "it", "nl".
QStringList supportedAppLanguages();

// The first of the preferred locales whose language (in its current form) is supported, returned whole
// with its region; "en" without region when none is (or the list is empty).
AppLocale resolveAppLocale(const QStringList &preferredLocales);

// The operating system's preferred locales, most preferred first. On Linux these come from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, as the UI toolkit reads them.
QStringList systemPreferredLocales();

// The chosen locale, its message catalogue and the locale of number, date and time formats. Created
// once at start; the language does not change while the program runs. Copies share the catalogue.
class AppText {
public:
    // messages = the catalogue of the locale's language; formatLocale = the locale with region when the
    // formatting data has dates and numbers for it, otherwise its language.
    explicit AppText(const AppLocale &locale);

    // The text of the operating system's preferred languages.
    static AppText system();
    // The same text with dates and times in ISO 8601 form, whatever the language: "2024-03-05",
    // "14:07:09" (for plain output that any reader and any script understands).
    AppText withIsoTimes() const;

    const AppLocale &locale() const { return m_locale; }
    const AppLocalizations &messages() const { return *m_messages; }
    std::shared_ptr<const AppLocalizations> sharedMessages() const { return m_messages; }
    const QString &formatLocale() const { return m_formatLocale; }

    // "Text list" (from the catalogue), "CSV", "JSON".
    QString listFormat(ListFormat format) const;
    // Decimal units: "1.23 GB", "24.5 MB", "1 KB"; the unit is chosen from the unrounded value.
    QString size(qint64 bytes) const;
    // A copying speed in decimal megabytes per second, with one decimal below 100: "45.3 MB/s".
    QString speed(double bytesPerSecond) const;
    // A remaining time, coarse enough not to flicker: under a minute in steps of 5 seconds, rounded up
    // ("About 15 seconds left"), else in whole minutes ("About 3 minutes left").
    QString timeLeft(qint64 seconds) const;
    // The local date with two-digit day and month: "05.03.2024".
    QString date(const DateTime &time) const;
    // The local date, two blanks, then the clock time: "05.03.2024  14:07:09".
    QString dateTime(const DateTime &time) const;
    // The local time with hours in the locale's 12- or 24-hour style, minutes and seconds.
    QString clock(const DateTime &time) const;
    // The locale's percent pattern applied to a fraction (1.0 = 100 %).
    QString percent(double fraction) const;
    // The display name of a copy mode, from the catalogue.
    QString copyMode(CopyMode mode) const;

private:
    AppLocale m_locale;
    std::shared_ptr<const AppLocalizations> m_messages;
    QString m_formatLocale;
    std::shared_ptr<detail::Formats> m_formats;
    bool m_isoTimes = false;
};
