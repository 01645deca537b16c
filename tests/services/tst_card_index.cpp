/*
 * Builds small folder trees in a temporary directory, runs the real card walk over them and checks
 * the index that comes out. The tests write files first, then call waitForIndex with a root, a
 * flag for a recursive or top-level walk and, in some cases, a cancel callback. The outcome holds
 * either an index, which may be empty, or the cancelled mark. Because the walk polls the callback
 * at known points, tests also use it to count steps and to change the tree in mid-walk. Two
 * table-driven tests check the path and name rules without touching the disk.
 */
#include "card_tree.h"
#include "services/card/card_index.h"
#include "services/card/card_index_detail.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using cardtree::waitForIndex;
using cardtree::writeFile;

class TestCardIndex : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no test sees files of another.
    // Replacing the pointer destroys the previous directory object, which deletes its tree.
    void init() { m_card.reset(new QTemporaryDir); }

    void extensionAndImage_data();
    void extensionAndImage();
    void nameKeyIsLowerCaseNfc_data();
    void nameKeyIsLowerCaseNfc();
    void recursiveWalkGroupsRawAndImage();
    void topLevelWalkCountsSubfolders();
    void skipsHiddenAndSystemFoldersAtEveryDepth();
    void ignoresLinksAndLinkLoops();
    void sameNameInTwoFoldersGivesOneKey();
    void lookupIgnoresCase();
    void missingRootGivesEmptyIndex();
    void folderThatVanishesIsLeftOut();
    void unreadableFolderIsLeftOut();
    void eventLoopRunsDuringLongWalk();
    void cancelStopsTheWalk();
    void cancelInDeepFolderStopsAtNextEntry();

private:
    QString path(const QString &relative) const { return m_card->filePath(relative); }
    // Sorted, so that expectations can be written as plain lists whatever order the container
    // returns its keys in.
    QStringList keys(const CardIndex &index) const {
        QStringList result = index.byName.keys();
        result.sort();
        return result;
    }
    // Keeps the order of the index, since one test compares it with the folder listing. Callers
    // for which order doesn't matter sort the result themselves.
    QStringList pathsOf(const QList<CardFile> &files) const {
        QStringList result;
        for (const CardFile &file : files)
            result.append(file.path);
        return result;
    }

    std::unique_ptr<QTemporaryDir> m_card;
};

void TestCardIndex::extensionAndImage_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("isImage");
    QTest::newRow("cr3") << "/c/IMG_0001.CR3"
                         << "cr3" << false;
    QTest::newRow("last dot") << "/c/archive.tar.gz"
                              << "gz" << false;
    QTest::newRow("none") << "/c/README"
                          << "" << false;
    // The search for a dot must stay within the file name: the one in v1.2 would otherwise give
    // the extension "2/README".
    QTest::newRow("dot in folder only") << "/c/v1.2/README"
                                        << "" << false;
    // A dot that opens the name marks a hidden file and starts no extension. In the next row a
    // second dot follows, and that one does.
    QTest::newRow("leading dot only") << "/c/.hidden"
                                      << "" << false;
    QTest::newRow("leading dot and extension") << "/c/._IMG.JPG"
                                               << "jpg" << true;
    QTest::newRow("JPG") << "/c/IMG_0001.JPG"
                         << "jpg" << true;
    QTest::newRow("jpeg") << "/c/a.jpeg"
                          << "jpeg" << true;
    QTest::newRow("jpe") << "/c/a.jpe"
                         << "jpe" << true;
    QTest::newRow("HEIC") << "/c/a.HEIC"
                          << "heic" << true;
    QTest::newRow("heif") << "/c/a.heif"
                          << "heif" << true;
    QTest::newRow("hif") << "/c/a.hif"
                         << "hif" << true;
    QTest::newRow("png") << "/c/a.PNG"
                         << "png" << true;
    // Raw files, movies and sidecars have an extension but don't count as images.
    QTest::newRow("dng") << "/c/a.DNG"
                         << "dng" << false;
    QTest::newRow("mov") << "/c/a.MOV"
                         << "mov" << false;
    QTest::newRow("xmp") << "/c/a.xmp"
                         << "xmp" << false;
    QTest::newRow("trailing dot") << "/c/a."
                                  << "" << false;
}

