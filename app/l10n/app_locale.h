#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A locale as the operating system lists it: a language, optionally a script and a region. The
// language code is kept in its current form (a deprecated code is replaced by its successor).
struct AppLocale {
    QString languageCode; // lower case, current form: "de", "he" (for "iw")
    QString scriptCode;   // title case or empty: "Latn"
    QString countryCode;  // upper case or empty: "CH", "419"

    // Reads a BCP 47 tag or a POSIX locale name: "de-CH", "de_CH.UTF-8@euro", "zh-Hant-TW", "fr".
    // Nothing when there is no language subtag ("", "C", "POSIX", "*").
    static std::optional<AppLocale> parse(const QString &name);

    // The canonical name: language and region joined with an underscore ("de_CH"), or the language alone.
    QString canonicalName() const;
    // The same locale for the UI toolkit.
    QLocale toQLocale() const;

    friend bool operator==(const AppLocale &, const AppLocale &) = default;
};

// The current form of a language code: the preferred successor of a deprecated code of the IANA
// Language Subtag Registry ("iw" -> "he", "aam" -> "aas"), otherwise the code itself, in lower case.
QString currentLanguageCode(const QString &code);
