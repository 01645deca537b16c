#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

// The names under which the host registers the platform plug-ins.
namespace PluginName {
inline constexpr QLatin1StringView fileDrop("fileDrop");
inline constexpr QLatin1StringView fileChooser("fileChooser");
inline constexpr QLatin1StringView settingsStore("settingsStore");
} // namespace PluginName

// Platform plug-ins by name. The registry owns what it is given.
class PluginRegistry : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Takes ownership of `plugin`. Fails (and deletes the plug-in) for an empty name, a missing
    // plug-in or a name that is already taken.
    bool registerPlugin(const QString &name, QObject *plugin);

    QObject *plugin(const QString &name) const { return m_plugins.value(name); }
    template <typename T> T *plugin(const QString &name) const { return qobject_cast<T *>(plugin(name)); }

private:
    QHash<QString, QPointer<QObject>> m_plugins;
};