void TestCardIndex::extensionAndImage() {
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(bool, isImage);
    // The time and size are fillers; both expectations depend on the path alone.
    const CardFile file{path, DateTime(), 0};
    QCOMPARE(file.extension(), extension);
    QCOMPARE(file.isImage(), isImage);
}

void TestCardIndex::nameKeyIsLowerCaseNfc_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("lower") << QStringLiteral("img_0001");
    QTest::newRow("upper") << QStringLiteral("IMG_0001");
    // The characters next to the ASCII letter ranges: @ comes just before A, [ just after Z, `
    // just before a and { just after z. A range check that is off by one would change one of them,
    // for example @ into `. Expected here is "@az[`az{".
    QTest::newRow("edges of the ASCII letters") << QStringLiteral("@AZ[`az{");
    QTest::newRow("umlaut") << QStringLiteral("ÄPFEL_01");
    // Lower-casing this letter yields two code units, i and a combining dot, so a key can be
    // longer than its text.
    QTest::newRow("dotted capital I") << QStringLiteral("\u0130MG");
    QTest::newRow("Greek") << QStringLiteral("ΣΟΦΙΑ");
    // E followed by a combining accent must become the single letter é, so the key has 7 code
    // units where the text has 8. Without composing, the same visible name could have two keys.
    QTest::newRow("decomposed") << QStringLiteral("CAFE\u0301_01");
}

void TestCardIndex::nameKeyIsLowerCaseNfc() {
    QFETCH(QString, text);
    // Qt's own conversions serve as the reference, lower-casing first and composing second.
    QCOMPARE(detail::nameKey(text), text.toLower().normalized(QString::NormalizationForm_C));
}

void TestCardIndex::recursiveWalkGroupsRawAndImage() {
    // Microseconds survive: the walk reads the file system's own resolution.
    const qint64 rawTime = 1'714'557'600'123'456; // 2024-05-01 10:00:00.123456 UTC
    // Differs from the raw file's time, as the sizes differ too, so that attributes swapped
    // between the two files would show.
    const qint64 jpgTime = 1'714'557'601'000'000;
    QVERIFY(writeFile(path("DCIM/100CANON/IMG_0001.CR3"), QByteArray(1234, 'r'), rawTime));
    QVERIFY(writeFile(path("DCIM/100CANON/IMG_0001.JPG"), QByteArray(56, 'j'), jpgTime));

    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true);
    QVERIFY(outcome.index);
    const CardIndex &index = *outcome.index;
    QCOMPARE(keys(index), QStringList{"img_0001"});
    QCOMPARE(index.fileCount(), 2);
    // Stays 0 although the walk went through two folders: only a top-level walk counts the
    // subfolders it leaves out.
    QCOMPARE(index.subfolderCount, 0);

    // In the order the file system lists the folder.
    QStringList listed;
    // The folder is listed again instead of expecting a fixed order, because the order of entries
    // is up to the file system.
    for (const detail::ListedEntry &entry : detail::listFolder(path("DCIM/100CANON")).entries)
        listed.append(path("DCIM/100CANON/") + entry.name);
    const QList<CardFile> files = index.lookup("IMG_0001");
    QCOMPARE(pathsOf(files), listed);
    for (const CardFile &file : files) {
        const bool raw = file.extension() == "cr3";
        QCOMPARE(file.size, raw ? 1234 : 56);
        QCOMPARE(file.modified.instantMicros(), raw ? rawTime : jpgTime);
    }
}

