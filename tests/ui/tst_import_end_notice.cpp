// After a long import that ended while the window was not active, the desktop hears of it: a
// notification over a private session bus, answered by a small stand-in for the notification service.

#include "ui_fixture.h"

#include "ui/home_page.h"
#include "ui/import_end_notice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace uifixture;

namespace {

// The desktop's notification service, as far as the window uses it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString app;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Call> calls;

public slots:
    uint Notify(const QString &app, uint, const QString &icon, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int) {
        calls.append({app, icon, summary, body, hints});
        return uint(calls.size());
    }
};

} // namespace

class TestImportEndNotice : public QObject {
    Q_OBJECT

private:
    QProcess m_bus;
    FakeNotifications m_service;

private slots:
    // A session bus of the test's own, with the stand-in service on it; the window's own connection to
    // the session bus is made later, to this one.
    void initTestCase() {
        applyTheme();
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address")});
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection service =
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("service"));
        QVERIFY(service.isConnected());
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_service,
                                       QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        m_bus.kill();
        m_bus.waitForFinished();
    }

    // Only a run that took long and ended while the window was in the background is told of.
    void longImportInTheBackground_data() {
        QTest::addColumn<qint64>("took");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("told");
        QTest::newRow("long, in the background") << qint64(ImportEndNotice::longImportMs) << false << true;
        QTest::newRow("short, in the background")
            << qint64(ImportEndNotice::longImportMs - 1) << false << false;
        QTest::newRow("long, in front") << qint64(5 * ImportEndNotice::longImportMs) << true << false;
    }

    void longImportInTheBackground() {
        QFETCH(qint64, took);
        QFETCH(bool, active);
        QFETCH(bool, told);
        m_service.calls.clear();
        Harness h;
        h.loadRows(1);
        h.chooseFolders();
        HomePage page(h.controller, nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget other;
        other.show();
        QWidget *front = active ? static_cast<QWidget *>(&page) : &other;
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        qint64 now = 1'000'000;
        page.importEndNotice()->setClock([&now] { return now; });
        QSignalSpy given(page.importEndNotice(), &ImportEndNotice::noticeGiven);

        QVERIFY(h.holdIn(ImportPhase::searching));
        now += took;
        QVERIFY(h.release());
        QCOMPARE(given.count(), told ? 1 : 0);
        if (!told)
            return;
        QTRY_COMPARE(m_service.calls.size(), 1);
        const FakeNotifications::Call &call = m_service.calls.first();
        QCOMPARE(call.app, QStringLiteral("Corvella Desktop"));
        QCOMPARE(call.icon, QStringLiteral("com.corvella.desktop"));
        // The summary without its marker.
        QVERIFY2(call.summary.startsWith(QStringLiteral("Done: 1 file copied")), qPrintable(call.summary));
        QVERIFY(h.controller.logLines().last().endsWith(u' ' + call.summary));
        QCOMPARE(call.body, h.controller.targetFolder());
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("com.corvella.desktop"));
    }

    // Without a bus nothing is sent, and nothing else happens.
    void noBusIsQuiet() {
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
        QVERIFY(!ImportEndNotice::notify(none, QStringLiteral("Done"), QString()));
        QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    }
};

QTEST_MAIN(TestImportEndNotice)
#include "tst_import_end_notice.moc"
