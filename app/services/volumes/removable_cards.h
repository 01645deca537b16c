#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// What the volume service (UDisks2) lists: its objects by path, each with its interfaces and their
// properties. The same shape as its GetManagedObjects answer and InterfacesAdded signal.
using UDisksInterfaces = QMap<QString, QVariantMap>;
using UDisksObjects = QMap<QDBusObjectPath, UDisksInterfaces>;

// A memory card the system has mounted: a file system on a removable drive (or removable media), not
// one the system uses or hides, with a DCIM folder at its mount point.
struct RemovableCard {
    // The block device that holds the file system, and its drive (the volume service's object paths).
    QString block;
    QString drive;
    // The volume's label, or the mount point's own name when it has none.
    QString label;
    QString mountPoint;

    // True when `folder` is the card's mount point or lies on the card.
    bool holds(const QString &folder) const;

    friend bool operator==(const RemovableCard &, const RemovableCard &) = default;
};

// The cards among the volume service's objects, in object path order.
QList<RemovableCard> removableCardsIn(const UDisksObjects &objects);

// Watches the volume service on a bus (the system bus in the program, a private one in the tests) for
// memory cards that are inserted and removed, and ejects them. Without the bus or the service it
// stays quietly empty: no card is ever reported and none can be ejected. On macOS the same small
// interface would stand in front of DiskArbitration.
class RemovableCards : public QObject {
    Q_OBJECT

public:
    explicit RemovableCards(QDBusConnection bus, QObject *parent = nullptr);

    // The cards mounted now, as the service last listed them.
    const QList<RemovableCard> &cards() const { return m_cards; }
    // The card whose file system is mounted at `folder` or holds it; none for a plain folder.
    std::optional<RemovableCard> cardOf(const QString &folder) const;
    // The same, from a listing asked for now, so that it holds just after the watch began.
    QCoro::Task<std::optional<RemovableCard>> cardHolding(QString folder);

    // Unmounts every file system of the card's drive, then powers the drive off where it can be and no
    // other drive of the same reader has a file system mounted. The reason why not (the service's
    // message: busy, refused), or none once the card can be removed.
    QCoro::Task<std::optional<QString>> eject(RemovableCard card);

Q_SIGNALS:
    // A card was mounted (also for those mounted when the watch begins), or went away.
    void cardArrived(const RemovableCard &card);
    void cardRemoved(const RemovableCard &card);

private Q_SLOTS:
    // Lists the service's objects anew and tells of the cards that came and went.
    void objectsChanged();

private:
    // Asks the service for its objects; none without it.
    QDBusPendingCall listObjects();
    // Takes a listing and tells of the cards that came and went.
    void take(const UDisksObjects &objects);

    QDBusConnection m_bus;
    UDisksObjects m_objects;
    QList<RemovableCard> m_cards;
    // Set while a listing is under way; one more is asked for when objects change meanwhile.
    bool m_refreshing = false;
    bool m_stale = false;
};

Q_DECLARE_METATYPE(UDisksInterfaces)
Q_DECLARE_METATYPE(UDisksObjects)
Q_DECLARE_METATYPE(RemovableCard)
