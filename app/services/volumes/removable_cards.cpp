/*
 * Finds mounted camera cards by asking UDisks2 over D-Bus for all its objects and filtering them
 * by drive properties and a DCIM folder. Change signals carry no state into this code; they only
 * cause a new full listing, which is compared with the previous one to tell which cards came and
 * went. Listings arrive asynchronously and replace the stored objects and cards together. Ejecting
 * works from a copy of the stored objects, unmounting first and powering off last.
 */
#include "services/volumes/removable_cards.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace {

const QString service = QStringLiteral("org.freedesktop.UDisks2");
const QString root = QStringLiteral("/org/freedesktop/UDisks2");
const QString objectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
// Unmounting waits for the system to write what it still holds for the card.
constexpr int ejectTimeoutMs = 60'000;

// The first mount point of a file system; "" when it is not mounted. The service gives mount points as
// byte strings ending in a NUL.
QString mountPointOf(const UDisksInterfaces &interfaces) {
    const QVariant value = interfaces.value(filesystemInterface).value(QStringLiteral("MountPoints"));
    // A nested value from the bus can arrive still packed as a QDBusArgument and must be unpacked;
    // otherwise it is read as a plain list. A missing property gives an empty list, hence "".
    const QByteArrayList points = value.canConvert<QDBusArgument>()
                                      ? qdbus_cast<QByteArrayList>(value.value<QDBusArgument>())
                                      : value.value<QByteArrayList>();
    for (QByteArray point : points) {
        while (point.endsWith('\0'))
            point.chop(1);
        if (!point.isEmpty())
            return QFile::decodeName(point);
    }
    return {};
}

// The object path of the drive behind a block device; empty when the object has no block interface
// or no such property.
QString driveOf(const UDisksInterfaces &interfaces) {
    return interfaces.value(blockInterface).value(QStringLiteral("Drive")).value<QDBusObjectPath>().path();
}

// The properties of the drive object at `drive`; none when there is no such drive.
QVariantMap driveProperties(const UDisksObjects &objects, const QString &drive) {
    return drive.isEmpty() ? QVariantMap() : objects.value(QDBusObjectPath(drive)).value(driveInterface);
}

