/*
 * Answers UDisks2 calls on a D-Bus connection from a map of objects that the test edits. `add` and
 * `remove` change `m_objects` and announce it with the matching ObjectManager signal, while
 * `handleMessage` returns the whole map to a client that asks for it. An Unmount that succeeds
 * changes the same map, so later listings show it.
 */
#include "support/fake_udisks.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>

namespace testing {

namespace {

const QString root = QStringLiteral("/org/freedesktop/UDisks2");
const QString objectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");

// UDisks2 gives mount points as zero-terminated byte strings: "/media/A" becomes 9 bytes. An empty
// list means not mounted.
QByteArrayList mountPoints(const QString &mountPoint) {
    if (mountPoint.isEmpty())
        return {};
    return {QFile::encodeName(mountPoint) + '\0'};
}

} // namespace

FakeUDisks::FakeUDisks(QDBusConnection bus)
    : m_bus(std::move(bus)) {
    // QtDBus can only marshal these types once they are registered, so this comes before any
    // message is sent.
    qDBusRegisterMetaType<QByteArrayList>();
    qDBusRegisterMetaType<UDisksInterfaces>();
    qDBusRegisterMetaType<UDisksObjects>();
    // `SubPath` brings calls for the drives and block devices below `root` here too. The object is
    // in place before the name, so a client that sees the name appear gets answers.
    m_bus.registerVirtualObject(root, this, QDBusConnection::SubPath);
    m_bus.registerService(QStringLiteral("org.freedesktop.UDisks2"));
}

FakeUDisks::~FakeUDisks() {
    m_bus.unregisterService(QStringLiteral("org.freedesktop.UDisks2"));
    m_bus.unregisterObject(root, QDBusConnection::UnregisterTree);
}

QString FakeUDisks::blockPath(const QString &name) {
    return root + QStringLiteral("/block_devices/") + name + u'1';
}

QString FakeUDisks::drivePath(const QString &name) {
    return root + QStringLiteral("/drives/") + name;
}

void FakeUDisks::add(const Volume &volume) {
    const UDisksInterfaces drive{{driveInterface,
                                  {{QStringLiteral("Removable"), volume.removable},
                                   {QStringLiteral("MediaRemovable"), volume.removable},
                                   {QStringLiteral("CanPowerOff"), volume.canPowerOff},
                                   {QStringLiteral("SiblingId"), volume.siblingId}}}};
    const UDisksInterfaces block{
        {blockInterface,
         {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(drivePath(volume.name)))},
          {QStringLiteral("HintSystem"), volume.system},
          {QStringLiteral("HintIgnore"), false},
          {QStringLiteral("IdLabel"), volume.label}}},
        {filesystemInterface,
         {{QStringLiteral("MountPoints"), QVariant::fromValue(mountPoints(volume.mountPoint))}}}};
    // The drive goes first, so the block device's "Drive" property refers to an object already
    // announced. Each object is in the map before its signal is sent.
    for (const auto &[path, interfaces] :
         {std::pair{drivePath(volume.name), drive}, std::pair{blockPath(volume.name), block}}) {
        m_objects.insert(QDBusObjectPath(path), interfaces);
        QDBusMessage added =
            QDBusMessage::createSignal(root, objectManager, QStringLiteral("InterfacesAdded"));
        added << QVariant::fromValue(QDBusObjectPath(path)) << QVariant::fromValue(interfaces);
        m_bus.send(added);
    }
}

void FakeUDisks::remove(const QString &name) {
    // The reverse order of `add`: the block device goes before the drive it refers to.
    for (const QString &path : {blockPath(name), drivePath(name)}) {
        // The signal carries only interface names, taken from the entry as it leaves the map.
        const QStringList interfaces = m_objects.take(QDBusObjectPath(path)).keys();
        QDBusMessage removed =
            QDBusMessage::createSignal(root, objectManager, QStringLiteral("InterfacesRemoved"));
        removed << QVariant::fromValue(QDBusObjectPath(path)) << interfaces;
        m_bus.send(removed);
    }
}

// Calls are told apart by member name alone. Returning false leaves the call to QtDBus, which
// answers with an error.
bool FakeUDisks::handleMessage(const QDBusMessage &message, const QDBusConnection &connection) {
    const QString member = message.member();
    if (member == QStringLiteral("GetManagedObjects")) {
        connection.send(message.createReply(QVariant::fromValue(m_objects)));
        return true;
    }
    if (member == QStringLiteral("Unmount")) {
        // Noted before `busy` is looked at, so refused attempts count too.
        calls.append(QStringLiteral("Unmount ") + message.path());
        if (busy) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy"),
                                         QStringLiteral("Error unmounting: target is busy")));
            return true;
        }
        // The file system interface stays and only its mount points are emptied: the volume is
        // unmounted but still present.
        m_objects[QDBusObjectPath(message.path())][filesystemInterface].insert(
            QStringLiteral("MountPoints"), QVariant::fromValue(QByteArrayList()));
        connection.send(message.createReply());
        return true;
    }
    if (member == QStringLiteral("PowerOff")) {
        // The drive stays in `m_objects` until the test calls `remove`.
        calls.append(QStringLiteral("PowerOff ") + message.path());
        connection.send(message.createReply());
        return true;
    }
    return false;
}

QString FakeUDisks::introspect(const QString &) const {
    return {};
}

} // namespace testing
