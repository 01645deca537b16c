/*
 * Keeps settings in a hash of variants whose stored type is part of the answer. The setters store
 * exactly a QString, bool or qint64, and the getters share one lookup that compares that type. The
 * plug-in creates its store once and hands the same one to every caller.
 */
#include "memory_settings_store.h"

namespace {

// The type must match exactly, because QVariant would otherwise convert: after setInt with 1,
// getBool on that key gives nullopt, not true.
template <typename T> std::optional<T> typed(const QHash<QString, QVariant> &values, const QString &key) {
    const auto it = values.constFind(key);
    if (it == values.cend() || it->metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return it->value<T>();
}

} // namespace

std::optional<QString> MemorySettingsStore::getString(const QString &key) const {
    return typed<QString>(m_values, key);
}

std::optional<bool> MemorySettingsStore::getBool(const QString &key) const {
    return typed<bool>(m_values, key);
}

std::optional<qint64> MemorySettingsStore::getInt(const QString &key) const {
    return typed<qint64>(m_values, key);
}

void MemorySettingsStore::setString(const QString &key, const QString &value) {
    m_values.insert(key, QVariant::fromValue(value));
}

void MemorySettingsStore::setBool(const QString &key, bool value) {
    m_values.insert(key, QVariant::fromValue(value));
}

void MemorySettingsStore::setInt(const QString &key, qint64 value) {
    m_values.insert(key, QVariant::fromValue(value));
}

MemorySettingsStorePlugin::MemorySettingsStorePlugin(QObject *parent)
    : SettingsStorePlugin(parent)
    , m_store(std::make_shared<MemorySettingsStore>()) {}

// Callers share ownership with the plug-in, so a value written through one result shows up in the
// others.
QCoro::Task<std::shared_ptr<SettingsStore>> MemorySettingsStorePlugin::open() {
    // A copy: g++ 12 moves a member named in co_return.
    std::shared_ptr<SettingsStore> store = m_store;
    co_return store;
}