void TestCardIndex::topLevelWalkCountsSubfolders() {
    QVERIFY(writeFile(path("DCIM/100CANON/IMG_0001.CR3")));
    QVERIFY(writeFile(path("DCIM/100CANON/IMG_0001.JPG")));
    QVERIFY(writeFile(path("MISC/a.txt")));
    QVERIFY(writeFile(path(".Trashes/x.jpg")));
    QVERIFY(writeFile(path("$RECYCLE.BIN/y.jpg")));
    QVERIFY(writeFile(path("IMG_0002.JPG")));

    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), false);
    QVERIFY(outcome.index);
    QCOMPARE(keys(*outcome.index), QStringList{"img_0002"});
    QCOMPARE(outcome.index->subfolderCount, 2); // DCIM and MISC; skipped folders are not counted

    // With the only top-level file gone the index is empty, yet it still reports DCIM. Callers can
    // thus tell a card with nothing at all from one whose files lie deeper.
    QVERIFY(QDir(path("MISC")).removeRecursively());
    QVERIFY(QFile::remove(path("IMG_0002.JPG")));
    const cardtree::BuildOutcome onlyDcim = waitForIndex(m_card->path(), false);
    QVERIFY(onlyDcim.index);
    QVERIFY(onlyDcim.index->isEmpty());
    QCOMPARE(onlyDcim.index->subfolderCount, 1);
}

void TestCardIndex::skipsHiddenAndSystemFoldersAtEveryDepth() {
    // The empty prefix puts the entries into the root, the other one two levels down, so a filter
    // applied only to the root would fail.
    for (const QString &folder : {QString(), QStringLiteral("DCIM/100CANON/")}) {
        QVERIFY(writeFile(path(folder + ".Trashes/A1.JPG")));
        QVERIFY(writeFile(path(folder + "._A2.JPG")));
        QVERIFY(writeFile(path(folder + "System Volume Information/A3.JPG")));
        QVERIFY(writeFile(path(folder + "$RECYCLE.BIN/A4.JPG")));
    }
    // Only the exact names are system folders.
    QVERIFY(writeFile(path("$Recycle.Bin/KEEP1.JPG")));
    QVERIFY(writeFile(path("DCIM/system volume information/KEEP2.JPG")));
    // An ordinary file beside the deeper skipped entries proves that the walk got as far as their
    // folder.
    QVERIFY(writeFile(path("DCIM/100CANON/KEEP3.JPG")));

    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true);
    QVERIFY(outcome.index);
    QCOMPARE(keys(*outcome.index), (QStringList{"keep1", "keep2", "keep3"}));
}

void TestCardIndex::ignoresLinksAndLinkLoops() {
    QVERIFY(writeFile(path("DCIM/IMG_0001.JPG")));
    // Following this link would lead the walk back into the root again and again.
    QVERIFY(QFile::link(m_card->path(), path("DCIM/loop"))); // a link back to the card's root
    QVERIFY(QFile::link(path("DCIM/IMG_0001.JPG"), path("DCIM/IMG_0002.JPG")));
    QVERIFY(QFile::link(path("DCIM/gone.JPG"), path("DCIM/IMG_0003.JPG"))); // dangling
    // Lives until the end of the test, so the link to it leads to a real folder during both walks.
    const QTemporaryDir outside;
    QVERIFY(writeFile(outside.filePath("IMG_0004.JPG")));
    QVERIFY(QFile::link(outside.path(), path("outside")));

    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true);
    QVERIFY(outcome.index);
    QCOMPARE(keys(*outcome.index), QStringList{"img_0001"});
    // The keys alone wouldn't show the same photo indexed twice through the loop, since both paths
    // would share one key.
    QCOMPARE(outcome.index->fileCount(), 1);

    // A link to a folder is not a subfolder either.
    const cardtree::BuildOutcome topLevel = waitForIndex(m_card->path(), false);
    QVERIFY(topLevel.index);
    QCOMPARE(topLevel.index->subfolderCount, 1);
}

void TestCardIndex::sameNameInTwoFoldersGivesOneKey() {
    QVERIFY(writeFile(path("DCIM/100CANON/IMG_0001.JPG")));
    QVERIFY(writeFile(path("DCIM/101CANON/IMG_0001.JPG")));
    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true);
    QVERIFY(outcome.index);
    QCOMPARE(keys(*outcome.index), QStringList{"img_0001"});
    // The order in which the two folders are visited isn't fixed, hence the sort.
    QStringList found = pathsOf(outcome.index->lookup("img_0001"));
    found.sort();
    QCOMPARE(found, (QStringList{path("DCIM/100CANON/IMG_0001.JPG"), path("DCIM/101CANON/IMG_0001.JPG")}));
}