// Compares without case, so "dcim" counts as well. A mount point that cannot be listed has no
// entries and so gives false.
bool hasPhotoFolder(const QString &mountPoint) {
    const QStringList folders = QDir(mountPoint).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(folders.cbegin(), folders.cend(), [](const QString &name) {
        return name.compare(QStringLiteral("DCIM"), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QList<RemovableCard> removableCardsIn(const UDisksObjects &objects) {
    QList<RemovableCard> cards;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        const UDisksInterfaces &interfaces = it.value();
        const QString mountPoint = mountPointOf(interfaces);
        if (mountPoint.isEmpty() || !interfaces.contains(blockInterface))
            continue;
        const QVariantMap block = interfaces.value(blockInterface);
        // The system's own disks and the volumes it hides from the user are never cards.
        if (block.value(QStringLiteral("HintSystem")).toBool() ||
            block.value(QStringLiteral("HintIgnore")).toBool())
            continue;
        const QString drive = driveOf(interfaces);
        const QVariantMap properties = driveProperties(objects, drive);
        // A file system without a known drive has empty properties, so both read as false and it
        // is skipped.
        if (!properties.value(QStringLiteral("Removable")).toBool() &&
            !properties.value(QStringLiteral("MediaRemovable")).toBool())
            continue;
        // Reads the mounted file system, unlike the checks above, so it runs only for volumes that
        // have passed them.
        if (!hasPhotoFolder(mountPoint))
            continue;
        QString label = block.value(QStringLiteral("IdLabel")).toString();
        if (label.isEmpty())
            label = QFileInfo(mountPoint).fileName();
        cards.append(RemovableCard{it.key().path(), drive, label, mountPoint});
    }
    return cards;
}

RemovableCards::RemovableCards(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    // The types must be registered before the first call, or Qt cannot unpack the service's nested
    // maps into them.
    qDBusRegisterMetaType<QByteArrayList>();
    qDBusRegisterMetaType<UDisksInterfaces>();
    qDBusRegisterMetaType<UDisksObjects>();
    if (!m_bus.isConnected())
        return;
    // Any change of the service's objects is followed by a fresh listing: drives and file systems come
    // and go, and a file system is mounted after it appeared.
    m_bus.connect(service, root, objectManager, QStringLiteral("InterfacesAdded"), this,
                  SLOT(objectsChanged()));
    m_bus.connect(service, root, objectManager, QStringLiteral("InterfacesRemoved"), this,
                  SLOT(objectsChanged()));
    // The empty path matches every object of the service, since a mount shows up as a property
    // change on the block device's own object. The slot takes no arguments, so it fits all three
    // signals.
    m_bus.connect(service, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("PropertiesChanged"), this, SLOT(objectsChanged()));
    // The first listing is answered through the event loop, so a caller can still connect to the
    // signals after construction and hear of cards already mounted.
    objectsChanged();
}

// Compares whole path components: for a card at "/media/CARD", "/media/CARD/DCIM" is on it and
// "/media/CARD2" is not. Symbolic links are not resolved.
bool RemovableCard::holds(const QString &folder) const {
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString mount = QDir::cleanPath(mountPoint);
    return path == mount || path.startsWith(mount + u'/');
}

std::optional<RemovableCard> RemovableCards::cardOf(const QString &folder) const {
    for (const RemovableCard &card : m_cards) {
        if (card.holds(folder))
            return card;
    }
    return std::nullopt;
}

// Takes the folder by value, because the coroutine goes on after the caller's argument may be
// gone.
QCoro::Task<std::optional<RemovableCard>> RemovableCards::cardHolding(QString folder) {
    if (!m_bus.isConnected())
        co_return std::nullopt;
    // The object may be destroyed while the answer is awaited; the pointer then turns null and no
    // member may be touched.
    const QPointer<RemovableCards> self = this;
    const QDBusPendingReply<UDisksObjects> reply = co_await listObjects();
    if (!self)
        co_return std::nullopt;
    // A fresh listing also emits the arrival and removal signals. After an error the answer comes
    // from the cards of the last listing.
    if (!reply.isError())
        take(reply.value());
    co_return cardOf(folder);
}

QDBusPendingCall RemovableCards::listObjects() {
    return m_bus.asyncCall(
        QDBusMessage::createMethodCall(service, root, objectManager, QStringLiteral("GetManagedObjects")));
}

void RemovableCards::take(const UDisksObjects &objects) {
    m_objects = objects;
    const QList<RemovableCard> before = m_cards;
    // Replaced before any signal goes out, so a slot that asks for the cards sees the new list.
    m_cards = removableCardsIn(m_objects);
    // Cards are compared by all their fields. One mounted again at another place is reported as
    // removed and then as arrived, in that order.
    for (const RemovableCard &card : before) {
        if (!m_cards.contains(card))
            Q_EMIT cardRemoved(card);
    }
    for (const RemovableCard &card : std::as_const(m_cards)) {
        if (!before.contains(card))
            Q_EMIT cardArrived(card);
    }
}

void RemovableCards::objectsChanged() {
    // Changes during a listing are merged: five signals while one is under way lead to a single
    // further listing, not five.
    if (m_refreshing) {
        m_stale = true;
        return;
    }
    m_refreshing = true;
    m_stale = false;
    auto *watcher = new QDBusPendingCallWatcher(listObjects(), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        // Cleared before the repeat below, which would otherwise only mark itself stale and never
        // ask again.
        m_refreshing = false;
        const QDBusPendingReply<UDisksObjects> reply = *finished;
        // Without the service (a minimal system, a container) nothing is reported.
        if (!reply.isError())
            take(reply.value());
        if (m_stale)
            objectsChanged();
    });
}

QCoro::Task<std::optional<QString>> RemovableCards::eject(RemovableCard card) {
    // A copy, because a listing that arrives during one of the waits below replaces m_objects.
    const UDisksObjects objects = m_objects;
    // Every file system of the drive that is mounted, the card's own included.
    QStringList mounted;
    // Drives that are slots of one reader share this id. An empty id matches nothing, so such a
    // drive never counts as having a sibling in use.
    const QString siblingId =
        driveProperties(objects, card.drive).value(QStringLiteral("SiblingId")).toString();
    bool siblingInUse = false;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (mountPointOf(it.value()).isEmpty())
            continue;
        const QString drive = driveOf(it.value());
        if (drive == card.drive) {
            mounted.append(it.key().path());
        } else if (!siblingId.isEmpty()) {
            siblingInUse =
                siblingInUse ||
                driveProperties(objects, drive).value(QStringLiteral("SiblingId")).toString() == siblingId;
        }
    }
    // The card's own file system is unmounted even when the last listing does not show it as
    // mounted.
    if (!mounted.contains(card.block))
        mounted.append(card.block);
    for (const QString &block : std::as_const(mounted)) {
        QDBusMessage unmount =
            QDBusMessage::createMethodCall(service, block, filesystemInterface, QStringLiteral("Unmount"));
        // The method expects a map of options, so an empty one is passed.
        unmount << QVariantMap();
        const QDBusMessage reply = co_await m_bus.asyncCall(unmount, ejectTimeoutMs);
        // The first refusal ends the eject: file systems already unmounted stay so, and the drive
        // is not powered off. The error's name stands in when it has no message.
        if (reply.type() == QDBusMessage::ErrorMessage)
            co_return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    }
    // Unmounted, the card can be pulled; a drive that can be powered off is, unless another slot of the
    // same reader holds a mounted card.
    if (driveProperties(objects, card.drive).value(QStringLiteral("CanPowerOff")).toBool() && !siblingInUse) {
        // With cards mounted in both slots of a reader, ejecting one only unmounts it, since
        // cutting the power would take the other away too.
        QDBusMessage powerOff =
            QDBusMessage::createMethodCall(service, card.drive, driveInterface, QStringLiteral("PowerOff"));
        powerOff << QVariantMap();
        // The reply is not looked at: everything is unmounted by now, so the card counts as
        // removable even if the drive refuses to power off.
        co_await m_bus.asyncCall(powerOff, ejectTimeoutMs);
    }
    co_return std::nullopt;
}
