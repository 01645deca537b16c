#pragma once

// The six languages of the message catalogue; each is transcribed in its own source file.

#include "l10n/app_localizations.h"

// The German texts.
class AppLocalizationsDe final : public AppLocalizations {
public:
    explicit AppLocalizationsDe(QString localeName = QStringLiteral("de"));
    CORVELLA_CATALOGUE_MEMBERS(, override)
};

// The English texts.
class AppLocalizationsEn final : public AppLocalizations {
public:
    explicit AppLocalizationsEn(QString localeName = QStringLiteral("en"));
    CORVELLA_CATALOGUE_MEMBERS(, override)
};

// The Spanish texts.
class AppLocalizationsEs final : public AppLocalizations {
public:
    explicit AppLocalizationsEs(QString localeName = QStringLiteral("es"));
    CORVELLA_CATALOGUE_MEMBERS(, override)
};

// The French texts.
class AppLocalizationsFr final : public AppLocalizations {
public:
    explicit AppLocalizationsFr(QString localeName = QStringLiteral("fr"));
    CORVELLA_CATALOGUE_MEMBERS(, override)
};

// The Italian texts.
class AppLocalizationsIt final : public AppLocalizations {
public:
    explicit AppLocalizationsIt(QString localeName = QStringLiteral("it"));
    CORVELLA_CATALOGUE_MEMBERS(, override)
};

// The Dutch texts.
class AppLocalizationsNl final : public AppLocalizations {
public:
    explicit AppLocalizationsNl(QString localeName = QStringLiteral("nl"));
    CORVELLA_CATALOGUE_MEMBERS(, override)
};
