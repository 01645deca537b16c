/*
 * Makes the engine the parent of its plug-in registry, which is deleted with it.
 */
#include "app_engine.h"

AppEngine::AppEngine(QStringList arguments, QObject *parent)
    : QObject(parent)
    , m_arguments(std::move(arguments))
    , m_plugins(new PluginRegistry(this)) {}
