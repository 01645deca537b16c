#pragma once

#include "services/volumes/removable_cards.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QStringList>

namespace testing {

// A stand-in for the volume service (UDisks2) on a test bus: drives and file systems the test adds and
// removes, announced as the service does; Unmount and PowerOff answered and noted in `calls`.
class FakeUDisks : public QDBusVirtualObject {
    Q_OBJECT

public:
    struct Volume {
        // The device's name: the drive is .../drives/<name>, the file system .../block_devices/<name>1.
        QString name;
        QString mountPoint;
        QString label = {};
        bool removable = true;
        bool system = false;
        bool canPowerOff = true;
        // Drives of one reader with several slots share it.
        QString siblingId = {};
    };

    // Registers the service on `bus` (a connection of its own).
    explicit FakeUDisks(QDBusConnection bus);
    ~FakeUDisks() override;

    void add(const Volume &volume);
    void remove(const QString &name);
    static QString blockPath(const QString &name);
    static QString drivePath(const QString &name);

    // "Unmount <block path>", "PowerOff <drive path>", in the order asked.
    QStringList calls;
    // Unmount answers with the service's "target is busy" error.
    bool busy = false;

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    QDBusConnection m_bus;
    UDisksObjects m_objects;
};

} // namespace testing
