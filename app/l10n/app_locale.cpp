#include "l10n/app_locale.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Deprecated language subtags of the IANA Language Subtag Registry with their preferred values.
const QHash<QString, QString> &deprecatedLanguages() {
    static const QHash<QString, QString> table = [] {
        static const char *const pairs[][2] = {
            {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},   {"aam", "aas"},
            {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"}, {"bjd", "drl"}, {"ccq", "rki"},
            {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"},
            {"drw", "prs"}, {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"},
            {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"}, {"kgh", "kml"},
            {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"}, {"kxe", "tvd"},
            {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"},
            {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"},
            {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"},
            {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"}, {"thc", "tpo"},
            {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"}, {"tne", "kak"},
            {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"}, {"xia", "acn"}, {"xkh", "waw"},
            {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
        };
        QHash<QString, QString> hash;
        for (const auto &pair : pairs)
            hash.insert(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
        return hash;
    }();
    return table;
}

bool isLetters(QStringView text) {
    for (QChar c : text) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

bool isDigits(QStringView text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QString currentLanguageCode(const QString &code) {
    const QString lower = code.toLower();
    return deprecatedLanguages().value(lower, lower);
}

std::optional<AppLocale> AppLocale::parse(const QString &name) {
    // POSIX names carry an encoding and a modifier after the region: "de_CH.UTF-8@euro".
    static const QRegularExpression suffix(QStringLiteral("[.@]"));
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    QStringView tag(name);
    const qsizetype cut = tag.indexOf(suffix);
    if (cut >= 0)
        tag = tag.left(cut);
    const QList<QStringView> parts = tag.split(separators);
    const QStringView language = parts.value(0);
    // "C" and "POSIX" name no language; a language subtag has 2, 3 or 5 to 8 letters.
    if (language.size() < 2 || language.size() == 4 || language.size() > 8 || !isLetters(language) ||
        language.compare(u"posix", Qt::CaseInsensitive) == 0)
        return std::nullopt;

    AppLocale locale;
    locale.languageCode = currentLanguageCode(language.toString());
    qsizetype next = 1;
    if (next < parts.size() && parts[next].size() == 4 && isLetters(parts[next])) {
        locale.scriptCode =
            parts[next].left(1).toString().toUpper() + parts[next].mid(1).toString().toLower();
        ++next;
    }
    if (next < parts.size()) {
        const QStringView region = parts[next];
        if ((region.size() == 2 && isLetters(region)) || (region.size() == 3 && isDigits(region)))
            locale.countryCode = region.toString().toUpper();
    }
    return locale;
}

QString AppLocale::canonicalName() const {
    return countryCode.isEmpty() ? languageCode : languageCode + u'_' + countryCode;
}

QLocale AppLocale::toQLocale() const {
    QString tag = languageCode;
    if (!scriptCode.isEmpty())
        tag += u'-' + scriptCode;
    if (!countryCode.isEmpty())
        tag += u'-' + countryCode;
    return QLocale(tag);
}
