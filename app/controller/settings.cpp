#include "controller/settings.h"

void Settings::open(std::shared_ptr<SettingsStore> store) {
    if (m_store || !store)
        return;
    m_store = std::move(store);
    const auto pending = std::exchange(m_pending, {});
    for (const auto &[key, value] : pending)
        write(key, value);
}

StoredOptions Settings::read() const {
    StoredOptions options;
    if (!m_store)
        return options;
    const SettingsStore &store = *m_store;
    options.sourceFolder = store.getString(SettingsKey::sourceFolder).value_or(QString());
    options.targetFolder = store.getString(SettingsKey::targetFolder).value_or(QString());
    options.backupFolder = store.getString(SettingsKey::backupFolder).value_or(QString());
    options.recursive = store.getBool(SettingsKey::recursiveSearch).value_or(true);
    options.copyMode = copyModeFromName(store.getString(SettingsKey::copyMode).value_or(QString()))
                           .value_or(CopyMode::automatic);
    options.ratingFilter.enabled = store.getBool(SettingsKey::ratingFilterEnabled).value_or(false);
    options.ratingFilter.comparison =
        ratingComparisonFromName(store.getString(SettingsKey::ratingComparison).value_or(QString()))
            .value_or(RatingComparison::greaterOrEqual);
    // The stored value is used as it is, without clamping.
    options.ratingFilter.value = int(store.getInt(SettingsKey::ratingValue).value_or(1));
    options.writeSidecars = store.getBool(SettingsKey::writeSidecars).value_or(false);
    options.ejectWhenDone = store.getBool(SettingsKey::ejectWhenDone).value_or(false);
    options.columnWidths =
        columnWidthsFromText(store.getString(SettingsKey::columnWidths).value_or(QString()));
    options.writeReceipt = store.getBool(SettingsKey::writeReceipt).value_or(true);
    return options;
}

QString columnWidthsText(const QHash<QString, int> &widths) {
    QStringList names = widths.keys();
    names.sort();
    QStringList parts;
    for (const QString &name : std::as_const(names))
        parts << name + u':' + QString::number(widths.value(name));
    return parts.join(u',');
}

QHash<QString, int> columnWidthsFromText(const QString &text) {
    QHash<QString, int> widths;
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList pair = part.split(u':');
        bool ok = false;
        const int width = pair.size() == 2 ? pair.at(1).trimmed().toInt(&ok) : 0;
        if (ok && width > 0 && !pair.at(0).trimmed().isEmpty())
            widths.insert(pair.at(0).trimmed(), width);
    }
    return widths;
}

std::optional<QString> Settings::listFolder() const {
    if (!m_store)
        return std::nullopt;
    return m_store->getString(SettingsKey::listFolder);
}

void Settings::setString(QLatin1StringView key, const QString &value) {
    write(key, QVariant::fromValue(value));
}

void Settings::setBool(QLatin1StringView key, bool value) {
    write(key, QVariant::fromValue(value));
}

void Settings::setInt(QLatin1StringView key, qint64 value) {
    write(key, QVariant::fromValue(value));
}

void Settings::write(const QString &key, const QVariant &value) {
    if (!m_store) {
        m_pending.append({key, value});
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        m_store->setBool(key, value.toBool());
        break;
    case QMetaType::LongLong:
        m_store->setInt(key, value.toLongLong());
        break;
    default:
        m_store->setString(key, value.toString());
        break;
    }
}
