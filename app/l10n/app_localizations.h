#pragma once

// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include "l10n/app_localizations_members.h"

#include <QString>
#include <QtGlobal>

#include <memory>

struct AppLocale;

// The message catalogue: one member per key, one implementation per language. Texts are read like
// fields; messages take their parameters in order. A string parameter goes in unchanged, an integer in
// plain decimal digits. A message with a "one" form uses it for the count 1 and for every count that the
// CLDR cardinal rules of `localeName` put in the category "one".
class AppLocalizations {
public:
    explicit AppLocalizations(QString localeName);
    virtual ~AppLocalizations();
    AppLocalizations(const AppLocalizations &) = delete;
    AppLocalizations &operator=(const AppLocalizations &) = delete;

    // The canonical name of the language: "de", "en", "es", "fr", "it" or "nl".
    const QString &localeName() const { return m_localeName; }

    // One pure member per key; the keys and their parameters are listed in app_localizations_members.h.
    CORVELLA_CATALOGUE_MEMBERS(virtual, = 0)

protected:
    // True when `count` takes the "one" form in this catalogue's language.
    bool usesOneForm(qint64 count) const;

private:
    QString m_localeName;
};

// The catalogue of a locale whose language (in its current form) is one of the six; its `localeName`
// is the bare language code. Any other language is a programming error: throws std::invalid_argument.
std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const AppLocale &locale);
