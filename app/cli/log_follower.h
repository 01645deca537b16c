#pragma once

#include "controller/import_controller.h"

#include <QMetaObject>
#include <QStringList>
#include <functional>

namespace cli {

// Hands every line the controller logs from now on to `print`, as it is written.
class LogFollower {
public:
    LogFollower(const ImportController &controller, std::function<void(const QString &)> print);
    ~LogFollower();
    LogFollower(const LogFollower &) = delete;
    LogFollower &operator=(const LogFollower &) = delete;

    // The lines handed on so far.
    const QStringList &printed() const { return m_printed; }

private:
    void follow();

    const ImportController &m_controller;
    std::function<void(const QString &)> m_print;
    qint64 m_seen;
    QStringList m_printed;
    QMetaObject::Connection m_connection;
};

} // namespace cli
