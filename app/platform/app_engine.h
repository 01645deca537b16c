#pragma once

#include "method_channel.h"
#include "plugin_registry.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

// What the host hands to the library: the entry arguments (the command line without the program
// path), the registry of platform plug-ins, the named method channels and the root view container
// into which the library puts its screens.
class AppEngine : public QObject {
    Q_OBJECT

public:
    explicit AppEngine(QStringList arguments = {}, QObject *parent = nullptr);

    const QStringList &arguments() const { return m_arguments; }
    PluginRegistry &plugins() { return *m_plugins; }
    const PluginRegistry &plugins() const { return *m_plugins; }
    // The channel of this name; channels of one name share the handler the host installs.
    MethodChannel channel(const QString &name) const { return MethodChannel(name); }

    // The widget the library fills (a QWidget; kept as a QObject so this layer needs no widgets).
    QObject *rootContainer() const { return m_rootContainer; }
    void setRootContainer(QObject *container) { m_rootContainer = container; }

private:
    QStringList m_arguments;
    PluginRegistry *m_plugins;
    QPointer<QObject> m_rootContainer;
};
