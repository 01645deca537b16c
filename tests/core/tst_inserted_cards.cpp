// Memory cards the system mounts: taken as the card folder when none is chosen, offered otherwise,
// noticed when removed, and ejected after an import that copied and verified every photo.
#include "controller_fixture.h"
#include "support/exiftool_support.h"
#include "support/fake_udisks.h"
#include "support/private_bus.h"

#include <QSignalSpy>
#include <QTest>

using namespace fixture;
using testing::FakeUDisks;
using testing::PrivateBus;

class TestInsertedCards : public CardRunTest {
    Q_OBJECT

private:
    std::optional<PrivateBus> m_bus;
    int m_connections = 0;

    QDBusConnection connection() { return m_bus->connect(QStringLiteral("c%1").arg(++m_connections)); }

    // A mounted card at `m_card` with photos in DCIM.
    FakeUDisks::Volume cardVolume() const {
        return {.name = QStringLiteral("sdb"), .mountPoint = m_card, .label = QStringLiteral("EOS_DIGITAL")};
    }

    // Follows `cards` and inserts the card at `m_card`; true once it became the card folder.
    bool insertCard(FakeUDisks &service, RemovableCards &cards) {
        QCoro::waitFor(controller().load());
        controller().useRemovableCards(&cards);
        service.add(cardVolume());
        return QTest::qWaitFor([this] { return controller().sourceFolder() == m_card; }, 5000);
    }

private Q_SLOTS:
    void initTestCase() {
        m_bus.emplace();
        if (m_bus->error())
            QSKIP(qPrintable(*m_bus->error()));
    }

    void init() {
        freshFolders();
        QVERIFY(writeFile(m_card + QStringLiteral("/DCIM/100CANON/IMG_0001.JPG"), tinyJpeg()));
    }

    // With no card folder chosen, an inserted card becomes it; with one chosen, it is offered, and taken
    // when the user says so.
    void insertedCardIsTakenOrOffered() {
        FakeUDisks service(connection());
        RemovableCards cards(connection());
        QCoro::waitFor(controller().load());
        controller().useRemovableCards(&cards);
        const qsizetype before = controller().logLines().size();
        service.add(cardVolume());
        QTRY_COMPARE_WITH_TIMEOUT(controller().sourceFolder(), m_card, 5000);
        QCOMPARE(m_h->logFrom(before),
                 QStringList{QStringLiteral("💾 Memory card inserted: EOS_DIGITAL at ") + m_card});
        QCOMPARE(m_h->plugin.store->getString(QStringLiteral("sourceFolder")), m_card);

        const QString second = m_root->filePath(QStringLiteral("second"));
        QVERIFY(writeFile(second + QStringLiteral("/DCIM/IMG_0002.JPG"), tinyJpeg()));
        service.add({.name = QStringLiteral("sdc"), .mountPoint = second, .label = QStringLiteral("NIKON")});
        QTRY_VERIFY_WITH_TIMEOUT(controller().offeredCard().has_value(), 5000);
        QCOMPARE(controller().sourceFolder(), m_card);
        QCOMPARE(controller().offeredCard()->label, QStringLiteral("NIKON"));
        controller().useOfferedCard();
        QCOMPARE(controller().sourceFolder(), second);
        QVERIFY(!controller().offeredCard());
    }

    // The chosen card pulled: the card folder says so and the log has a line; a card only offered goes
    // away without a word.
    void removedCard() {
        FakeUDisks service(connection());
        RemovableCards cards(connection());
        QVERIFY(insertCard(service, cards));
        const qsizetype before = controller().logLines().size();
        service.remove(QStringLiteral("sdb"));
        QTRY_VERIFY_WITH_TIMEOUT(controller().cardRemoved(), 5000);
        QCOMPARE(m_h->logFrom(before),
                 QStringList{QStringLiteral("⚠️ The memory card EOS_DIGITAL was removed")});
        service.add(cardVolume());
        QTRY_VERIFY_WITH_TIMEOUT(!controller().cardRemoved(), 5000);
    }

