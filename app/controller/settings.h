#pragma once

#include "model/import_options.h"
#include "platform/settings_store.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>

// The stored keys of the controller's options.
namespace SettingsKey {
inline constexpr QLatin1StringView sourceFolder("sourceFolder");
inline constexpr QLatin1StringView targetFolder("targetFolder");
// The folder that gets a second copy of every photo; "" or missing for none.
inline constexpr QLatin1StringView backupFolder("backupFolder");
inline constexpr QLatin1StringView recursiveSearch("recursiveSearch");
inline constexpr QLatin1StringView copyMode("copyMode");
inline constexpr QLatin1StringView ratingFilterEnabled("ratingFilterEnabled");
inline constexpr QLatin1StringView ratingComparison("ratingComparison");
inline constexpr QLatin1StringView ratingValue("ratingValue");
inline constexpr QLatin1StringView writeSidecars("writeSidecars");
inline constexpr QLatin1StringView writeReceipt("writeReceipt");
inline constexpr QLatin1StringView ejectWhenDone("ejectWhenDone");
inline constexpr QLatin1StringView listFolder("listFolder");
// The table's column widths as the user left them: "file:200,stars:84".
inline constexpr QLatin1StringView columnWidths("columnWidths");
} // namespace SettingsKey

// The options as read from the store, each with its default when missing.
struct StoredOptions {
    QString sourceFolder;
    QString targetFolder;
    QString backupFolder;
    bool recursive = true;
    CopyMode copyMode = CopyMode::automatic;
    RatingFilter ratingFilter;
    bool writeSidecars = false;
    // Column name → width in pixels; only the columns the user resized.
    QHash<QString, int> columnWidths;
    bool writeReceipt = true;
    bool ejectWhenDone = false;
};

// "file:200,stars:84" and back; parts that are not a name and a positive width are left out.
QString columnWidthsText(const QHash<QString, int> &widths);
QHash<QString, int> columnWidthsFromText(const QString &text);

// The controller's typed view of the settings store. Writes go through at once without waiting. A write
// made before the store is open is held in memory, in order, and written when the store opens, before
// anything is read from it: an option the user changed while the store was still opening is kept.
class Settings {
public:
    bool isOpen() const { return m_store != nullptr; }
    // Set once; writes the held writes into the store.
    void open(std::shared_ptr<SettingsStore> store);

    // Every option, with the defaults for missing keys and unknown names.
    StoredOptions read() const;
    // The folder of the list loaded last; none when missing or before the store is open.
    std::optional<QString> listFolder() const;

    void setString(QLatin1StringView key, const QString &value);
    void setBool(QLatin1StringView key, bool value);
    void setInt(QLatin1StringView key, qint64 value);

    // Writes that wait for the store to open, oldest first.
    qsizetype pendingWrites() const { return m_pending.size(); }

private:
    void write(const QString &key, const QVariant &value);

    std::shared_ptr<SettingsStore> m_store;
    QList<std::pair<QString, QVariant>> m_pending;
};
