/*
 * Runs canonicalPath() and folderOverlap() against a real folder tree holding links, a link loop
 * and, where the system permits it, a bind mount. Before each data row, init() prepares the tree
 * and makes it the current folder, so the relative paths in the tables resolve inside it;
 * cleanup() then goes back to the earlier folder. The path tests compare lower-case text built on
 * the tree's real path, while the overlap tests compare how a source and a target folder lie to
 * each other.
 */
#include "services/volumes/folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mount.h>

class TestFolders : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Qt Test calls this after each data row, also after a failed one, so a row cannot leave the
    // process in the temporary folder.
    void cleanup() { QDir::setCurrent(m_previousCurrent); }

    void canonicalPath_data();
    void canonicalPath();
    void folderOverlap_data();
    void folderOverlap();
    void folderOverlapThroughABindMount_data();
    void folderOverlapThroughABindMount();

private:
    // One folder serves the whole test object, so init() meets its own tree again from the second
    // row on; mkpath() also succeeds for folders that exist.
    QTemporaryDir m_root;
    QString m_real; // the temporary folder's real path
    QString m_previousCurrent;
};

// Layout under the temporary folder: Card/DCIM, Pictures/Card, Data/Photos, Data/Photos2, and the links
// CardLink -> Card and loop -> loop.
void TestFolders::init() {
    QVERIFY(m_root.isValid());
    for (const char *folder : {"Card/DCIM", "Pictures/Card", "Data/Photos", "Data/Photos2"})
        QVERIFY(QDir(m_root.path()).mkpath(QString::fromLatin1(folder)));
    // From the second row on the links are already there and link() returns false, so its result
    // is not checked.
    QFile::link(m_root.filePath("Card"), m_root.filePath("CardLink"));
    QFile::link(m_root.filePath("loop"), m_root.filePath("loop"));
    // The temporary folder may itself lie behind a link. Expected values therefore start from its
    // resolved path, not from m_root.path().
    m_real = QFileInfo(m_root.path()).canonicalFilePath();
    m_previousCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_root.path()));
}

void TestFolders::canonicalPath_data() {
    QTest::addColumn<QString>("path");     // relative to the temporary folder unless absolute
    QTest::addColumn<QString>("expected"); // relative to the temporary folder's real path, lower case
    QTest::newRow("existing") << "Card/DCIM"
                              << "card/dcim";
    QTest::newRow("trailing and doubled separators") << "Card//DCIM/"
                                                     << "card/dcim";
    // "Missing" does not exist, yet the ".." after it cancels it, leaving Card/DCIM.
    QTest::newRow("dot parts") << "Card/./Missing/../DCIM"
                               << "card/dcim";
    QTest::newRow("other case, not existing here") << "card/dcim/"
                                                   << "card/dcim";
    QTest::newRow("missing names kept") << "Card/New/Sub"
                                        << "card/new/sub";
    QTest::newRow("link resolved") << "CardLink/DCIM"
                                   << "card/dcim";
    // Only CardLink exists here: it becomes Card, and the two missing names are appended to the
    // resolved part.
    QTest::newRow("link resolved under missing names") << "CardLink/Export/2024"
                                                       << "card/export/2024";
    // The type test fails (a link loop): the unresolved absolute path is kept.
    QTest::newRow("link loop") << "loop/Sub"
                               << "loop/sub";
}

// Each row is checked twice, once relative to the current folder set by init() and once as an
// absolute path. Both must give the same lower-case result.
void TestFolders::canonicalPath() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(::canonicalPath(path), (m_real + u'/' + expected).toLower());
    QCOMPARE(::canonicalPath(m_root.filePath(path)), (m_real + u'/' + expected).toLower());
}

void TestFolders::folderOverlap_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<FolderOverlap>("expected");
    QTest::newRow("same") << "Card"
                          << "Card/" << FolderOverlap::same;
    QTest::newRow("same through a link") << "CardLink"
                                         << "Card" << FolderOverlap::same;
    QTest::newRow("same in other case") << "Card/DCIM"
                                        << "CARD/dcim" << FolderOverlap::same;
    QTest::newRow("target in card") << "Card"
                                    << "Card/Export" << FolderOverlap::targetInSource;
    QTest::newRow("target in card via link") << "CardLink"
                                             << "Card/DCIM" << FolderOverlap::targetInSource;
    QTest::newRow("card in target") << "Pictures/Card"
                                    << "Pictures" << FolderOverlap::sourceInTarget;
    // The root's path already ends in a separator, unlike other folders, so this row covers a
    // container for which "path plus slash" would not match.
    QTest::newRow("card in root") << "Card"
                                  << "/" << FolderOverlap::sourceInTarget;
    // "Data/Photos2" starts with the text "Data/Photos", so a plain prefix comparison would
    // wrongly report one inside the other.
    QTest::newRow("name prefix is not inside") << "Data/Photos"
                                               << "Data/Photos2" << FolderOverlap::none;
    QTest::newRow("name prefix, other way") << "Data/Photos2"
                                            << "Data/Photos" << FolderOverlap::none;
    QTest::newRow("siblings") << "Card"
                              << "Pictures" << FolderOverlap::none;
}

void TestFolders::folderOverlap() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(FolderOverlap, expected);
    QCOMPARE(::folderOverlap(source, target), expected);
}

// The card reached under another path, where no path comparison can see it: a bind mount of the card, or
// of one of its folders, at Mounted.
void TestFolders::folderOverlapThroughABindMount_data() {
    QTest::addColumn<QString>("mounted"); // what is mounted at Mounted
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<FolderOverlap>("expected");
    QTest::newRow("the card itself") << "Card"
                                     << "Card"
                                     << "Mounted" << FolderOverlap::same;
    // Mounted/Export does not exist, so the answer has to come from its parent Mounted, which is
    // the card.
    QTest::newRow("a new folder on the card") << "Card"
                                              << "Card"
                                              << "Mounted/Export" << FolderOverlap::targetInSource;
    QTest::newRow("a folder of the card") << "Card/DCIM"
                                          << "Card"
                                          << "Mounted" << FolderOverlap::targetInSource;
    QTest::newRow("the card inside the target") << "Pictures"
                                                << "Pictures/Card"
                                                << "Mounted" << FolderOverlap::sourceInTarget;
    QTest::newRow("another folder") << "Data/Photos"
                                    << "Card"
                                    << "Mounted" << FolderOverlap::none;
}

void TestFolders::folderOverlapThroughABindMount() {
    QFETCH(QString, mounted);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(FolderOverlap, expected);
    const QString mountPoint = m_root.filePath(QStringLiteral("Mounted"));
    // The mount point must exist before mount() is called. It stays empty underneath the mount.
    QVERIFY(QDir().mkpath(mountPoint));
    if (::mount(QFile::encodeName(m_root.filePath(mounted)).constData(),
                QFile::encodeName(mountPoint).constData(), nullptr, MS_BIND, nullptr) != 0)
        QSKIP("bind mounts need root (CAP_SYS_ADMIN)");
    // The result is kept and the mount removed before comparing, because a failing QCOMPARE
    // returns at once. A mount left behind would stay over Mounted for the next row and while the
    // temporary folder is deleted.
    const FolderOverlap found = ::folderOverlap(source, target);
    ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
