#include "l10n/app_localizations.h"
#include "l10n/app_localizations_languages.h"

#include "l10n/app_locale.h"

#include <QHash>
#include <QMutex>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace {

// The cardinal plural rules of a language, created once per language and shared.
const icu::PluralRules *pluralRules(const QString &localeName) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<icu::PluralRules>> cache;
    const QMutexLocker lock(&mutex);
    auto found = cache.constFind(localeName);
    if (found != cache.constEnd())
        return found->get();
    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(
        icu::Locale(localeName.toUtf8().constData()), UPLURAL_TYPE_CARDINAL, status));
    if (U_FAILURE(status))
        rules.reset();
    cache.insert(localeName, rules);
    return rules.get();
}

} // namespace

AppLocalizations::AppLocalizations(QString localeName)
    : m_localeName(std::move(localeName)) {}

AppLocalizations::~AppLocalizations() = default;

bool AppLocalizations::usesOneForm(qint64 count) const {
    if (count == 1)
        return true;
    // CLDR rules look at the absolute value, so -1 would be "one"; several "one" forms spell out the
    // 1 instead of showing the count. A negative count never reaches a text, but if it does, it shows.
    if (count < 0)
        return false;
    const icu::PluralRules *rules = pluralRules(m_localeName);
    if (!rules)
        return false;
    // Counts are integers; a double holds every count a catalogue will ever see exactly.
    return rules->select(double(count)) == icu::UnicodeString(u"one");
}

std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const AppLocale &locale) {
    const QString language = currentLanguageCode(locale.languageCode);
    if (language == u"de")
        return std::make_shared<AppLocalizationsDe>(language);
    if (language == u"en")
        return std::make_shared<AppLocalizationsEn>(language);
    if (language == u"es")
        return std::make_shared<AppLocalizationsEs>(language);
    if (language == u"fr")
        return std::make_shared<AppLocalizationsFr>(language);
    if (language == u"it")
        return std::make_shared<AppLocalizationsIt>(language);
    if (language == u"nl")
        return std::make_shared<AppLocalizationsNl>(language);
    // A programming error, never shown to the user: the locale choice only yields supported languages.
    throw std::invalid_argument("AppLocalizations does not support the locale \"" +
                                locale.canonicalName().toStdString() +
                                "\"; it supports the languages de, en, es, fr, it and nl.");
}
