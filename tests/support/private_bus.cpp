/*
 * Starts dbus-daemon as a child process, reads the bus address from its first line of output and
 * kills it on destruction. Connections are made by that address, so error() has to be checked
 * first.
 */
#include "support/private_bus.h"

#include <QStandardPaths>

namespace testing {

PrivateBus::PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    // With --nofork the daemon stays this QProcess's own child, so the destructor's kill reaches
    // it.
    m_daemon.start(
        daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForReadyRead(10000)) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return;
    }
    m_address = m_daemon.readLine().trimmed();
    if (m_address.isEmpty())
        m_error = QStringLiteral("dbus-daemon gave no address");
}

PrivateBus::~PrivateBus() {
    m_daemon.kill();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::connect(const QString &name) const {
    return QDBusConnection::connectToBus(QString::fromUtf8(m_address), name);
}

} // namespace testing
