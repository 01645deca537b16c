// The receipt an import leaves in its destination: a generation per run that kept a file, listing what
// the run put in place with hashes computed here independently, the chain growing run by run, and the
// window's option to leave it out. The folder then verifies through the controller.

#include "controller_fixture.h"
#include "services/receipt/receipt_folder.h"
#include "support/receipt_checks.h"

#include <QCryptographicHash>
#include <QTest>

using namespace fixture;
using namespace receipt_checks;

namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestImportReceipt : public CardRunTest {
    Q_OBJECT

private:
    QString receiptFolder() const { return m_target + QStringLiteral("/ascmhl"); }
    QStringList generations() const {
        return QDir(receiptFolder()).entryList({QStringLiteral("*.mhl")}, QDir::Files, QDir::Name);
    }

    QStringList importPhotos(const QStringList &names) {
        QList<Photo> photos;
        for (const QString &name : names) {
            writeFile(m_card + QStringLiteral("/DCIM/") + name, name.toUtf8() + QByteArray(5000, 'p'));
            photos << Photo(name, 4);
        }
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("list.json"), photos)));
        m_h->chooser.answers = {m_card, m_target};
        QCoro::waitFor(controller().chooseSourceFolder());
        QCoro::waitFor(controller().chooseTargetFolder());
        const qsizetype before = controller().logLines().size();
        QCoro::waitFor(controller().startImport());
        return m_h->logFrom(before);
    }

    // The generation lists exactly `names`, each with its size and the XXH3-128 of its bytes as an
    // original, and has the standard's structure.
    void checkGeneration(const QString &fileName, const QStringList &names) {
        const QByteArray document = readAll(receiptFolder() + u'/' + fileName);
        QCOMPARE(generationProblem(document), QString());
        const XmlNode root = parseXml(document);
        QCOMPARE(root.child(QStringLiteral("creatorinfo")).child(QStringLiteral("tool")).text,
                 QStringLiteral("Corvella Desktop"));
        QCOMPARE(root.child(QStringLiteral("processinfo")).child(QStringLiteral("process")).text,
                 QStringLiteral("in-place"));
        QVERIFY(root.child(QStringLiteral("processinfo")).child(QStringLiteral("ignore")).children.size() >
                0);
        QStringList listed;
        for (const XmlNode &hash : root.child(QStringLiteral("hashes")).children) {
            const XmlNode path = hash.child(QStringLiteral("path"));
            const QByteArray bytes = readAll(m_target + u'/' + path.text);
            listed << path.text;
            QCOMPARE(path.attributes.value(QStringLiteral("size")), QString::number(bytes.size()));
            QVERIFY(path.attributes.contains(QStringLiteral("lastmodificationdate")));
            const XmlNode xxh = hash.child(QStringLiteral("xxh128"));
            QCOMPARE(xxh.text, xxh128Hex(bytes));
            QCOMPARE(xxh.attributes.value(QStringLiteral("action")), QStringLiteral("original"));
            QVERIFY(xxh.attributes.contains(QStringLiteral("hashdate")));
        }
        QCOMPARE(listed, names);
    }

    // Every generation stands in the chain with the C4 id of its bytes.
    void checkChain(int links) {
        const QByteArray chain = readAll(receiptFolder() + QStringLiteral("/ascmhl_chain.xml"));
        QCOMPARE(chainProblem(chain), QString());
        const XmlNode root = parseXml(chain);
        QCOMPARE(root.children.size(), links);
        for (int i = 0; i < links; ++i) {
            const XmlNode link = root.children.at(i);
            QCOMPARE(link.attributes.value(QStringLiteral("sequencenr")), QString::number(i + 1));
            QCOMPARE(link.child(QStringLiteral("path")).text, generations().at(i));
            QCOMPARE(c4Digest(link.child(QStringLiteral("c4")).text),
                     QCryptographicHash::hash(readAll(receiptFolder() + u'/' + generations().at(i)),
                                              QCryptographicHash::Sha512));
        }
    }

