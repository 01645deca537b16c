/*
 * Checks the translated catalogues in six languages from several sides: every listed key gives a
 * text with its arguments filled in, the key list agrees with the declared interface, locales
 * resolve to the right language, and chosen texts and plural forms match literals written here.
 * For the last two, data rows carry a language, a function that calls a catalogue member, and the
 * expected string; the test bodies look the catalogue up and compare exactly, so spaces and
 * punctuation count. A new key has to be added to the list behind catalogueKeys() and to the
 * totals in keyCount.
 */
#include "catalogue_keys.h"
#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_languages.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

using Catalogue = std::shared_ptr<const AppLocalizations>;
using Call = std::function<QString(const AppLocalizations &)>;

// Leaves the other two parts of the locale empty, so the language code alone picks the catalogue.
// The result is shared and constant.
Catalogue catalogue(const QString &language) {
    return lookupAppLocalizations(AppLocale{language, {}, {}});
}

// Named, because in a literal a no-break space looks just like a blank and a wrong one would be
// hard to spot in an expected text.
const QString nbsp = QStringLiteral("\u00A0");

} // namespace

// Lets a std::function travel in a test data column and come back through QFETCH. It has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class TestAppLocalizations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Supplies one row per language. Qt Test does not run a slot ending in _data as a test, so
    // this can serve as a helper for the real data function.
    void languages_data() {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "en", "es", "fr", "it", "nl"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // Every key gives a text in every language, and every message shows each of its arguments, so no
    // placeholder is lost or misnamed. The string arguments contain braces and a line break, which
    // must arrive unchanged.
    void everyKeyInEveryLanguage_data() { languages_data(); }
    void everyKeyInEveryLanguage() {
        QFETCH(QString, language);
        const Catalogue messages = catalogue(language);
        for (const CatalogueKey &key : catalogueKeys()) {
            const QString text = key.call(*messages);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(key.key));
            // Exactly one occurrence is asked for: 0 means a lost placeholder, 2 a repeated one.
            // That works only if no argument of a key is contained in another or in the fixed
            // text.
            for (const QString &argument : key.arguments) {
                QVERIFY2(text.count(argument) == 1, qPrintable(key.key + u": " + text));
            }
            // No placeholder is left in the output except those the arguments brought.
            QString rest = text;
            // The arguments bring braces of their own, so they are taken out first. A brace still
            // there belongs to a placeholder that was not filled, such as {count} under a misspelt
            // name.
            for (const QString &argument : key.arguments)
                rest.remove(argument);
            QVERIFY2(!rest.contains(u'{') && !rest.contains(u'}'), qPrintable(key.key + u": " + text));
        }
    }

    // The catalogue has 279 keys, 150 texts and 129 messages, and the key list used above covers every
    // member the interface declares.
    void keyCount() {
        // The header is read as plain text at run time, because the compiled test has no list of a
        // class's members to compare with.
        QFile header(QStringLiteral(CORVELLA_FIXTURES "/../../app/l10n/app_localizations_members.h"));
        QVERIFY(header.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(header.readAll());
        // Group 1 is the member's name and group 2 its parameter list, so "PREFIX QString
        // menuFile() const SUFFIX;" gives menuFile and an empty string, which counts as a text. A
        // declaration spelt any other way goes unseen.
        static const QRegularExpression member(
            QStringLiteral("PREFIX QString (\\w+)\\(([^)]*)\\) const SUFFIX;"));
        QSet<QString> declared;
        int texts = 0;
        for (const QRegularExpressionMatch &match : member.globalMatch(source)) {
            declared.insert(match.captured(1));
            if (match.captured(2).isEmpty())
                ++texts;
        }
        // A new text raises 279 and 150 by one, a new message 279 and 129; the two kinds add up,
        // 150 + 129 = 279.
        QCOMPARE(declared.size(), 279);
        QCOMPARE(texts, 150);

        QSet<QString> listed;
        int messages = 0;
        for (const CatalogueKey &key : catalogueKeys()) {
            listed.insert(key.key);
            if (!key.arguments.isEmpty())
                ++messages;
        }
        // Counts the list itself, duplicates included. If one key stood twice in place of another,
        // this would still be 279, but the set would hold 278 names and differ from the declared
        // ones.
        QCOMPARE(catalogueKeys().size(), 279);
        QCOMPARE(messages, 129);
        QCOMPARE(listed, declared);
    }

    // Hyphen and underscore both separate the parts, and a region is dropped: de-CH ends up at de.
    // Italian and English share the menu text File, so only the locale name tells those two
    // catalogues apart.
    void lookup_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("menuFile");
        QTest::newRow("de") << "de"
                            << "de"
                            << "Ablage";
        QTest::newRow("de_CH keeps no region") << "de-CH"
                                               << "de"
                                               << "Ablage";
        QTest::newRow("en_GB") << "en_GB"
                               << "en"
                               << "File";
        QTest::newRow("es_419") << "es-419"
                                << "es"
                                << "Archivo";
        QTest::newRow("fr_CA") << "fr_CA"
                               << "fr"
                               << "Fichier";
        QTest::newRow("it") << "it"
                            << "it"
                            << "File";
        QTest::newRow("nl_BE") << "nl-BE"
                               << "nl"
                               << "Archief";
    }

    void lookup() {
        QFETCH(QString, locale);
        QFETCH(QString, localeName);
        QFETCH(QString, menuFile);
        const Catalogue messages = lookupAppLocalizations(*AppLocale::parse(locale));
        QCOMPARE(messages->localeName(), localeName);
        QCOMPARE(messages->menuFile(), menuFile);
    }

    void lookupOfUnsupportedLanguageIsAnError() {
        try {
            // The lookup has to throw instead of falling back to another language. QFAIL is
            // reached only if nothing was thrown, and it returns rather than throws, so the
            // handler below does not catch it.
            lookupAppLocalizations(*AppLocale::parse(QStringLiteral("ja_JP")));
            QFAIL("no error for ja_JP");
        } catch (const std::invalid_argument &error) {
            const QString what = QString::fromUtf8(error.what());
            QVERIFY2(what.contains(u"ja_JP"), error.what());
            QVERIFY2(what.contains(u"not support"), error.what());
        }
    }

    // Exact texts, transcribed by hand, as a check on the generated catalogue.
    void exactTexts_data() {
        // The function column calls the member directly, so a renamed key or a changed parameter
        // stops this from compiling instead of failing at run time.
        QTest::addColumn<QString>("language");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("expected");
        // Taking a Call turns each lambda into a std::function here; passed straight to the stream
        // operator it would keep its own closure type and not match the column.
        const auto row = [](const char *name, const char *language, Call call, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(language) << call << expected;
        };
        row(
            "en brandSubtitle", "en", [](auto &m) { return m.brandSubtitle(); },
            QStringLiteral("Desktop · Import your selection"));
        row(
            "en planNoMatchingFormat", "en",
            [](auto &m) {
                return m.planNoMatchingFormat(QStringLiteral("A.ARW"), QStringLiteral("RAW only"),
                                              QStringLiteral("JPG, HIF"));
            },
            QStringLiteral("A.ARW: no matching format for “RAW only” (available: JPG, HIF)"));
        // The minus sign has to survive the conversion of the number.
        row(
            "en exit code -1", "en", [](auto &m) { return m.exifToolExitCode(-1); },
            QStringLiteral("Error code -1"));
        // Numbers are put in as bare digits, with no thousands separator.
        row(
            "en count without grouping", "en", [](auto &m) { return m.logFilesFound(1234567); },
            QStringLiteral("1234567 files found."));
        row(
            "de ellipsis after a blank", "de", [](auto &m) { return m.chooseTargetPlaceholder(); },
            QStringLiteral("Zielordner wählen …"));
        // German puts the guillemets close to the word; the French row with the same arguments has
        // no-break spaces inside them.
        row(
            "de planNoMatchingFormat", "de",
            [](auto &m) {
                return m.planNoMatchingFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
            },
            QStringLiteral("A: kein passendes Format für «B» (vorhanden: C)"));
        row(
            "es ellipsis without a blank", "es", [](auto &m) { return m.chooseTargetPlaceholder(); },
            QStringLiteral("Elige la carpeta de destino…"));
        row(
            "es question", "es", [](auto &m) { return m.replaceListTitle(); },
            QStringLiteral("¿Reemplazar la lista?"));
        // The closing full stop belongs to the message and not to the argument. The no-break space
        // keeps the colon from starting a new line.
        row(
            "fr colon", "fr", [](auto &m) { return m.logFinished(QStringLiteral("2 fichiers copiés")); },
            QStringLiteral("Terminé") + nbsp + QStringLiteral(": 2 fichiers copiés."));
        row(
            "fr question mark", "fr", [](auto &m) { return m.replaceListTitle(); },
            QStringLiteral("Remplacer la liste") + nbsp + u'?');
        row(
            "fr guillemets", "fr",
            [](auto &m) {
                return m.planNoMatchingFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
            },
            QStringLiteral("A") + nbsp + QStringLiteral(": aucun format correspondant à «") + nbsp +
                QStringLiteral("B") + nbsp + QStringLiteral("» (disponible") + nbsp + QStringLiteral(": C)"));
        // The number comes in as finished text, decimal comma included; the catalogue adds just
        // the no-break space and the unit.
        row(
            "fr unit", "fr", [](auto &m) { return m.sizeMegabytes(QStringLiteral("24,5")); },
            QStringLiteral("24,5") + nbsp + QStringLiteral("Mo"));
        // The blanks around the dash are ordinary ones, so no-break spaces must not be spread over
        // the whole French text.
        row(
            "fr ordinary blanks", "fr", [](auto &m) { return m.logCancelledDuringSearch(); },
            QStringLiteral("Annulé – rien n'a encore été copié."));
        row(
            "it apostrophe", "it", [](auto &m) { return m.replaceListTitle(); },
            QStringLiteral("Sostituire l'elenco?"));
        // The sign after the count is the multiplication sign ×, not the letter x.
        row(
            "it times sign", "it",
            [](auto &m) {
                return m.planChosen(QStringLiteral("A.JPG"), 2, QStringLiteral("100"), QStringLiteral("r"));
            },
            QStringLiteral("A.JPG: presente 2× – scelto da 100 (r)"));
        row(
            "nl single quotes", "nl",
            [](auto &m) {
                return m.planNoMatchingFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
            },
            QStringLiteral("A: geen passend formaat voor ‘B’ (aanwezig: C)"));
        row(
            "nl diaeresis", "nl", [](auto &m) { return m.copyingProgress(QStringLiteral("5%")); },
            QStringLiteral("Kopiëren… 5%"));
        for (const char *language : {"de", "en", "es", "fr", "it", "nl"}) {
            row(
                qPrintable(QStringLiteral("%1 copyModeBoth").arg(QLatin1StringView(language))), language,
                [](auto &m) { return m.copyModeBoth(); }, QStringLiteral("RAW + JPG"));
        }
    }

    void exactTexts() {
        QFETCH(QString, language);
        QFETCH(Call, call);
        QFETCH(QString, expected);
        QCOMPARE(call(*catalogue(language)), expected);
    }

    // Plural forms follow the CLDR cardinal rules of the catalogue's language: French puts 0 in "one",
    // the others only 1; a message without a "one" form always uses the other form.
    void plurals_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *language, Call call, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(language) << call << expected;
        };
        // The count is captured by value, since the function runs after this lambda has returned
        // and its parameter is gone.
        const auto copied = [](qint64 count) {
            return Call([count](auto &m) { return m.summaryCopied(count); });
        };
        row("en copied 0", "en", copied(0), QStringLiteral("0 files copied"));
        row("en copied 1", "en", copied(1), QStringLiteral("1 file copied"));
        row("en copied 2", "en", copied(2), QStringLiteral("2 files copied"));
        // Without a noun there is nothing to inflect, so 1 takes the general form.
        row(
            "en failed 1 has no one form", "en", [](auto &m) { return m.summaryFailed(1); },
            QStringLiteral("1 failed"));
        row(
            "en copy plan 1", "en",
            [](auto &m) { return m.logCopyPlan(1, QStringLiteral("5 MB"), QStringLiteral("/t")); },
            QStringLiteral("1 file (5 MB) to /t"));
        row(
            "en copy plan 3", "en",
            [](auto &m) { return m.logCopyPlan(3, QStringLiteral("5 MB"), QStringLiteral("/t")); },
            QStringLiteral("3 files (5 MB) to /t"));
        // The count leaves out the named file: 1 means two files in all.
        row(
            "en siblings 1", "en",
            [](auto &m) { return m.logCommentChangedWithSiblings(QStringLiteral("A.JPG"), 1); },
            QStringLiteral("Note changed: A.JPG (and 1 file with the same name)"));
        row(
            "en siblings 2", "en",
            [](auto &m) { return m.logCommentChangedWithSiblings(QStringLiteral("A.JPG"), 2); },
            QStringLiteral("Note changed: A.JPG (and 2 files with the same name)"));
        row(
            "en subfolders 1", "en", [](auto &m) { return m.logSearchingSubfolders(1); },
            QStringLiteral("Nothing found at the top level, but there's 1 subfolder – searching it too."));
        // The singular form may leave the number out altogether, as it does here, while 4 gives
        // Remove 4 Rows.
        row(
            "en remove row", "en", [](auto &m) { return m.removeRows(1); }, QStringLiteral("Remove Row"));
        row(
            "en remove rows", "en", [](auto &m) { return m.removeRows(4); }, QStringLiteral("Remove 4 Rows"));
        row(
            "de entries 1", "de", [](auto &m) { return m.entryCount(1); }, QStringLiteral("1 Eintrag"));
        row(
            "de entries 0", "de", [](auto &m) { return m.entryCount(0); }, QStringLiteral("0 Einträge"));
        row(
            "de missing 1 has no one form", "de", [](auto &m) { return m.summaryMissing(1); },
            QStringLiteral("1 nicht gefunden"));
        row(
            "de failed 1", "de", [](auto &m) { return m.summaryFailed(1); }, QStringLiteral("1 mit Fehler"));
        row(
            "es entries 1", "es", [](auto &m) { return m.entryCount(1); }, QStringLiteral("1 entrada"));
        row(
            "es entries 0", "es", [](auto &m) { return m.entryCount(0); }, QStringLiteral("0 entradas"));
        row(
            "es missing 1", "es", [](auto &m) { return m.summaryMissing(1); },
            QStringLiteral("1 no encontrado"));
        row(
            "es failed 1", "es", [](auto &m) { return m.summaryFailed(1); }, QStringLiteral("1 con error"));
        // 0 and 1 share the French singular, 0 fichier and 1 fichier; the plural begins at 2.
        row("fr copied 0", "fr", copied(0), QStringLiteral("0 fichier copié"));
        row("fr copied 1", "fr", copied(1), QStringLiteral("1 fichier copié"));
        row("fr copied 2", "fr", copied(2), QStringLiteral("2 fichiers copiés"));
        // The no-break space inside the size argument arrives unchanged, next to the ordinary
        // blanks of the message itself.
        row(
            "fr copy plan 0", "fr",
            [](auto &m) {
                return m.logCopyPlan(0, QStringLiteral("0") + nbsp + u"ko", QStringLiteral("/t"));
            },
            QStringLiteral("0 fichier (0") + nbsp + QStringLiteral("ko) vers /t"));
        row(
            "fr failed 0", "fr", [](auto &m) { return m.summaryFailed(0); }, QStringLiteral("0 en erreur"));
        row(
            "fr remove row", "fr", [](auto &m) { return m.removeRows(1); },
            QStringLiteral("Retirer la ligne"));
        // As 0 counts as singular in French and that form shows no number, this reads the same as
        // for 1.
        row(
            "fr remove rows 0", "fr", [](auto &m) { return m.removeRows(0); },
            QStringLiteral("Retirer la ligne"));
        row(
            "fr remove rows 2", "fr", [](auto &m) { return m.removeRows(2); },
            QStringLiteral("Retirer 2 lignes"));
        // CLDR has a separate French category for whole millions; here 1000000 takes the same form
        // as 2.
        row("fr large count", "fr", copied(1000000), QStringLiteral("1000000 fichiers copiés"));
        // The noun file does not change in Italian, so the participle alone shows the number:
        // copiati for 0, copiato for 1.
        row("it copied 0", "it", copied(0), QStringLiteral("0 file copiati"));
        row("it copied 1", "it", copied(1), QStringLiteral("1 file copiato"));
        row(
            "it filtered 1", "it", [](auto &m) { return m.summaryFiltered(1); },
            QStringLiteral("1 saltato dal filtro di valutazione"));
        row(
            "it not copied 1", "it", [](auto &m) { return m.summaryNotCopied(1); },
            QStringLiteral("1 non copiato"));
        row(
            "it remove row", "it", [](auto &m) { return m.removeRows(1); }, QStringLiteral("Rimuovi riga"));
        row("nl copied 0", "nl", copied(0), QStringLiteral("0 bestanden gekopieerd"));
        row("nl copied 1", "nl", copied(1), QStringLiteral("1 bestand gekopieerd"));
        row(
            "nl filtered 1", "nl", [](auto &m) { return m.summaryFiltered(1); },
            QStringLiteral("1 overgeslagen door het waarderingsfilter"));
        row(
            "nl missing 1", "nl", [](auto &m) { return m.summaryMissing(1); },
            QStringLiteral("1 niet gevonden"));
        row(
            "nl not copied 1", "nl", [](auto &m) { return m.summaryNotCopied(1); },
            QStringLiteral("1 niet gekopieerd"));
        row(
            "nl failed 1", "nl", [](auto &m) { return m.summaryFailed(1); }, QStringLiteral("1 mislukt"));
        row(
            "nl remove row", "nl", [](auto &m) { return m.removeRows(1); },
            QStringLiteral("Rij verwijderen"));
        // -1 is not treated like 1 and takes the general form.
        row("nl negative count", "nl", copied(-1), QStringLiteral("-1 bestanden gekopieerd"));
        const auto withoutMetadata = [](qint64 count) {
            return Call([count](auto &m) { return m.summaryWithoutMetadata(count); });
        };
        row("en without metadata 1", "en", withoutMetadata(1), QStringLiteral("1 without stars and notes"));
        row("es without metadata 1", "es", withoutMetadata(1),
            QStringLiteral("1 copiado sin estrellas ni notas"));
        row("es without metadata 2", "es", withoutMetadata(2),
            QStringLiteral("2 copiados sin estrellas ni notas"));
        // With no noun the participle carries the number: copié for 0, copiés for 3.
        row("fr without metadata 0", "fr", withoutMetadata(0),
            QStringLiteral("0 copié sans étoiles ni remarques"));
        row("fr without metadata 3", "fr", withoutMetadata(3),
            QStringLiteral("3 copiés sans étoiles ni remarques"));
        row("it without metadata 1", "it", withoutMetadata(1),
            QStringLiteral("1 copiato senza stelle né note"));
        // Unlike French, Italian puts 0 in the plural.
        row("it without metadata 0", "it", withoutMetadata(0),
            QStringLiteral("0 copiati senza stelle né note"));
    }

    void plurals() {
        QFETCH(QString, language);
        QFETCH(Call, call);
        QFETCH(QString, expected);
        QCOMPARE(call(*catalogue(language)), expected);
    }
};

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