void TestCardIndex::lookupIgnoresCase() {
    QVERIFY(writeFile(path("Img_0001.Jpg")));
    QVERIFY(writeFile(path("noext")));
    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true);
    QVERIFY(outcome.index);
    const CardIndex &index = *outcome.index;
    // Only the key is lower case; the stored path keeps the spelling found on disk.
    QCOMPARE(pathsOf(index.lookup("IMG_0001")), QStringList{path("Img_0001.Jpg")});
    QCOMPARE(index.lookup("img_0001"), index.lookup("IMG_0001"));
    // Without an extension the whole name becomes the key.
    QCOMPARE(pathsOf(index.lookup("NOEXT")), QStringList{path("noext")});
    QVERIFY(index.lookup("IMG_0002").isEmpty());
    QCOMPARE(index.fileCount(), 2);
}

void TestCardIndex::missingRootGivesEmptyIndex() {
    const cardtree::BuildOutcome missing = waitForIndex(path("no/such/card"), true);
    // A missing root isn't an error or a cancellation: the caller still gets an index, with
    // nothing in it.
    QVERIFY(missing.index);
    QVERIFY(missing.index->isEmpty());
    QCOMPARE(missing.index->subfolderCount, 0);

    QVERIFY(writeFile(path("file.jpg")));
    // A root that is a file behaves like a missing folder and doesn't index itself.
    const cardtree::BuildOutcome aFile = waitForIndex(path("file.jpg"), true);
    QVERIFY(aFile.index);
    QVERIFY(aFile.index->isEmpty());
}

void TestCardIndex::folderThatVanishesIsLeftOut() {
    // A card pulled out half-way: the folder is listed, but gone when its turn comes.
    QVERIFY(writeFile(path("A/IMG_0001.JPG")));
    QVERIFY(writeFile(path("B/IMG_0002.JPG")));
    QVERIFY(writeFile(path("C/IMG_0003.JPG")));
    QVERIFY(writeFile(path("D/IMG_0004.JPG")));
    // The first folder the walk enters after the root decides which one vanishes: the next one listed.
    QStringList order;
    for (const detail::ListedEntry &entry : detail::listFolder(m_card->path()).entries)
        order.append(entry.name);
    // Also guards the access to the second entry below.
    QCOMPARE(order.size(), 4);
    const QString victim = path(order.at(1));
    bool removed = false;
    int checks = 0;
    const auto isCancelled = [&] {
        // Checks: root folder, first entry, first subfolder, its entry; then the walk is back at the root.
        if (++checks == 4 && !removed)
            removed = QDir(victim).removeRecursively();
        // Never cancels; the callback serves only as a hook into the middle of the walk.
        return false;
    };
    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true, isCancelled);
    // Without this a hook that never reached its fourth check would go unnoticed.
    QVERIFY(removed);
    QVERIFY(outcome.index);
    // Each folder holds one file, so losing one folder costs exactly one file and the walk carries
    // on with the rest.
    QCOMPARE(outcome.index->fileCount(), 3);
    // Folder A holds IMG_0001, B IMG_0002, and so on.
    const QString lostFile = QStringLiteral("IMG_000%1").arg(order.at(1).at(0).unicode() - u'A' + 1);
    // If C is listed second, 'C' - 'A' + 1 is 3 and the lost file is IMG_0003.
    QVERIFY(outcome.index->lookup(lostFile).isEmpty());
}

