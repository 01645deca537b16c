#pragma once

#include "l10n/localization.h"

namespace detail {

// The locale name for number, date and time formats: the canonical name ("de_CH") when the formatting
// data has both date and number formats for it, otherwise the language code ("de").
QString _regionLocale(const AppLocale &locale);

// The date pattern with every single d or M doubled, so that day and month always show two digits.
QString twoDigitDayAndMonth(const QString &pattern);

// The catalogue's entry in the toolkit's localisation: supports the six languages, loads at once and
// never reloads.
class AppLocalizationsDelegate {
public:
    bool isSupported(const AppLocale &locale) const;
    std::shared_ptr<const AppLocalizations> load(const AppLocale &locale) const;
    bool shouldReload(const AppLocalizationsDelegate &previous) const;
};

} // namespace detail