private Q_SLOTS:
    void init() {
        freshFolders();
        QVERIFY(QDir().mkpath(m_card));
    }

    void eachRunAddsAGeneration() {
        const QStringList first =
            importPhotos({QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPG")});
        QCOMPARE(generations().size(), 1);
        QVERIFY(generations().first().startsWith(QStringLiteral("0001_target_")));
        checkGeneration(generations().first(),
                        {QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPG")});
        checkChain(1);
        const QString written =
            QStringLiteral("🧾 Receipt written: ") + receiptFolder() + u'/' + generations().first();
        QCOMPARE(first.at(first.size() - 2), written);
        QCOMPARE(controller().lastRun().receipt, receiptFolder() + u'/' + generations().first());

        // A second run adds generation 2 with what it put in place; the first stays as it was.
        const QByteArray firstGeneration = readAll(receiptFolder() + u'/' + generations().first());
        importPhotos({QStringLiteral("IMG_0003.JPG")});
        QCOMPARE(generations().size(), 2);
        QVERIFY(generations().at(1).startsWith(QStringLiteral("0002_target_")));
        QCOMPARE(readAll(receiptFolder() + u'/' + generations().first()), firstGeneration);
        checkGeneration(generations().at(1), {QStringLiteral("IMG_0003.JPG")});
        checkChain(2);

        // The destination verifies against both, and the check adds generation 3.
        QCoro::waitFor(controller().verifyFolder(m_target));
        QVERIFY(controller().lastVerification());
        QVERIFY(controller().lastVerification()->allVerified());
        QCOMPARE(controller().lastVerification()->verified, 3);
        QCOMPARE(controller().verificationChecks().size(), 3);
        QCOMPARE(controller().phase(), ImportPhase::idle);
        QCOMPARE(generations().size(), 3);
        checkChain(3);
    }

    // The window's Cancel stops a verification before its next file; nothing is added to the receipt.
    void verificationIsCancelled() {
        importPhotos(
            {QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPG"), QStringLiteral("IMG_0003.JPG")});
        QCOMPARE(generations().size(), 1);
        connect(&controller(), &ImportController::changed, this, [this] {
            if (controller().verificationChecks().size() == 1)
                controller().cancelImport();
        });
        QCoro::waitFor(controller().verifyFolder(m_target));
        QCOMPARE(controller().lastVerification()->ending, Verification::Ending::cancelled);
        QCOMPARE(controller().verificationChecks().size(), 1);
        QCOMPARE(controller().phase(), ImportPhase::idle);
        QCOMPARE(generations().size(), 1);
        QVERIFY(controller().logLines().last().startsWith(
            QStringLiteral("⏹ Verification canceled: 1 file verified")));
    }

    // With the option off, or when nothing was kept, no receipt is written; the option is stored.
    void noReceiptWithoutKeptFilesOrWhenOff() {
        QCoro::waitFor(controller().load());
        controller().setWriteReceipt(false);
        QCOMPARE(m_h->plugin.store->getBool(QStringLiteral("writeReceipt")), false);
        const QStringList lines = importPhotos({QStringLiteral("IMG_0001.JPG")});
        QVERIFY(QFile::exists(m_target + QStringLiteral("/IMG_0001.JPG")));
        QVERIFY(!QFileInfo::exists(receiptFolder()));
        QVERIFY(controller().lastRun().receipt.isEmpty());
        for (const QString &line : lines)
            QVERIFY(!line.startsWith(QStringLiteral("🧾")));

        controller().setWriteReceipt(true);
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("other.json"),
                                                       {Photo(QStringLiteral("NOT_THERE.JPG"))})));
        QCoro::waitFor(controller().startImport());
        QVERIFY(!QFileInfo::exists(receiptFolder()));
    }

    // The stored setting is read back on start; a store without it means on.
    void settingIsReadOnStart() {
        QVERIFY(controller().writeReceipt());
        m_h->plugin.store->setBool(QStringLiteral("writeReceipt"), false);
        QCoro::waitFor(controller().load());
        QVERIFY(!controller().writeReceipt());
    }
};

QTEST_GUILESS_MAIN(TestImportReceipt)
#include "tst_import_receipt.moc"
