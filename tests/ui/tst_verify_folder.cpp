// Verifying a folder from the window: the File menu item asks for the folder, the log shows each file,
// a summary says how it ended; the receipt option in the same menu turns the import's receipt off.

#include "platform/file_chooser.h"
#include "ui/home_page.h"
#include "ui_fixture.h"

#include <QDirIterator>
#include <QMessageBox>
#include <QtTest>

using namespace uifixture;

namespace {

// Answers every folder request with one folder and counts the requests.
class OneFolder : public FileChooser {
public:
    QString folder;
    int asked = 0;
    QCoro::Task<std::optional<QString>> openFile(OpenFileRequest) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> chooseFolder(FolderRequest) override {
        ++asked;
        std::optional<QString> answer = folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
        co_return answer;
    }
};

// A copy of the folder another tool left, with its receipt.
QString otherToolsFolder(const QString &parent) {
    const QString fixture = QStringLiteral(CORVELLA_FIXTURES "/receipts/other_tool");
    const QString folder = parent + QStringLiteral("/other_tool");
    QDirIterator walk(fixture, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        QFile source(path);
        source.open(QIODevice::ReadOnly);
        writeFile(folder + u'/' + QDir(fixture).relativeFilePath(path), source.readAll());
    }
    return folder;
}

} // namespace

class TestVerifyFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    void menuItemVerifiesAndSummarizes_data() {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("intact") << false;
        QTest::newRow("a file changed") << true;
    }
    void menuItemVerifiesAndSummarizes() {
        QFETCH(bool, damaged);
        Harness h;
        OneFolder chooser;
        h.controller.setFileChooser(&chooser);
        HomePage page(h.controller, nullptr);
        page.resize(1180, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        chooser.folder = otherToolsFolder(h.dir.path());
        if (damaged)
            writeFile(chooser.folder + QStringLiteral("/notes.txt"), "changed\n");

        QAction *item = page.action(HomePage::MenuItem::verifyFolder);
        QVERIFY(item->isEnabled());
        QCOMPARE(item->text().remove(u'&'), QStringLiteral("Verify Folder…"));
        item->trigger();
        QMessageBox *summary = nullptr;
        QTRY_VERIFY(
            (summary = page.window()->findChild<QMessageBox *>(QStringLiteral("verificationSummary"))));
        QCOMPARE(chooser.asked, 1);
        QCOMPARE(summary->windowTitle(), QStringLiteral("Folder verification"));
        QCOMPARE(summary->icon(), damaged ? QMessageBox::Warning : QMessageBox::Information);
        QCOMPARE(summary->text(), damaged ? QStringLiteral("Verification done: 2 files verified, 1 differs.")
                                          : QStringLiteral("Verification done: 3 files verified."));
        const QStringList &log = h.controller.logLines();
        QVERIFY(log.contains(QStringLiteral("✅ Sound/A001.wav: verified")));
        QCOMPARE(log.contains(QStringLiteral("❌ notes.txt: differs from the receipt")), damaged);
        QCOMPARE(h.controller.phase(), ImportPhase::idle);
        QVERIFY(item->isEnabled());
        summary->accept();
        QTRY_VERIFY(!page.window()->findChild<QMessageBox *>(QStringLiteral("verificationSummary")));

        // A chooser closed without a folder verifies nothing and shows nothing.
        chooser.folder.clear();
        const qsizetype lines = log.size();
        item->trigger();
        QTRY_COMPARE(chooser.asked, 2);
        QCOMPARE(h.controller.logLines().size(), lines);
        QVERIFY(!page.window()->findChild<QMessageBox *>(QStringLiteral("verificationSummary")));
    }

    // The receipt option, in the File menu, is on by default, stored when changed, and fixed while a
    // run is under way.
    void receiptOption() {
        Harness h;
        HomePage page(h.controller, nullptr);
        h.loadRows(1);
        h.chooseFolders();
        QAction *item = page.action(HomePage::MenuItem::writeReceipt);
        QCOMPARE(item->text().remove(u'&'), QStringLiteral("Write a receipt"));
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());
        QVERIFY(item->isEnabled());
        item->trigger();
        QVERIFY(!h.controller.writeReceipt());
        QCOMPARE(h.storePlugin.store()->getBool(QStringLiteral("writeReceipt")), false);
        QVERIFY(!item->isChecked());

        QVERIFY(h.holdIn(ImportPhase::searching));
        QVERIFY(!item->isEnabled());
        QVERIFY(h.release());
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isChecked());
    }
};

QTEST_MAIN(TestVerifyFolder)
#include "tst_verify_folder.moc"
