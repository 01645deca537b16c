#pragma once

#include "settings_store.h"

#include <QHash>
#include <QVariant>

// A store that lives in memory only: the command line uses it so that its options never reach the
// user's stored settings, and tests use it as a store they can look into.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<QString> getString(const QString &key) const override;
    std::optional<bool> getBool(const QString &key) const override;
    std::optional<qint64> getInt(const QString &key) const override;

    void setString(const QString &key, const QString &value) override;
    void setBool(const QString &key, bool value) override;
    void setInt(const QString &key, qint64 value) override;

    // Every stored value with its own type (QString, bool or qint64).
    const QHash<QString, QVariant> &values() const { return m_values; }

private:
    QHash<QString, QVariant> m_values;
};

// Opens one shared MemorySettingsStore, at once.
class MemorySettingsStorePlugin : public SettingsStorePlugin {
    Q_OBJECT

public:
    explicit MemorySettingsStorePlugin(QObject *parent = nullptr);

    QCoro::Task<std::shared_ptr<SettingsStore>> open() override;
    const std::shared_ptr<MemorySettingsStore> &store() const { return m_store; }

private:
    std::shared_ptr<MemorySettingsStore> m_store;
};
