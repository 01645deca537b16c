#pragma once

#include "settings_store.h"

#include <QSettings>

// The product's settings store: an INI file in the user's config folder, through QSettings. The file
// keeps no types, so a boolean reads back from "true"/"false" and an integer from its decimal text.
class QSettingsStore : public SettingsStore {
public:
    // The user's own settings file.
    QSettingsStore();
    // A given INI file (tests).
    explicit QSettingsStore(const QString &fileName);

    std::optional<QString> getString(const QString &key) const override;
    std::optional<bool> getBool(const QString &key) const override;
    std::optional<qint64> getInt(const QString &key) const override;

    void setString(const QString &key, const QString &value) override;
    void setBool(const QString &key, bool value) override;
    void setInt(const QString &key, qint64 value) override;

private:
    QSettings m_settings;
};

class QSettingsStorePlugin : public SettingsStorePlugin {
    Q_OBJECT

public:
    // Without a file name the user's own settings file is opened.
    explicit QSettingsStorePlugin(QString fileName = {}, QObject *parent = nullptr);

    QCoro::Task<std::shared_ptr<SettingsStore>> open() override;

private:
    QString m_fileName;
};
