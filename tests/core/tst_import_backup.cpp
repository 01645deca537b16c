// An import with a backup folder: the folder is checked and locked like the destination, its space is
// counted with the destination's where both share a drive, and a row counts as copied only when both
// folders hold its copies.

#include "controller/import_controller_detail.h"
#include "controller_fixture.h"
#include "services/copy/destination.h"
#include "support/faulty_mount.h"

#include <QTest>

using namespace fixture;

class TestImportBackup : public CardRunTest {
    Q_OBJECT

private:
    QString m_backup;

    // Three photos on the card and a list naming them; the folders chosen, the backup set.
    void prepare(const QString &backup) {
        QList<Photo> photos;
        for (int i = 1; i <= 3; ++i) {
            const QString name = QStringLiteral("IMG_000%1.JPG").arg(i);
            QVERIFY(writeFile(m_card + QStringLiteral("/DCIM/") + name,
                              name.toUtf8() + QByteArray(100'000, char(i))));
            photos << Photo(name, i);
        }
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("list.json"), photos)));
        m_h->chooser.answers = {m_card, m_target, backup};
        QCoro::waitFor(controller().chooseSourceFolder());
        QCoro::waitFor(controller().chooseTargetFolder());
        QCoro::waitFor(controller().chooseBackupFolder());
        QCOMPARE(controller().backupFolder(), backup);
    }

    QStringList runImport() {
        const qsizetype before = controller().logLines().size();
        QCoro::waitFor(controller().startImport());
        return m_h->logFrom(before);
    }

private Q_SLOTS:
    void init() {
        freshFolders();
        m_backup = m_root->filePath(QStringLiteral("backup"));
    }

