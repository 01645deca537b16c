/*
 * Checks which language and region the program picks, and how sizes, dates, speeds, percentages
 * and messages then read in that language. A slot whose name ends in _data fills a table, and the
 * slot of the same name runs once per row and compares the result with the expected text. The
 * expected local times hold only for the time zone that initTestCase sets before the other slots
 * run. The executable plays two roles: main normally runs the tests, but a child started by
 * systemChoice prints the locale chosen from its environment and exits.
 */
#include "l10n/localization.h"
#include "l10n/localization_detail.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

// Written as escapes because both look like a plain blank in an editor. The expected texts use the
// first before French units and the German percent sign, the second before AM and PM.
const QString nbsp = QStringLiteral("\u00A0");
const QString narrowNbsp = QStringLiteral("\u202F");

// The parse result is dereferenced unchecked, so pass only tags that parse. A tag that parses but
// names an unsupported language throws std::invalid_argument, which unsupportedLocaleIsAnError
// relies on.
AppText textFor(const QString &locale) {
    return AppText(*AppLocale::parse(locale));
}

// The components must form a real date and time, since the result is dereferenced without a check.
// They are read in the zone set by initTestCase.
DateTime localTime(int year, int month, int day, int hour, int minute, int second, int micro = 0) {
    return *DateTime::fromComponents(DateTime::Kind::local, year, month, day, hour, minute, second, micro);
}

// Set in the environment of a child run of this program, which then only reports the system's choice.
constexpr char reportVariable[] = "CORVELLA_REPORT_SYSTEM_LOCALE";

} // namespace

