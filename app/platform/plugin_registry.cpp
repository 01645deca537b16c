/*
 * Files each plug-in under a free name and becomes its QObject parent.
 */
#include "plugin_registry.h"

bool PluginRegistry::registerPlugin(const QString &name, QObject *plugin) {
    if (!plugin)
        return false;
    // A plug-in destroyed elsewhere leaves a null QPointer, so its name counts as free.
    if (name.isEmpty() || m_plugins.value(name)) {
        delete plugin;
        return false;
    }
    plugin->setParent(this);
    m_plugins.insert(name, plugin);
    return true;
}
