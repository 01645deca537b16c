#include "services/copy/destination.h"
#include "services/copy/importer.h"
#include "support/exiftool_support.h"
#include "support/faulty_mount.h"
#include "support/importer_support.h"
#include "support/tiny_jpeg.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace testing;

// The backup folder of an import: a second copy of every kept copy, made from the destination's copy,
// proven on its own drive, named as in the destination where it can be; a full or vanished backup drive
// leaves the destination's copies alone and says which photos are in the destination only.
class TestBackupCopies : public ImporterTest {
    Q_OBJECT

private:
    QString m_backup;

    QString backupPath(const QString &name) const { return m_backup + u'/' + name; }

    static QByteArray noise(int size, int seed) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + seed * 17 + (i >> 7)) & 0xff);
        return bytes;
    }

    // `count` card files IMG_0001.NEF ... of distinct bytes, planned under their own names.
    QList<PlannedCopy> photos(int count) const {
        QList<PlannedCopy> copies;
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("IMG_%1.NEF").arg(i, 4, 10, QLatin1Char('0'));
            copies << plannedCopy(makeCardFile(cardPath(name), noise(200'000 + i, i), cardTime), name);
        }
        return copies;
    }

    // Claims and probes the backup folder for `importer`, as the import's check does.
    static bool useBackup(Importer &importer, const QString &folder) {
        const Destination::Claim claim = Destination::claim(folder);
        if (!claim.destination || !claim.destination->probeWritable())
            return false;
        importer.useBackup(claim.destination);
        return true;
    }

    // Every file of the backup folder that a report names holds the destination copy's bytes and time.
    void compareKeptCopies(const RecordedRun &run, const QString &backupFolder) const {
        for (const CopyReport &report : run.reports) {
            if (report.backupName.isEmpty())
                continue;
            const QString copy = targetPath(report.targetName);
            const QString second = backupFolder + u'/' + report.backupName;
            QCOMPARE(fileBytes(second), fileBytes(copy));
            QCOMPARE(modifiedMicros(second), modifiedMicros(copy));
        }
    }

private Q_SLOTS:
    void init() {
        QVERIFY(makeFolders());
        m_backup = m_dir->filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(m_backup));
    }

    // Both folders hold the same files after the run, bytes and times, sidecars included; each report
    // names the backup's copy, and the backup holds nothing else.
    void bothFoldersIdentical() {
        const std::optional<ExifTool> exifTool = workingTool(QStringLiteral("/usr/bin/exiftool"));
        QVERIFY(exifTool);
        const CardFile raw =
            makeCardFile(cardPath(QStringLiteral("IMG_0001.CR3")), noise(300'000, 1), cardTime);
        const CardFile jpeg = makeCardFile(cardPath(QStringLiteral("IMG_0002.JPG")), tinyJpeg(), cardTime);
        Importer importer(exifTool, m_text, true);
        QVERIFY(useBackup(importer, m_backup));
        const RecordedRun run =
            runImport(importer,
                      {plannedCopy(raw, QStringLiteral("IMG_0001.CR3"), 4, QStringLiteral("note")),
                       plannedCopy(jpeg, QStringLiteral("IMG_0002.JPG"), 2, QStringLiteral("other"))},
                      m_target);

        QCOMPARE(run.result.copied, 2);
        QCOMPARE(run.result.backupCopied, 2);
        QCOMPARE(run.result.backupFailed, 0);
        QVERIFY(!run.result.backupLost);
        const QStringList files{"IMG_0001.CR3", "IMG_0001.xmp", "IMG_0002.JPG"};
        QCOMPARE(folderEntries(m_target), files);
        QCOMPARE(folderEntries(m_backup), files);
        for (const QString &name : files) {
            QCOMPARE(fileBytes(backupPath(name)), fileBytes(targetPath(name)));
            QCOMPARE(modifiedMicros(backupPath(name)), modifiedMicros(targetPath(name)));
        }
        QCOMPARE(run.reports.size(), 2);
        QCOMPARE(run.reports[0].backupName, QStringLiteral("IMG_0001.CR3"));
        QCOMPARE(run.reports[0].backupSidecarName, QStringLiteral("IMG_0001.xmp"));
        QCOMPARE(run.reports[1].backupName, QStringLiteral("IMG_0002.JPG"));
        QCOMPARE(run.reports[1].backupProblem, QString());
        QVERIFY(run.log.contains(QStringLiteral("📦 ") + messages().logBackupPlan(m_backup)));
    }

    // A file of the photo's name in the backup folder only: an earlier copy of the photo there is
    // replaced, anything else keeps its name and the backup copy gets the next number, with a line that
    // names it; the destination's copy keeps the card file's name either way.
    void nameTakenInBackupOnly_data() {
        QTest::addColumn<bool>("earlierCopy");
        QTest::addColumn<QString>("backupName");
        QTest::addRow("an earlier copy") << true << "IMG_0001.NEF";
        QTest::addRow("a foreign file") << false << "IMG_0001_2.NEF";
    }

    void nameTakenInBackupOnly() {
        QFETCH(bool, earlierCopy);
        QFETCH(QString, backupName);
        const QList<PlannedCopy> copies = photos(1);
        const QString taken = backupPath(QStringLiteral("IMG_0001.NEF"));
        // An earlier copy: the photo's bytes and time. A foreign file: the same size and time, other bytes.
        const QByteArray bytes = earlierCopy ? fileBytes(copies[0].file.path) : noise(200'001, 99);
        QVERIFY(writeFile(taken, bytes));
        QVERIFY(setModifiedMicros(taken, cardTime));
        Importer importer(std::nullopt, m_text, false);
        QVERIFY(useBackup(importer, m_backup));
        const RecordedRun run = runImport(importer, copies, m_target);

        QCOMPARE(run.reports.size(), 1);
        QCOMPARE(run.reports[0].targetName, QStringLiteral("IMG_0001.NEF"));
        QCOMPARE(run.reports[0].backupName, backupName);
        QCOMPARE(fileBytes(backupPath(backupName)), fileBytes(copies[0].file.path));
        const QString line =
            QStringLiteral("ℹ️ ") +
            (earlierCopy ? messages().logBackupReplaced(backupName)
                         : messages().logBackupSavedAs(QStringLiteral("IMG_0001.NEF"), backupName));
        QVERIFY2(run.log.contains(line), qPrintable(run.log.join(u'\n')));
        if (!earlierCopy)
            QCOMPARE(fileBytes(taken), bytes);
        QCOMPARE(folderEntries(m_backup).size(), earlierCopy ? 1 : 2);
    }

    // The backup drive is full: the photos are in the destination only, with the system's reason, and
    // nothing half-written is left in the backup folder.
    void noSpaceOnBackupOnly() {
        if (const std::optional<QString> why = FaultyMount::unavailable())
            QSKIP(qPrintable(*why));
        const QString backing = m_dir->filePath(QStringLiteral("backup-drive"));
        QVERIFY(QDir().mkpath(backing));
        // Room for less than one photo: the backup copies, made side by side, all run out of it.
        const FaultyMount mount(backing, m_backup, {QStringLiteral("--space"), QStringLiteral("100000")});
        QVERIFY2(!mount.error(), qPrintable(mount.error().value_or(QString())));
        const QList<PlannedCopy> copies = photos(3);
        Importer importer(std::nullopt, m_text, false);
        QVERIFY(useBackup(importer, m_backup));
        const RecordedRun run = runImport(importer, copies, m_target);

        QCOMPARE(run.result.copied, 3);
        QCOMPARE(run.result.failed, 0);
        QCOMPARE(run.result.backupCopied, 0);
        QCOMPARE(run.result.backupFailed, 3);
        QVERIFY(!run.result.backupLost);
        QCOMPARE(folderEntries(m_target).size(), 3);
        QCOMPARE(folderEntries(m_backup), QStringList());
        const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(run.reports[i].backupName, QString());
            QCOMPARE(run.reports[i].backupCode, ReasonCode::backupFailed);
            QCOMPARE(run.reports[i].backupProblem, full);
            QVERIFY(run.log.contains(
                QStringLiteral("⚠️ ") +
                messages().logBackupFailed(QFileInfo(copies[i].file.path).fileName(), full)));
        }
    }

    // The backup folder goes away (its drive is pulled, and another folder takes its path) before the
    // first copy or once the first copy is in place: the backup side ends with one line, the
    // destination's copies go on, and nothing is written into the folder now at the path.
    void backupLost_data() {
        QTest::addColumn<bool>("beforeFirst");
        QTest::addRow("before the first copy") << true;
        QTest::addRow("after the first copy") << false;
    }

    void backupLost() {
        QFETCH(bool, beforeFirst);
        const QList<PlannedCopy> copies = photos(4);
        const QString moved = m_dir->filePath(QStringLiteral("pulled"));
        bool pulled = false;
        const auto pull = [&] {
            if (pulled)
                return;
            pulled = true;
            QVERIFY(QDir().rename(m_backup, moved));
            QVERIFY(QDir().mkpath(m_backup));
        };
        Importer importer(std::nullopt, m_text, false);
        QVERIFY(useBackup(importer, m_backup));
        const RecordedRun run = runImport(
            importer, copies, m_target,
            [&](const QString &line) {
                if (beforeFirst && line.startsWith(QStringLiteral("→ ")))
                    pull();
            },
            [&](qint64 done) {
                if (!beforeFirst && done == 1)
                    pull();
            });

        QVERIFY(pulled);
        QCOMPARE(run.result.copied, 4);
        QVERIFY(!run.result.targetLost);
        QVERIFY(run.result.backupLost);
        QCOMPARE(run.log.count(QStringLiteral("⛔️ ") + messages().logBackupLost(m_backup)), 1);
        QCOMPARE(folderEntries(m_backup), QStringList());
        QCOMPARE(folderEntries(m_target).size(), 4);
        QVERIFY(!hasTemporaryFile(moved));
        compareKeptCopies(run, moved);
        QCOMPARE(run.result.backupCopied + run.result.backupFailed, 4);
        if (beforeFirst)
            QCOMPARE(run.result.backupCopied, 0);
        // The last photo came after the loss in either case.
        QCOMPARE(run.reports[3].backupCode, ReasonCode::backupLost);
        QCOMPARE(run.reports[3].backupProblem, messages().logBackupLost(m_backup));
    }

    // A stop while backup copies are under way: those finish and are put in place, so every copy kept in
    // the destination is in the backup folder too, and no temporary file is left in either.
    void cancelWithBackupCopiesInFlight() {
        const QList<PlannedCopy> copies = photos(6);
        Importer importer(std::nullopt, m_text, false);
        QVERIFY(useBackup(importer, m_backup));
        const RecordedRun run = runImport(importer, copies, m_target, {}, [&](qint64 done) {
            if (done == 1)
                importer.cancel();
        });

        QVERIFY(run.result.cancelled);
        QVERIFY(run.result.notCopied > 0);
        QCOMPARE(run.reports.size(), 6);
        QCOMPARE(run.result.backupCopied, run.result.copied);
        QCOMPARE(run.result.backupFailed, 0);
        for (const CopyReport &report : run.reports)
            QCOMPARE(report.backupName, report.targetName);
        compareKeptCopies(run, m_backup);
        QCOMPARE(folderEntries(m_backup), folderEntries(m_target));
        QVERIFY(!hasTemporaryFile(m_backup));
        QVERIFY(!hasTemporaryFile(m_target));
    }
};

QTEST_GUILESS_MAIN(TestBackupCopies)
#include "tst_backup_copies.moc"