    // After a run that ended ✅ the card is unmounted, then powered off; after one that ended ⚠️ it
    // stays; a busy card is named with the reason, and the run still counts as done.
    void ejectAfterTheImport_data() {
        QTest::addColumn<bool>("allCopied");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("line");
        const QString unmount = QStringLiteral("Unmount ") + FakeUDisks::blockPath(QStringLiteral("sdb"));
        const QString powerOff = QStringLiteral("PowerOff ") + FakeUDisks::drivePath(QStringLiteral("sdb"));
        QTest::newRow("done") << true << false << QStringList{unmount, powerOff}
                              << QStringLiteral("⏏️ EOS_DIGITAL can be removed");
        QTest::newRow("a photo missing") << false << false << QStringList() << QString();
        QTest::newRow("busy")
            << true << true << QStringList{unmount}
            << QStringLiteral("⚠️ EOS_DIGITAL could not be ejected: Error unmounting: target is busy");
    }

    void ejectAfterTheImport() {
        QFETCH(bool, allCopied);
        QFETCH(bool, busy);
        QFETCH(QStringList, calls);
        QFETCH(QString, line);
        m_h->exifTool = QCoro::waitFor(ExifTool::locate());
        if (!m_h->exifTool)
            QSKIP("ExifTool is not installed");
        FakeUDisks service(connection());
        service.busy = busy;
        RemovableCards cards(connection());
        QVERIFY(insertCard(service, cards));
        controller().setEjectWhenDone(true);
        QList<Photo> photos{Photo(QStringLiteral("IMG_0001.JPG"), 4)};
        if (!allCopied)
            photos << Photo(QStringLiteral("IMG_0099.JPG"), 2);
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("list.json"), photos)));
        m_h->chooser.answers = {m_target};
        QCoro::waitFor(controller().chooseTargetFolder());
        QCoro::waitFor(controller().startImport());

        QCOMPARE(service.calls, calls);
        const QStringList log = controller().logLines();
        if (line.isEmpty()) {
            QVERIFY(log.last().startsWith(QStringLiteral("⚠️ Done")));
        } else {
            QCOMPARE(log.last(), line);
            QVERIFY(log.at(log.size() - 2).startsWith(QStringLiteral("✅")));
            QCOMPARE(controller().lastRun().kind, RunEnding::Kind::finished);
        }
        QCOMPARE(filesIn(m_target).contains(QStringLiteral("IMG_0001.JPG")), true);
    }

    // The card pulled while the import copies from it: the run stops as when the user stops it.
    void cardPulledDuringTheImport() {
        const QString tools = m_root->filePath(QStringLiteral("tools"));
        QVERIFY(QDir().mkpath(tools));
        m_h->exifTool = testing::workingTool(
            testing::writeStayOpenFake(tools, QStringLiteral("exiftool"), QStringLiteral("sleep 0.2; act")));
        QVERIFY(m_h->exifTool);
        QList<Photo> photos;
        for (int i = 1; i <= 20; ++i) {
            const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
            QVERIFY(writeFile(m_card + QStringLiteral("/DCIM/100CANON/") + name, tinyJpeg()));
            photos << Photo(name, 3);
        }
        FakeUDisks service(connection());
        RemovableCards cards(connection());
        QVERIFY(insertCard(service, cards));
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("list.json"), photos)));
        m_h->chooser.answers = {m_target};
        QCoro::waitFor(controller().chooseTargetFolder());

        QCoro::Task<> run = controller().startImport();
        QTRY_COMPARE_WITH_TIMEOUT(controller().phase(), ImportPhase::copying, 10000);
        service.remove(QStringLiteral("sdb"));
        QCoro::waitFor(std::move(run));
        QVERIFY(controller().logLines().contains(
            QStringLiteral("⚠️ The memory card EOS_DIGITAL was removed")));
        QCOMPARE(controller().lastRun().kind, RunEnding::Kind::cancelled);
        QVERIFY(filesIn(m_target).size() < 20);
    }

    // The option is kept with the other settings.
    void ejectOptionIsStored() {
        QCoro::waitFor(controller().load());
        QVERIFY(!controller().ejectWhenDone());
        controller().setEjectWhenDone(true);
        QCOMPARE(m_h->plugin.store->getBool(QStringLiteral("ejectWhenDone")), std::optional<bool>(true));
    }
};

QTEST_GUILESS_MAIN(TestInsertedCards)
#include "tst_inserted_cards.moc"