    // A backup folder that is the destination, lies around it, or is the destination under another path
    // is refused before anything is written; so is one that another import holds.
    void refusedBackupFolders_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");
        QTest::addRow("the destination itself") << "same"
                                                << "backupOverlapsTarget";
        QTest::addRow("around the destination") << "around"
                                                << "backupOverlapsTarget";
        QTest::addRow("the destination through a link") << "link"
                                                        << "backupOverlapsTarget";
        QTest::addRow("held by another import") << "busy"
                                                << "backupBusy";
    }

    void refusedBackupFolders() {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        std::shared_ptr<Destination> held;
        QString backup = m_backup;
        if (kind == QLatin1StringView("same")) {
            backup = m_target;
        } else if (kind == QLatin1StringView("around")) {
            m_target = m_backup + QStringLiteral("/photos");
        } else if (kind == QLatin1StringView("link")) {
            QVERIFY(QDir().mkpath(m_target));
            QVERIFY(QFile::link(m_target, m_backup));
        } else {
            QVERIFY(QDir().mkpath(m_backup));
            held = Destination::claim(m_backup).destination;
            QVERIFY(held);
        }
        prepare(backup);
        const QStringList log = runImport();

        QCOMPARE(controller().lastRun().kind, RunEnding::Kind::refused);
        QCOMPARE(runRefusalName(controller().lastRun().refusal), refusal);
        QVERIFY2(!log.isEmpty() && log.last().startsWith(QStringLiteral("⛔️ ")),
                 qPrintable(log.join(u'\n')));
        QCOMPARE(filesIn(m_target).filter(QStringLiteral(".JPG")), QStringList());
        QCOMPARE(filesIn(m_backup).filter(QStringLiteral(".JPG")), QStringList());
    }

    // While the copies are made, both folders are locked against other imports; afterwards both hold
    // every photo and the row counts as copied, the setting is kept, and the summary counts both.
    void lockHeldOnBoth() {
        prepare(m_backup);
        bool checked = false;
        bool bothHeld = false;
        const QMetaObject::Connection watch = connect(&controller(), &ImportController::changed, this, [&] {
            if (checked || controller().phase() != ImportPhase::copying)
                return;
            checked = true;
            bothHeld = Destination::isClaimed(m_target) && Destination::isClaimed(m_backup);
        });
        const QStringList log = runImport();
        disconnect(watch);

        QVERIFY(checked);
        QVERIFY(bothHeld);
        QVERIFY(!Destination::isClaimed(m_target) && !Destination::isClaimed(m_backup));
        // Without ExifTool here: copied without stars and notes.
        QCOMPARE(controller().outcomeCounts()[std::size_t(RowOutcome::Kind::copiedWithoutMetadata)], 3);
        QCOMPARE(log.last(),
                 QStringLiteral(
                     "⚠️ Done: 3 files copied, 3 without stars and notes, 3 in the backup folder."));
        // Both on this machine's one drive: said, and counted once for both.
        QVERIFY(
            log.contains(QStringLiteral("⚠️ ") + controller().text().messages().logBackupSameDrive()));
        QCOMPARE(m_h->spaceQueries, QStringList{m_target});
        const RowOutcome first = *controller().outcome(controller().rows().first().id);
        QCOMPARE(first.backupPaths, QStringList{m_backup + QStringLiteral("/IMG_0001.JPG")});
    }

    // On a shared drive the free space must hold both folders' copies (and the reserve).
    void sharedDriveNeedsRoomForBoth() {
        prepare(m_backup);
        const qint64 photos = 3 * 100'012;
        // Enough for the destination's copies alone, not for both.
        m_h->availableBytes = detail::neededBytes(photos) + photos / 2;
        runImport();

        QCOMPARE(controller().lastRun().refusal, RunRefusal::notEnoughSpace);
        QCOMPARE(controller().lastRun().neededBytes, detail::neededBytes(2 * photos));
        QCOMPARE(filesIn(m_backup).filter(QStringLiteral(".JPG")), QStringList());
    }

    // A backup on a drive of its own is asked for its own free space; too little there refuses the run
    // before anything is written, though the destination's drive has room.
    void separateBackupDriveNeedsItsOwnRoom() {
        if (const std::optional<QString> why = testing::FaultyMount::unavailable())
            QSKIP(qPrintable(*why));
        const QString backing = m_root->filePath(QStringLiteral("backup-drive"));
        QVERIFY(QDir().mkpath(backing) && QDir().mkpath(m_backup));
        const testing::FaultyMount mount(backing, m_backup, {});
        QVERIFY2(!mount.error(), qPrintable(mount.error().value_or(QString())));
        prepare(m_backup);
        const qint64 photos = 3 * 100'012;
        m_h->availableBytes = 4 * detail::neededBytes(photos);
        m_h->availableBytesOf.insert(m_backup, detail::neededBytes(photos) - 1);
        const QStringList log = runImport();

        QCOMPARE(m_h->spaceQueries, (QStringList{m_target, m_backup}));
        QVERIFY(
            !log.contains(QStringLiteral("⚠️ ") + controller().text().messages().logBackupSameDrive()));
        QCOMPARE(controller().lastRun().refusal, RunRefusal::backupNotEnoughSpace);
        QCOMPARE(controller().lastRun().backupAvailableBytes, detail::neededBytes(photos) - 1);
        QVERIFY(log.last().startsWith(QStringLiteral("⛔️ ")));
        QCOMPARE(filesIn(m_target).filter(QStringLiteral(".JPG")), QStringList());
        QCOMPARE(filesIn(m_backup).filter(QStringLiteral(".JPG")), QStringList());

        // With room enough on both drives the same run goes through, into both.
        m_h->availableBytesOf.insert(m_backup, detail::neededBytes(photos));
        runImport();
        QCOMPARE(controller().lastRun().refusal, RunRefusal::none);
        QCOMPARE(filesIn(m_backup).filter(QStringLiteral(".JPG")).size(), 3);
    }

    // The backup drive is full: the rows are copied to the destination only and need attention, with the
    // system's reason; the summary counts both folders and warns.
    void backupDriveFull() {
        if (const std::optional<QString> why = testing::FaultyMount::unavailable())
            QSKIP(qPrintable(*why));
        const QString backing = m_root->filePath(QStringLiteral("backup-drive"));
        QVERIFY(QDir().mkpath(backing) && QDir().mkpath(m_backup));
        const testing::FaultyMount mount(backing, m_backup,
                                         {QStringLiteral("--space"), QStringLiteral("50000")});
        QVERIFY2(!mount.error(), qPrintable(mount.error().value_or(QString())));
        prepare(m_backup);
        const QStringList log = runImport();

        const ImportController::OutcomeCounts counts = controller().outcomeCounts();
        QCOMPARE(counts[std::size_t(RowOutcome::Kind::destinationOnly)], 3);
        const RowOutcome last = *controller().outcome(controller().rows().last().id);
        QCOMPARE(last.kind, RowOutcome::Kind::destinationOnly);
        QVERIFY(last.needsAttention());
        QCOMPARE(last.reasonCode, ReasonCode::backupFailed);
        QCOMPARE(last.reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QCOMPARE(last.destinationPaths, QStringList{m_target + QStringLiteral("/IMG_0003.JPG")});
        QCOMPARE(last.backupPaths, QStringList());
        QCOMPARE(log.last(),
                 QStringLiteral("⚠️ Done: 3 files copied, 3 without stars and notes, 0 in the backup "
                                "folder, 3 in the destination only."));
    }
};

QTEST_GUILESS_MAIN(TestImportBackup)
#include "tst_import_backup.moc"
