// The importer on destinations whose file systems keep less than a local disk: no file times (FAT
// drivers), names without case (FAT, exFAT, NTFS), characters refused in names. Each is the test file
// system in front of a folder.

#include "services/copy/importer.h"
#include "support/exiftool_support.h"
#include "support/faulty_mount.h"
#include "support/importer_support.h"

#include <QDir>
#include <QTest>

using namespace testing;

class TestImporterFileSystems : public ImporterTest {
    Q_OBJECT

private:
    std::optional<FaultyMount> m_mount;
    // The folder behind the destination.
    QString m_disk;

    // Shows the destination through the test file system with `options`; the files already in the
    // folder behind it stay.
    void mountTarget(const QStringList &options) {
        QVERIFY(QDir().mkpath(m_target));
        m_mount.emplace(m_disk, m_target, options);
        QVERIFY2(!m_mount->error(), qPrintable(m_mount->error().value_or(QString())));
    }

    static std::optional<ExifTool> exifTool(bool wanted) {
        return wanted ? workingTool(QStringLiteral("/usr/bin/exiftool")) : std::nullopt;
    }

    // IMG_0001.JPG on the card, with the capture tags `tags`.
    CardFile cardPhoto(const QStringList &tags) {
        const QString path = cardPath(QStringLiteral("IMG_0001.JPG"));
        if (!writeFile(path, tinyJpeg()) || (!tags.isEmpty() && !writeTags({{path, tags}})))
            return {};
        return makeCardFile(path, fileBytes(path), cardTime);
    }

