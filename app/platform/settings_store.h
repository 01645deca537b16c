#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

// A persistent key-value store of strings, booleans and integers. Reads answer at once from what the
// store holds; writes are started and not waited for (the store persists them in its own time).
// A key stored with a value of another type reads as absent.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<QString> getString(const QString &key) const = 0;
    virtual std::optional<bool> getBool(const QString &key) const = 0;
    virtual std::optional<qint64> getInt(const QString &key) const = 0;

    virtual void setString(const QString &key, const QString &value) = 0;
    virtual void setBool(const QString &key, bool value) = 0;
    virtual void setInt(const QString &key, qint64 value) = 0;
};

// The settings-store plug-in the host registers: opens the store asynchronously.
class SettingsStorePlugin : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QCoro::Task<std::shared_ptr<SettingsStore>> open() = 0;
};
