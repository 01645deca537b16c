/*
 * Stores settings through QSettings in INI format and restores their types on reading. A value set
 * in this session can still carry its own type, while one loaded from the file is text, so the
 * boolean and integer getters accept both forms. What cannot be read as the requested type comes
 * back as nullopt.
 */
#include "qsettings_store.h"

QSettingsStore::QSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvella"),
                 QStringLiteral("Corvella Desktop")) {}

QSettingsStore::QSettingsStore(const QString &fileName)
    : m_settings(fileName, QSettings::IniFormat) {}

std::optional<QString> QSettingsStore::getString(const QString &key) const {
    const QVariant value = m_settings.value(key);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> QSettingsStore::getBool(const QString &key) const {
    const QVariant value = m_settings.value(key);
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool();
    // The comparison is exact: "True" or "1" reads as absent, and so does a missing key, whose
    // text is empty.
    const QString text = value.toString();
    if (text == QLatin1StringView("true"))
        return true;
    if (text == QLatin1StringView("false"))
        return false;
    return std::nullopt;
}

std::optional<qint64> QSettingsStore::getInt(const QString &key) const {
    const QVariant value = m_settings.value(key);
    if (!value.isValid() || value.metaType() == QMetaType::fromType<bool>())
        return std::nullopt;
    bool ok = false;
    // Parsing the text gives the same result for a qint64 still in memory and for "42" loaded from
    // the file. Text that is no integer, or one beyond 64 bits, clears ok.
    const qint64 number = value.toString().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

void QSettingsStore::setString(const QString &key, const QString &value) {
    m_settings.setValue(key, value);
}

void QSettingsStore::setBool(const QString &key, bool value) {
    m_settings.setValue(key, value);
}

void QSettingsStore::setInt(const QString &key, qint64 value) {
    m_settings.setValue(key, value);
}

QSettingsStorePlugin::QSettingsStorePlugin(QString fileName, QObject *parent)
    : SettingsStorePlugin(parent)
    , m_fileName(std::move(fileName)) {}

// Each call creates a new store object.
QCoro::Task<std::shared_ptr<SettingsStore>> QSettingsStorePlugin::open() {
    if (m_fileName.isEmpty())
        co_return std::make_shared<QSettingsStore>();
    co_return std::make_shared<QSettingsStore>(m_fileName);
}