void TestCardIndex::unreadableFolderIsLeftOut() {
    if (::geteuid() == 0)
        QSKIP("The superuser can list a folder without permissions.");
    QVERIFY(writeFile(path("A/IMG_0001.JPG")));
    QVERIFY(writeFile(path("B/IMG_0002.JPG")));
    QVERIFY(QFile::setPermissions(path("B"), QFileDevice::Permissions()));
    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true);
    // Restored before the checks, because a failing check returns at once and the folder must be
    // accessible again for the temporary directory to be deleted.
    QFile::setPermissions(path("B"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(outcome.index);
    QCOMPARE(keys(*outcome.index), QStringList{"img_0001"});
}

void TestCardIndex::eventLoopRunsDuringLongWalk() {
    constexpr int folders = 60;
    constexpr int filesPerFolder = 50;
    for (int f = 0; f < folders; ++f)
        for (int i = 0; i < filesPerFolder; ++i)
            QVERIFY(writeFile(
                path(QStringLiteral("DCIM/%1CANON/IMG_%2.JPG").arg(100 + f).arg(i, 4, 10, QChar('0'))),
                QByteArray()));

    int ticks = 0;
    QTimer timer;
    // An interval of zero fires on each turn of the event loop, so the ticks count how often the
    // walk gave control back.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start();
    // Takes what it needs as parameters, which are copied into the coroutine's frame and stay
    // valid across co_await. The tick count is read as soon as the index is ready, so later ticks
    // don't count.
    const auto walk = [](QString root, int *ticksAtEnd,
                         const int *ticks) -> QCoro::Task<cardtree::BuildOutcome> {
        cardtree::BuildOutcome outcome = co_await cardtree::buildIndex(
            root, [] { return false; }, true);
        *ticksAtEnd = *ticks;
        co_return outcome;
    };
    int ticksAtEnd = -1;
    const cardtree::BuildOutcome outcome = QCoro::waitFor(walk(m_card->path(), &ticksAtEnd, &ticks));
    QVERIFY(outcome.index);
    QCOMPARE(outcome.index->fileCount(), folders * filesPerFolder);
    // The timer fired while the walk was running, not only after it: at least once per few folders.
    QVERIFY2(ticksAtEnd >= folders / 4, qPrintable(QString::number(ticksAtEnd)));
}

void TestCardIndex::cancelStopsTheWalk() {
    constexpr int folders = 60;
    for (int f = 0; f < folders; ++f)
        for (int i = 0; i < 50; ++i)
            QVERIFY(
                writeFile(path(QStringLiteral("DCIM/%1CANON/IMG_%2.JPG").arg(100 + f).arg(i)), QByteArray()));

    // The user presses Cancel while the walk runs: a timer sets the flag after a few turns of the loop.
    bool cancelRequested = false;
    int checksAfterCancel = 0;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    // The flag can change only when the event loop turns. A walk that never yielded would run to
    // its end and fail the test. Once set, the flag stays set because the tick count only grows.
    connect(&timer, &QTimer::timeout, this, [&] { cancelRequested = ++ticks >= 2; });
    timer.start();
    const auto isCancelled = [&] {
        if (cancelRequested)
            ++checksAfterCancel;
        return cancelRequested;
    };
    const cardtree::BuildOutcome outcome = waitForIndex(m_card->path(), true, isCancelled);
    QVERIFY(outcome.cancelled);
    // A cancelled walk hands out no partial index.
    QVERIFY(!outcome.index);
    QCOMPARE(checksAfterCancel, 1); // the first check after the request ends the walk

    // Cancelled before it starts: not even the root is listed.
    int checks = 0;
    // Returns true on its first call, so a count of 1 shows that the walk asked before doing
    // anything else.
    const cardtree::BuildOutcome early = waitForIndex(m_card->path(), true, [&] { return ++checks > 0; });
    QVERIFY(early.cancelled);
    QCOMPARE(checks, 1);
}

void TestCardIndex::cancelInDeepFolderStopsAtNextEntry() {
    // Each folder above the files has a single entry, so the sequence of checks is the same
    // whatever the listing order.
    for (int i = 0; i < 10; ++i)
        QVERIFY(writeFile(path(QStringLiteral("A/B/C/IMG_%1.JPG").arg(i))));
    // Checks: root, A (entry), A (folder), B (entry), B (folder), C (entry), C (folder), then C's entries.
    int checks = 0;
    constexpr int cancelAt = 9; // the third entry of the deepest folder
    const cardtree::BuildOutcome outcome =
        waitForIndex(m_card->path(), true, [&] { return ++checks >= cancelAt; });
    QVERIFY(outcome.cancelled);
    QVERIFY(!outcome.index);
    // An exact match means that nothing was asked again while the walk backed out of C, B and A.
    QCOMPARE(checks, cancelAt);
}

QTEST_GUILESS_MAIN(TestCardIndex)
#include "tst_card_index.moc"