    QString noTimesLine() const { return QStringLiteral("ℹ️ ") + messages().logNoFileTimes(m_target); }

private Q_SLOTS:
    void init() {
        QVERIFY(makeFolders());
        m_disk = m_dir->filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(m_disk));
        if (const std::optional<QString> why = FaultyMount::unavailable())
            QSKIP(qPrintable(*why));
    }

    void cleanup() { m_mount.reset(); }

    // A drive that keeps no file times: a second run recognises its earlier copy by the photo's capture
    // instant, or where there is none (or no ExifTool) by the very bytes, and replaces it instead of
    // adding a numbered copy.
    void rerunOntoDriveWithoutFileTimes_data() {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<bool>("withExifTool");
        QTest::addColumn<QStringList>("cardTags");
        QTest::newRow("plain copies") << "--no-times" << false << QStringList();
        QTest::newRow("plain copies, setting times refused") << "--refuse-times" << false << QStringList();
        QTest::newRow("capture instant")
            << "--no-times" << true
            << QStringList{"DateTimeOriginal=2024:05:01 10:11:12", "SubSecTimeOriginal=34"};
        QTest::newRow("no capture instant") << "--no-times" << true << QStringList();
    }

    void rerunOntoDriveWithoutFileTimes() {
        QFETCH(QString, drive);
        QFETCH(bool, withExifTool);
        QFETCH(QStringList, cardTags);
        mountTarget({drive});
        const CardFile card = cardPhoto(cardTags);
        QVERIFY(card.size > 0);
        const QString stars = withExifTool ? QStringLiteral("★★★") : QStringLiteral("★★★ (without metadata)");

        for (int round = 1; round <= 2; ++round) {
            Importer importer(exifTool(withExifTool), m_text, false);
            const RecordedRun run =
                runImport(importer, {plannedCopy(card, QStringLiteral("IMG_0001.JPG"), 3)}, m_target);
            QStringList expected{noTimesLine(), QStringLiteral("→ IMG_0001.JPG ") + stars};
            if (round == 2)
                expected << QStringLiteral("   ↳ Replaced earlier copy: IMG_0001.JPG");
            QCOMPARE(run.log, expected);
            QCOMPARE(run.result.copied, qint64(1));
        }
        QCOMPARE(folderEntries(m_target), QStringList{"IMG_0001.JPG"});
        // The drive really kept no time: the copy shows when it was written.
        QVERIFY(qAbs(modifiedMicros(targetPath(QStringLiteral("IMG_0001.JPG"))) - cardTime) > 60'000'000);
    }

    // A drive that refuses to set file times still takes the RAW copy and its sidecar.
    void sidecarOntoDriveThatRefusesTimes() {
        mountTarget({QStringLiteral("--refuse-times")});
        // Not a real RAW file: ExifTool cannot write into it, so it is copied plainly, with its sidecar.
        const CardFile raw =
            makeCardFile(cardPath(QStringLiteral("IMG_0001.CR3")), "not really a CR3", cardTime);
        Importer importer(exifTool(true), m_text, true);
        const RecordedRun run =
            runImport(importer, {plannedCopy(raw, QStringLiteral("IMG_0001.CR3"), 4)}, m_target);

        QCOMPARE(run.result.copied, qint64(1));
        QCOMPARE(run.result.sidecars, qint64(1));
        QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.CR3", "IMG_0001.xmp"}));
        QCOMPARE(
            readXmp(targetPath(QStringLiteral("IMG_0001.xmp"))).value(QStringLiteral("Rating")).toInt(-1), 4);
    }

    // On a drive without file times a file of the photo's name and size that is another photo stays
    // as it is, and the copy is numbered.
    void otherPhotoOfTheSameSizeStays_data() {
        QTest::addColumn<bool>("withExifTool");
        QTest::addColumn<QStringList>("cardTags");
        QTest::addColumn<QStringList>("otherTags");
        QTest::newRow("plain copies, other bytes") << false << QStringList() << QStringList();
        QTest::newRow("another capture instant")
            << true << QStringList{"DateTimeOriginal=2024:05:01 10:11:12"}
            << QStringList{"DateTimeOriginal=2024:05:01 10:11:13"};
        QTest::newRow("card file without capture instant")
            << true << QStringList() << QStringList{"DateTimeOriginal=2024:05:01 10:11:13"};
    }

    void otherPhotoOfTheSameSizeStays() {
        QFETCH(bool, withExifTool);
        QFETCH(QStringList, cardTags);
        QFETCH(QStringList, otherTags);
        const CardFile card = cardPhoto(cardTags);
        QVERIFY(card.size > 0);
        const QString other = m_disk + QStringLiteral("/IMG_0001.JPG");
        QByteArray otherBytes = tinyJpeg();
        if (otherTags.isEmpty())
            otherBytes[otherBytes.size() - 3] = char(~otherBytes[otherBytes.size() - 3]);
        QVERIFY(writeFile(other, otherBytes));
        if (!otherTags.isEmpty())
            QVERIFY(writeTags({{other, otherTags}}));
        otherBytes = fileBytes(other);
        mountTarget({QStringLiteral("--no-times")});

        Importer importer(exifTool(withExifTool), m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(card, QStringLiteral("IMG_0001.JPG"), 3)}, m_target);

        QCOMPARE(run.result.copied, qint64(1));
        QCOMPARE(run.log.last(), "   ↳ " + messages().logRenamedForeign(QStringLiteral("IMG_0001.JPG"),
                                                                        QStringLiteral("IMG_0001_2.JPG")));
        QCOMPARE(fileBytes(other), otherBytes);
        QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"}));
    }

    // Where names are one regardless of case, a file named in other case is never overwritten and
    // never sat beside: another photo gets a numbered copy, an earlier copy is replaced.
    void namesThatDifferOnlyInCase_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("earlierCopy");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("entries");
        const QStringList folding{QStringLiteral("--fold-case")};
        const QStringList ntfs{QStringLiteral("--type"), QStringLiteral("ntfs-3g")};
        const QString numbered = messages().logRenamedForeign("IMG_0001.JPG", "IMG_0001_2.JPG");
        QTest::newRow("folding, another photo")
            << folding << false << numbered << QStringList{"IMG_0001_2.JPG", "img_0001.jpg"};
        QTest::newRow("folding, earlier copy")
            << folding << true << messages().logReplaced("IMG_0001.JPG") << QStringList{"img_0001.jpg"};
        QTest::newRow("NTFS driver, another photo")
            << ntfs << false << numbered << QStringList{"IMG_0001_2.JPG", "img_0001.jpg"};
        QTest::newRow("NTFS driver, earlier copy")
            << ntfs << true << messages().logReplaced("img_0001.jpg") << QStringList{"img_0001.jpg"};
    }

    void namesThatDifferOnlyInCase() {
        QFETCH(QStringList, options);
        QFETCH(bool, earlierCopy);
        QFETCH(QString, detail);
        QFETCH(QStringList, entries);
        const CardFile card = cardPhoto({});
        QVERIFY(card.size > 0);
        const QString existing = m_disk + QStringLiteral("/img_0001.jpg");
        QVERIFY(writeFile(existing, tinyJpeg()));
        QVERIFY(setModifiedMicros(existing, earlierCopy ? cardTime : cardTime - 3'600'000'000));
        mountTarget(options);

        Importer importer(std::nullopt, m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(card, QStringLiteral("IMG_0001.JPG"), 2)}, m_target);

        QCOMPARE(run.result.copied, qint64(1));
        QCOMPARE(run.log, (QStringList{"→ IMG_0001.JPG ★★ (without metadata)", "   ↳ " + detail}));
        QCOMPARE(folderEntries(m_target), entries);
        QCOMPARE(fileBytes(existing), tinyJpeg());
    }

    // A card file name with characters the drive refuses is saved with "_" in their place, and a line
    // says so; a file under the permitted name makes the copy numbered.
    void refusedCharactersReplaced_data() {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("detail");
        QTest::newRow("colon") << "12:30.JPG" << QString() << "12_30.JPG"
                               << messages().logNameAdjusted("12:30.JPG", "12_30.JPG");
        QTest::newRow("several") << "Why?\"Best\"*.JPG" << QString() << "Why__Best__.JPG"
                                 << messages().logNameAdjusted("Why?\"Best\"*.JPG", "Why__Best__.JPG");
        QTest::newRow("permitted name taken")
            << "12:30.JPG"
            << "12_30.JPG"
            << "12_30_2.JPG" << messages().logRenamedForeign("12_30.JPG", "12_30_2.JPG");
    }

    void refusedCharactersReplaced() {
        QFETCH(QString, cardName);
        QFETCH(QString, taken);
        QFETCH(QString, savedAs);
        QFETCH(QString, detail);
        const CardFile card = makeCardFile(cardPath(cardName), tinyJpeg(), cardTime);
        if (!taken.isEmpty())
            QVERIFY(writeFile(m_disk + u'/' + taken, "another file"));
        mountTarget({QStringLiteral("--refuse-chars"), QStringLiteral(":?\"*")});

        Importer importer(std::nullopt, m_text, false);
        const RecordedRun run = runImport(importer, {plannedCopy(card, cardName, 1)}, m_target);

        QCOMPARE(run.result, (ImportResult{.copied = 1, .withoutMetadata = 1}));
        QCOMPARE(run.log, (QStringList{"→ " + cardName + " ★ (without metadata)", "   ↳ " + detail}));
        QCOMPARE(run.reports.value(0).targetName, savedAs);
        QCOMPARE(fileBytes(targetPath(savedAs)), tinyJpeg());
        QCOMPARE(folderEntries(m_target).size(), taken.isEmpty() ? 1 : 2);
    }

    // Two card names that differ only in refused characters come to one permitted name: the second
    // photo never replaces the first, even when it looks like its earlier copy.
    void twoNamesComeToOnePermittedName() {
        const CardFile colon = makeCardFile(cardPath(QStringLiteral("a:b.JPG")), tinyJpeg(), cardTime);
        const CardFile question = makeCardFile(cardPath(QStringLiteral("a?b.JPG")), tinyJpeg(), cardTime);
        mountTarget({QStringLiteral("--refuse-chars"), QStringLiteral(":?")});

        Importer importer(std::nullopt, m_text, false);
        const RecordedRun run = runImport(
            importer,
            {plannedCopy(colon, QStringLiteral("a:b.JPG")), plannedCopy(question, QStringLiteral("a?b.JPG"))},
            m_target);

        QCOMPARE(run.result.copied, qint64(2));
        QCOMPARE(run.log.value(3), "   ↳ " + messages().logRenamedForeign("a_b.JPG", "a_b_2.JPG"));
        QCOMPARE(folderEntries(m_target), (QStringList{"a_b.JPG", "a_b_2.JPG"}));
    }
};

QTEST_GUILESS_MAIN(TestImporterFileSystems)
#include "tst_importer_file_systems.moc"