class TestLocalization : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Without a fixed zone the rows that convert from UTC would depend on the machine. Berlin
        // is one hour ahead of UTC in winter and two in summer, so both offsets get tested.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read the changed TZ now instead of keeping a zone it may have loaded
        // earlier.
        tzset();
    }

    void resolve_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // With no preference, or none that is supported, the choice falls back to plain English
        // without a region.
        QTest::newRow("empty") << QStringList() << "en"
                               << "en";
        QTest::newRow("ja_JP only") << QStringList{"ja-JP"} << "en"
                                    << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en"
                                  << "en";
        // Preferences are tried in order: both Portuguese entries are unsupported, so the third
        // one wins and keeps its region.
        QTest::newRow("pt_BR, fr_CA") << QStringList{"pt-BR", "pt", "fr-CA"} << "fr"
                                      << "fr_CA";
        QTest::newRow("de_CH whole") << QStringList{"de-CH", "de-Latn-CH"} << "de"
                                     << "de_CH";
        // POSIX names use an underscore and may carry a character set and a modifier. Both
        // suffixes are dropped, leaving nl_BE.
        QTest::newRow("POSIX name") << QStringList{"nl_BE.UTF-8@euro"} << "nl"
                                    << "nl_BE";
        QTest::newRow("bare language") << QStringList{"it"} << "it"
                                       << "it";
        // The script is left out of the canonical name, and a region may be three digits as well
        // as two letters.
        QTest::newRow("script and region") << QStringList{"zh-Hant-TW", "es-Latn-419"} << "es"
                                           << "es_419";
        QTest::newRow("upper-case language") << QStringList{"DE-at"} << "de"
                                             << "de_AT";
        // currentLanguageCodes shows that iw is read as he. That language is not supported either,
        // so the next preference, en-GB, is taken.
        QTest::newRow("deprecated code is not supported") << QStringList{"iw-IL", "en-GB"} << "en"
                                                          << "en_GB";
    }

    void resolve() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QFETCH(QString, name);
        const AppLocale locale = resolveAppLocale(preferred);
        QCOMPARE(locale.languageCode, language);
        QCOMPARE(locale.canonicalName(), name);
    }

    void currentLanguageCodes_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("language");
        // Withdrawn codes are replaced while parsing, so code that compares languageCode needs to
        // know only the current ones.
        QTest::newRow("iw") << "iw-IL"
                            << "he";
        QTest::newRow("in") << "in"
                            << "id";
        QTest::newRow("ji") << "ji"
                            << "yi";
        QTest::newRow("jw") << "jw"
                            << "jv";
        QTest::newRow("mo upper case") << "MO_MD"
                                       << "ro";
        QTest::newRow("aam") << "aam"
                             << "aas";
        QTest::newRow("yuu") << "yuu"
                             << "yug";
        QTest::newRow("current code kept") << "he"
                                           << "he";
        // Only withdrawn codes are replaced. A valid three-letter code is not shortened to its
        // two-letter equivalent, so deu does not become de.
        QTest::newRow("three-letter ISO code kept") << "deu"
                                                    << "deu";
    }

    void currentLanguageCodes() {
        QFETCH(QString, tag);
        QFETCH(QString, language);
        QCOMPARE(AppLocale::parse(tag)->languageCode, language);
    }

    void parseRejectsNonLanguages() {
        // Refused are names of one, four or five letters, a code with a digit, the wildcard and
        // the empty name. The name doubles as the failure message, to show which one was wrongly
        // accepted.
        for (const char *name : {"", "C", "POSIX", "*", "x", "en1", "abcd-US"})
            QVERIFY2(!AppLocale::parse(QString::fromLatin1(name)), name);
    }

    // The system's preferred locales come from the environment as the toolkit reads it.
    void systemChoice_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("report");
        // LANGUAGE holds a list separated by colons and outranks LANG. Its first entry is
        // unsupported, so fr_CA is chosen and the German LANG is not reached.
        QTest::newRow("LANGUAGE pt_BR:fr_CA")
            << QStringList{"LANGUAGE=pt_BR:fr_CA", "LANG=de_DE.UTF-8"} << "fr_CA fr_CA fr";
        QTest::newRow("LANG de_CH") << QStringList{"LANG=de_CH.UTF-8"} << "de_CH de_CH de";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=nl_NL.UTF-8"} << "it_IT it_IT it";
        // The C locale names no language, so the outcome is the same as with nothing set.
        QTest::newRow("LC_ALL C") << QStringList{"LC_ALL=C.UTF-8"} << "en en en";
        QTest::newRow("nothing set") << QStringList() << "en en en";
    }

    void systemChoice() {
        QFETCH(QStringList, environment);
        QFETCH(QString, report);
        QProcess child;
        // Marks the child, so that main reports the locale instead of running the tests, which
        // would start further children.
        environment << QStringLiteral("%1=1").arg(QLatin1StringView(reportVariable));
        // Replaces the whole environment rather than adding to it. Otherwise LANG or LC_ALL of the
        // parent could decide the outcome.
        child.setEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // An exact comparison: the child must print its three names and nothing else, not even a
        // line end.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), report);
    }

    void regionLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("formatLocale");
        QTest::newRow("de_CH has dates and numbers") << "de-CH"
                                                     << "de_CH";
        QTest::newRow("fr_CA") << "fr_CA"
                               << "fr_CA";
        QTest::newRow("bare language") << "de"
                                       << "de";
        // A region without format data falls back to the language alone, so de-XX is formatted
        // like de.
        QTest::newRow("unknown region") << "de-XX"
                                        << "de";
        QTest::newRow("script dropped") << "es-Latn-419"
                                        << "es_419";
    }

    void regionLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, formatLocale);
        // The internal function and the public AppText must agree, so the region rule is checked
        // at both levels.
        QCOMPARE(detail::_regionLocale(*AppLocale::parse(locale)), formatLocale);
        QCOMPARE(textFor(locale).formatLocale(), formatLocale);
    }

    void size_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en GB") << "en" << qint64(1'234'567'890) << "1.23 GB";
        QTest::newRow("de GB") << "de" << qint64(1'234'567'890) << "1,23 GB";
        QTest::newRow("fr Go") << "fr" << qint64(1'234'567'890) << QString(u"1,23" + nbsp + u"Go");
        // The region decides the number format: Swiss German takes a decimal point where de has a
        // comma.
        QTest::newRow("de_CH decimal point") << "de-CH" << qint64(1'234'567'890) << "1.23 GB";
        QTest::newRow("en exactly 1 GB") << "en" << qint64(1'000'000'000) << "1.00 GB";
        QTest::newRow("en no grouping") << "en" << qint64(1'234'000'000'000) << "1234.00 GB";
        QTest::newRow("en MB") << "en" << qint64(24'500'000) << "24.5 MB";
        QTest::newRow("fr Mo") << "fr" << qint64(24'500'000) << QString(u"24,5" + nbsp + u"Mo");
        // The unit is picked from the byte count before rounding. 999,999,999 is below
        // 1,000,000,000, so it stays in MB and rounds up to 1000.0 instead of turning into 1.00
        // GB.
        QTest::newRow("en below 1 GB") << "en" << qint64(999'999'999) << "1000.0 MB";
        QTest::newRow("en 512 bytes") << "en" << qint64(512) << "1 KB";
        // Kilobytes are rounded to the nearest whole number, not up: 400 / 1000 = 0.4 gives 0,
        // while the 512 bytes above give 1.
        QTest::newRow("en 400 bytes") << "en" << qint64(400) << "0 KB";
        QTest::newRow("en half rounds up") << "en" << qint64(1'500) << "2 KB";
        QTest::newRow("en below 1 MB") << "en" << qint64(999'999) << "1000 KB";
        QTest::newRow("fr ko") << "fr" << qint64(0) << QString(u"0" + nbsp + u"ko");
        // An exact half rounds up in decimal terms. As a double, 2.05 lies slightly below the
        // half, so rounding its binary value to one decimal would give 2,0.
        QTest::newRow("nl") << "nl" << qint64(2'050'000) << "2,1 MB";
    }

    void size() {
        QFETCH(QString, locale);
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(textFor(locale).size(bytes), expected);
    }

    void twoDigitDayAndMonth_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de") << "d.M.y"
                            << "dd.MM.y";
        QTest::newRow("en") << "M/d/y"
                            << "MM/dd/y";
        QTest::newRow("already two") << "dd/MM/y"
                                     << "dd/MM/y";
        // Only a single d or M is doubled. A run such as MMM stands for a month name and must keep
        // its length.
        QTest::newRow("month name stays") << "d. MMM y"
                                          << "dd. MMM y";
        // A letter directly beside another pattern letter is left alone, so only letters set apart
        // by separators are padded.
        QTest::newRow("adjacent letters") << "dM"
                                          << "dM";
    }

    void twoDigitDayAndMonth() {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(detail::twoDigitDayAndMonth(pattern), expected);
    }

    void dateTime_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<DateTime>("time");
        QTest::addColumn<QString>("expected");
        const DateTime march5 = localTime(2024, 3, 5, 14, 7, 9);
        QTest::newRow("de") << "de" << march5 << "05.03.2024  14:07:09";
        // The same instant given as UTC, 13:07:09, must appear as local time again.
        QTest::newRow("de from UTC") << "de" << march5.toUtc() << "05.03.2024  14:07:09";
        QTest::newRow("de summer time from UTC")
            << "de" << DateTime::fromComponents(DateTime::Kind::utc, 2024, 7, 1, 12, 0, 0).value()
            << "01.07.2024  14:00:00";
        // Fractions are cut off. Rounding 9.999999 seconds would show 14:07:10, a second that has
        // not been reached.
        QTest::newRow("de microseconds do not round up")
            << "de" << localTime(2024, 3, 5, 14, 7, 9, 999'999) << "05.03.2024  14:07:09";
        QTest::newRow("en 12-hour") << "en" << march5 << QString(u"03/05/2024  2:07:09" + narrowNbsp + u"PM");
        QTest::newRow("fr") << "fr" << march5 << "05/03/2024  14:07:09";
        QTest::newRow("nl") << "nl" << localTime(2024, 1, 2, 3, 4, 5) << "02-01-2024  03:04:05";
        // Before 1970 the count of seconds is negative, so cutting off the fraction must go down,
        // not towards zero. This instant is 3600.5 seconds before the epoch; dropping the half
        // towards zero would show 01.01.1970 00:00:00.
        QTest::newRow("before 1970") << "de" << localTime(1969, 12, 31, 23, 59, 59, 500'000)
                                     << "31.12.1969  23:59:59";
    }

    void dateTime() {
        QFETCH(QString, locale);
        QFETCH(DateTime, time);
        QFETCH(QString, expected);
        QCOMPARE(textFor(locale).dateTime(time), expected);
    }

    void clock() {
        const DateTime time = localTime(2024, 3, 5, 9, 7, 9);
        QCOMPARE(textFor(QStringLiteral("de")).clock(time), QStringLiteral("09:07:09"));
        QCOMPARE(textFor(QStringLiteral("en")).clock(time), QString(u"9:07:09" + narrowNbsp + u"AM"));
        // British English shares its language with en but uses the 24-hour clock, so the clock
        // form follows the region.
        QCOMPARE(textFor(QStringLiteral("en-GB")).clock(time), QStringLiteral("09:07:09"));
    }

    // Plain output: ISO dates and 24-hour times in every language, from local and UTC times alike.
    void isoTimes() {
        // The fraction just below the next second also checks that the ISO form cuts it off
        // instead of rounding.
        const DateTime evening = localTime(2024, 3, 5, 21, 7, 9, 999'999);
        for (const char *locale : {"en", "de", "nl"}) {
            const AppText iso = textFor(QString::fromLatin1(locale)).withIsoTimes();
            QCOMPARE(iso.dateTime(evening), QStringLiteral("2024-03-05  21:07:09"));
            QCOMPARE(iso.dateTime(evening.toUtc()), QStringLiteral("2024-03-05  21:07:09"));
            QCOMPARE(iso.clock(localTime(2024, 3, 5, 9, 7, 9)), QStringLiteral("09:07:09"));
            QCOMPARE(iso.date(localTime(1969, 12, 31, 23, 59, 59)), QStringLiteral("1969-12-31"));
            // Only the times change: the words stay in the language.
            QCOMPARE(iso.messages().cancel(), textFor(QString::fromLatin1(locale)).messages().cancel());
        }
    }

    void speed_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("bytesPerSecond");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en" << 45'340'000.0 << "45.3 MB/s";
        QTest::newRow("de decimal comma") << "de" << 45'350'000.0 << "45,4 MB/s";
        QTest::newRow("fr Mo/s") << "fr" << 2'000'000.0 << QString(u"2,0" + nbsp + u"Mo/s");
        QTest::newRow("de_CH decimal point") << "de-CH" << 2'000'000.0 << "2.0 MB/s";
        // From 100 on the decimal is dropped: 123.456 becomes 123.
        QTest::newRow("no decimal from 100 on") << "en" << 123'456'000.0 << "123 MB/s";
        // The unit stays MB/s however slow the copy is: 40,000 / 1,000,000 = 0.04, shown as 0,0.
        QTest::newRow("slow") << "it" << 40'000.0 << "0,0 MB/s";
    }

    void speed() {
        QFETCH(QString, locale);
        QFETCH(double, bytesPerSecond);
        QFETCH(QString, expected);
        QCOMPARE(textFor(locale).speed(bytesPerSecond), expected);
    }

    void timeLeft_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        // Seconds are shown in steps of five with a minimum of one step, so the text does not
        // promise zero seconds.
        QTest::newRow("none left yet shows 5 s") << "en" << qint64(0) << "About 5 seconds left";
        QTest::newRow("up to the next 5 s") << "en" << qint64(11) << "About 15 seconds left";
        QTest::newRow("55 s") << "en" << qint64(55) << "About 55 seconds left";
        // Rounded up to the next five, 56 would be 60 seconds, so the text changes to minutes here
        // already.
        QTest::newRow("56 s is a minute") << "en" << qint64(56) << "About 1 minute left";
        QTest::newRow("89 s") << "en" << qint64(89) << "About 1 minute left";
        // Minutes go to the nearest whole number with halves up: 89 / 60 = 1.48 gives 1, and 90 /
        // 60 = 1.5 gives 2.
        QTest::newRow("90 s") << "en" << qint64(90) << "About 2 minutes left";
        QTest::newRow("an hour and a half") << "en" << qint64(5'400) << "About 90 minutes left";
        QTest::newRow("de") << "de" << qint64(150) << "Noch etwa 3 Minuten";
        QTest::newRow("fr one minute") << "fr" << qint64(60) << "Environ 1 minute restante";
        QTest::newRow("nl seconds") << "nl" << qint64(20) << "Nog ongeveer 20 seconden";
    }

    void timeLeft() {
        QFETCH(QString, locale);
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(textFor(locale).timeLeft(seconds), expected);
    }

    void percent_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en" << 0.42 << "42%";
        QTest::newRow("en whole") << "en" << 1.0 << "100%";
        QTest::newRow("de") << "de" << 0.42 << QString(u"42" + nbsp + u"%");
        QTest::newRow("de_CH") << "de-CH" << 0.42 << "42%";
    }

    void percent() {
        QFETCH(QString, locale);
        QFETCH(double, fraction);
        QFETCH(QString, expected);
        QCOMPARE(textFor(locale).percent(fraction), expected);
    }

    void names() {
        const AppText en = textFor(QStringLiteral("en"));
        QCOMPARE(en.listFormat(ListFormat::text), QStringLiteral("Text list"));
        QCOMPARE(en.listFormat(ListFormat::csv), QStringLiteral("CSV"));
        QCOMPARE(en.listFormat(ListFormat::json), QStringLiteral("JSON"));
        QCOMPARE(en.copyMode(CopyMode::rawOnly), QStringLiteral("RAW only"));
        QCOMPARE(en.copyMode(CopyMode::imageOnly), QStringLiteral("JPG only"));
        QCOMPARE(en.copyMode(CopyMode::automatic), QStringLiteral("Auto (RAW first)"));
        QCOMPARE(en.copyMode(CopyMode::both), QStringLiteral("RAW + JPG"));
        // A regional locale takes its words from the plain language: the messages report de while
        // the locale itself remains de_CH.
        const AppText de = textFor(QStringLiteral("de-CH"));
        QCOMPARE(de.listFormat(ListFormat::text), QStringLiteral("Textliste"));
        QCOMPARE(de.listFormat(ListFormat::csv), QStringLiteral("CSV"));
        QCOMPARE(de.copyMode(CopyMode::automatic), QStringLiteral("Auto (Prio RAW)"));
        QCOMPARE(de.messages().localeName(), QStringLiteral("de"));
        QCOMPARE(de.locale().canonicalName(), QStringLiteral("de_CH"));
    }

    void delegate() {
        const detail::AppLocalizationsDelegate delegate;
        // Support depends on the language, so a region without messages of its own is accepted,
        // and load then returns the messages of the plain language.
        QVERIFY(delegate.isSupported(*AppLocale::parse(QStringLiteral("fr-CA"))));
        QVERIFY(!delegate.isSupported(*AppLocale::parse(QStringLiteral("ja"))));
        QCOMPARE(delegate.load(*AppLocale::parse(QStringLiteral("nl-BE")))->localeName(),
                 QStringLiteral("nl"));
        QVERIFY(!delegate.shouldReload(delegate));
    }

    void unsupportedLocaleIsAnError() {
        // Unlike resolveAppLocale, which turns the same tag into English, asking for texts in an
        // unsupported language directly is an error.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, textFor(QStringLiteral("ja-JP")));
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Must be checked before the tests start. The value of the variable does not matter, only that
    // it is set.
    if (qEnvironmentVariableIsSet(reportVariable)) {
        const AppText text = AppText::system();
        // The order is chosen locale, format locale, message language, as in the rows of
        // systemChoice_data.
        const QString report =
            text.locale().canonicalName() + u' ' + text.formatLocale() + u' ' + text.messages().localeName();
        std::fputs(report.toUtf8().constData(), stdout);
        return 0;
    }
    TestLocalization test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_localization.moc"
