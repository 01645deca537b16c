// The destination folder of a run: its lock, its identity, its temporary names, what dead runs left
// behind and the writability probe.

#include "services/copy/destination.h"
#include "support/exiftool_support.h"
#include "support/faulty_mount.h"
#include "support/importer_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace testing;

class TestDestination : public QObject {
    Q_OBJECT

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_folder;

private Q_SLOTS:
    void init() {
        m_dir.emplace();
        m_folder = m_dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(m_folder));
    }

    // Short hidden names of their own, different on every call, with the extension kept.
    void temporaryNames() {
        const QString first = Destination::temporaryName(QStringLiteral(".CR3"));
        const QString second = Destination::temporaryName(QStringLiteral(".CR3"));
        const QRegularExpression pattern(QStringLiteral("\\A\\.cvl-tmp-%1-[0-9]+\\.CR3\\z").arg(::getpid()));
        QVERIFY2(pattern.match(first).hasMatch(), qPrintable(first));
        QVERIFY(pattern.match(second).hasMatch());
        QVERIFY(first != second);
        QVERIFY(Destination::temporaryName({}).startsWith(QStringLiteral(".cvl-tmp-")));
        // An extension that would make the name too long for the file system is left off.
        const QString longExtension = u'.' + QString(250, u'x');
        QVERIFY(!Destination::temporaryName(longExtension).contains(u'x'));
    }

    void ownLeftovers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("temporary copy") << ".cvl-tmp-4242-17.JPG" << true;
        QTest::newRow("temporary without extension") << ".cvl-tmp-4242-1" << true;
        QTest::newRow("temporary sidecar") << ".cvl-tmp-1-2.xmp" << true;
        QTest::newRow("probe") << ".corvella-probe-4242" << true;
        QTest::newRow("visible") << "cvl-tmp-4242-17.JPG" << false;
        QTest::newRow("no counter") << ".cvl-tmp-4242.JPG" << false;
        QTest::newRow("words instead of numbers") << ".cvl-tmp-notes.txt" << false;
        QTest::newRow("probe with more") << ".corvella-probe-4242.txt" << false;
        QTest::newRow("a photo") << "IMG_0001.JPG" << false;
    }

    void ownLeftovers() {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QCOMPARE(Destination::isOwnLeftover(name), own);
    }

    // One claim at a time, also within one process; the folder is free again when the claim ends.
    void secondClaimIsRefused() {
        Destination::Claim first = Destination::claim(m_folder);
        QVERIFY(first.destination);
        QVERIFY(first.destination->locked());
        const Destination::Claim second = Destination::claim(m_folder);
        QVERIFY(!second.destination);
        QCOMPARE(second.error, std::optional(Destination::ClaimError::busy));
        first.destination.reset();
        QVERIFY(Destination::claim(m_folder).destination);
        QCOMPARE(Destination::claim(m_dir->filePath(QStringLiteral("missing"))).error,
                 std::optional(Destination::ClaimError::missing));
    }

    // What dead runs left (only names of this program's patterns, only files) goes when the folder is
    // claimed; nothing goes while another run holds it.
    void leftoversOfDeadRunsAreRemoved() {
        // A run holds the folder while files of the temporary patterns appear: they may be in use.
        Destination::Claim holder = Destination::claim(m_folder);
        QVERIFY(holder.destination);
        const QStringList leftovers{".cvl-tmp-999999-3.JPG", ".cvl-tmp-999999-4.xmp",
                                    ".corvella-probe-999999"};
        const QStringList kept{".IMG_0001.cvl-tmp.JPG", ".cvl-tmp-notes.txt", "IMG_0001.JPG"};
        for (const QString &name : leftovers + kept)
            QVERIFY(writeFile(m_folder + u'/' + name, "x"));
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/.cvl-tmp-1-1.d")));
        const QStringList all = folderEntries(m_folder);
        QCOMPARE(all.size(), 7);
        QCOMPARE(Destination::claim(m_folder).error, std::optional(Destination::ClaimError::busy));
        QCOMPARE(folderEntries(m_folder), all);

        // That run is over: the next claim removes them.
        holder.destination.reset();
        const Destination::Claim next = Destination::claim(m_folder);
        QVERIFY(next.destination);
        QCOMPARE(folderEntries(m_folder), (QStringList{".IMG_0001.cvl-tmp.JPG", ".cvl-tmp-1-1.d",
                                                       ".cvl-tmp-notes.txt", "IMG_0001.JPG"}));
    }

    // The claimed folder stays the one checked only while its path leads to it.
    void unchanged_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("left alone") << "" << true;
        QTest::newRow("a file written into it") << "write" << true;
        QTest::newRow("removed") << "remove" << false;
        QTest::newRow("removed and made again") << "remake" << false;
        QTest::newRow("moved away") << "move" << false;
        QTest::newRow("moved away, another folder in its place") << "replace" << false;
    }

    void unchanged() {
        QFETCH(QString, change);
        QFETCH(bool, unchanged);
        const Destination::Claim claim = Destination::claim(m_folder);
        QVERIFY(claim.destination);
        QVERIFY(claim.destination->unchanged());
        const QString moved = m_dir->filePath(QStringLiteral("moved"));
        if (change == QLatin1StringView("write"))
            QVERIFY(writeFile(m_folder + QStringLiteral("/IMG_0001.JPG"), "x"));
        if (change == QLatin1StringView("remove") || change == QLatin1StringView("remake"))
            QVERIFY(QDir(m_folder).removeRecursively());
        if (change == QLatin1StringView("move") || change == QLatin1StringView("replace"))
            QVERIFY(QDir().rename(m_folder, moved));
        if (change == QLatin1StringView("remake") || change == QLatin1StringView("replace"))
            QVERIFY(QDir().mkpath(m_folder));
        QCOMPARE(claim.destination->unchanged(), unchanged);
    }

    // Every name the probe gives a file follows the temporary names' pattern, so what a program killed in
    // the middle of it leaves is removed by the next claim; and nothing is left when it ends.
    void probeNamesOnlyLeftoversOfItsOwn() {
        const Destination::Claim claim = Destination::claim(m_folder);
        QVERIFY(claim.destination);
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(m_folder).constData(),
                                    IN_CREATE | IN_MOVED_TO) >= 0);
        QVERIFY(claim.destination->probeWritable());
        alignas(inotify_event) char events[16384];
        const ssize_t got = ::read(watch, events, sizeof events);
        ::close(watch);
        QVERIFY(got > 0);
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            const QString name = QFile::decodeName(event->name);
            QVERIFY2(Destination::isOwnLeftover(name), qPrintable(name));
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
        QVERIFY(folderEntries(m_folder).isEmpty());
    }

    // What the probe learns of an ordinary disk, and of file systems that keep no file times, fold case,
    // are read elsewhere without case, or refuse characters: each seen through the test file system.
    void probeLearnsWhatTheFileSystemKeeps_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("times");
        QTest::addColumn<bool>("foldsCase");
        QTest::addColumn<bool>("caseBlindElsewhere");
        QTest::addColumn<QString>("refused");
        QTest::newRow("passed through") << QStringList{} << true << false << false << QString();
        QTest::newRow("no file times")
            << QStringList{QStringLiteral("--no-times")} << false << false << false << QString();
        QTest::newRow("folds case") << QStringList{QStringLiteral("--fold-case")} << true << true << false
                                    << QString();
        QTest::newRow("NTFS driver") << QStringList{QStringLiteral("--type"), QStringLiteral("ntfs-3g")}
                                     << true << false << true << QString();
        QTest::newRow("FAT characters")
            << QStringList{QStringLiteral("--refuse-chars"), QStringLiteral("*\":?")} << true << false
            << false << QStringLiteral(":?\"*");
    }

    void probeLearnsWhatTheFileSystemKeeps() {
        QFETCH(QStringList, options);
        QFETCH(bool, times);
        QFETCH(bool, foldsCase);
        QFETCH(bool, caseBlindElsewhere);
        QFETCH(QString, refused);
        if (const std::optional<QString> why = FaultyMount::unavailable())
            QSKIP(qPrintable(*why));
        const QString backing = m_dir->filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(backing));
        const FaultyMount mount(backing, m_folder, options);
        QVERIFY2(!mount.error(), qPrintable(mount.error().value_or(QString())));
        const Destination::Claim claim = Destination::claim(m_folder);
        QVERIFY(claim.destination);
        QVERIFY(claim.destination->probeWritable());
        const FileSystemTraits &keeps = claim.destination->keeps();
        QCOMPARE(keeps.keepsFileTimes, times);
        QCOMPARE(keeps.foldsCase, foldsCase);
        QCOMPARE(keeps.caseBlindElsewhere, caseBlindElsewhere);
        QCOMPARE(keeps.refusedCharacters, refused);
        QVERIFY(folderEntries(backing).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDestination)
#include "tst_destination.moc"
