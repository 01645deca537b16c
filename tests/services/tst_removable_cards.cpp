#include "services/volumes/removable_cards.h"
#include "support/fake_udisks.h"
#include "support/private_bus.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace testing;

// Cards are noticed through the volume service as they are mounted and removed, only removable volumes
// with a DCIM folder count, and ejecting one unmounts it before the drive is powered off.
class TestRemovableCards : public QObject {
    Q_OBJECT

private:
    std::optional<PrivateBus> m_bus;
    std::optional<QTemporaryDir> m_dir;
    int m_connections = 0;

    // A folder standing for a mounted volume, with a DCIM folder when asked.
    QString volume(const QString &name, bool photos) const {
        const QString path = m_dir->filePath(name);
        QDir().mkpath(photos ? path + QStringLiteral("/DCIM/100CANON") : path);
        return path;
    }

    QDBusConnection connection() { return m_bus->connect(QStringLiteral("c%1").arg(++m_connections)); }

private Q_SLOTS:
    void initTestCase() {
        m_bus.emplace();
        if (m_bus->error())
            QSKIP(qPrintable(*m_bus->error()));
    }

    void init() { m_dir.emplace(); }

    // Which volumes are cards: removable, mounted, with a DCIM folder, not the system's.
    void arrival_data() {
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("card");
        QTest::newRow("a camera card") << true << false << true << true;
        QTest::newRow("a removable drive without DCIM") << true << false << false << false;
        QTest::newRow("a fixed disk with DCIM") << false << false << true << false;
        QTest::newRow("a system volume") << true << true << true << false;
    }

    void arrival() {
        QFETCH(bool, removable);
        QFETCH(bool, system);
        QFETCH(bool, photos);
        QFETCH(bool, card);
        FakeUDisks service(connection());
        RemovableCards cards(connection());
        QSignalSpy arrived(&cards, &RemovableCards::cardArrived);
        const QString mountPoint = volume(QStringLiteral("EOS_DIGITAL"), photos);
        service.add({.name = QStringLiteral("sdb"),
                     .mountPoint = mountPoint,
                     .label = QStringLiteral("EOS_DIGITAL"),
                     .removable = removable,
                     .system = system});
        if (card) {
            QVERIFY(arrived.wait(5000));
            const RemovableCard found = arrived.first().first().value<RemovableCard>();
            QCOMPARE(found.label, QStringLiteral("EOS_DIGITAL"));
            QCOMPARE(found.mountPoint, mountPoint);
            QCOMPARE(cards.cards(), QList<RemovableCard>{found});
            QCOMPARE(cards.cardOf(mountPoint + QStringLiteral("/DCIM/100CANON")), found);
        } else {
            QVERIFY(!arrived.wait(500));
            QVERIFY(cards.cards().isEmpty());
        }
        QCOMPARE(cards.cardOf(m_dir->path()), std::nullopt);
    }

    // A card mounted before the watch begins is told of too, and its removal as well; a card without a
    // label goes by its mount point's name.
    void mountedBeforeAndRemoved() {
        FakeUDisks service(connection());
        const QString mountPoint = volume(QStringLiteral("NIKON D850"), true);
        service.add({.name = QStringLiteral("sdc"), .mountPoint = mountPoint});
        RemovableCards cards(connection());
        QSignalSpy arrived(&cards, &RemovableCards::cardArrived);
        QSignalSpy removed(&cards, &RemovableCards::cardRemoved);
        QVERIFY(arrived.wait(5000));
        QCOMPARE(cards.cards().size(), 1);
        QCOMPARE(cards.cards().first().label, QStringLiteral("NIKON D850"));

        service.remove(QStringLiteral("sdc"));
        QVERIFY(removed.wait(5000));
        QCOMPARE(removed.first().first().value<RemovableCard>().mountPoint, mountPoint);
        QVERIFY(cards.cards().isEmpty());
    }

    // Ejecting unmounts the card, then powers its drive off; a busy card is left mounted and powered,
    // with the service's reason; a drive whose reader holds another mounted card is not powered off.
    void eject_data() {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("otherSlotInUse");
        QTest::addColumn<QStringList>("calls");
        const QString unmount = QStringLiteral("Unmount ") + FakeUDisks::blockPath(QStringLiteral("sdd"));
        const QString powerOff = QStringLiteral("PowerOff ") + FakeUDisks::drivePath(QStringLiteral("sdd"));
        QTest::newRow("ejected") << false << false << QStringList{unmount, powerOff};
        QTest::newRow("busy") << true << false << QStringList{unmount};
        QTest::newRow("another slot in use") << false << true << QStringList{unmount};
    }

    void eject() {
        QFETCH(bool, busy);
        QFETCH(bool, otherSlotInUse);
        QFETCH(QStringList, calls);
        FakeUDisks service(connection());
        service.busy = busy;
        RemovableCards cards(connection());
        QSignalSpy arrived(&cards, &RemovableCards::cardArrived);
        service.add({.name = QStringLiteral("sdd"),
                     .mountPoint = volume(QStringLiteral("CARD"), true),
                     .siblingId = QStringLiteral("reader")});
        if (otherSlotInUse) {
            service.add({.name = QStringLiteral("sde"),
                         .mountPoint = volume(QStringLiteral("OTHER"), true),
                         .siblingId = QStringLiteral("reader")});
        }
        QTRY_COMPARE_WITH_TIMEOUT(cards.cards().size(), otherSlotInUse ? 2 : 1, 5000);

        const std::optional<QString> why = QCoro::waitFor(cards.eject(cards.cards().first()));
        QCOMPARE(service.calls, calls);
        if (busy)
            QCOMPARE(why, std::optional<QString>(QStringLiteral("Error unmounting: target is busy")));
        else
            QCOMPARE(why, std::nullopt);
    }

    // Without the service on the bus nothing is reported, and nothing fails.
    void withoutTheService() {
        RemovableCards cards(connection());
        QSignalSpy arrived(&cards, &RemovableCards::cardArrived);
        QVERIFY(!arrived.wait(300));
        QVERIFY(cards.cards().isEmpty());
        RemovableCards disconnected(QDBusConnection(QStringLiteral("none")));
        QVERIFY(disconnected.cards().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRemovableCards)
#include "tst_removable_cards.moc"
