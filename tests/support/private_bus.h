#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <optional>

namespace testing {

// A D-Bus message bus of the test's own (dbus-daemon --session), gone with this object.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Why there is no bus (dbus-daemon missing or not starting); none once it runs.
    const std::optional<QString> &error() const { return m_error; }
    const QByteArray &address() const { return m_address; }
    // A connection of its own to the bus, by a name unique in this process.
    QDBusConnection connect(const QString &name) const;

private:
    QProcess m_daemon;
    QByteArray m_address;
    std::optional<QString> m_error;
};

} // namespace testing
