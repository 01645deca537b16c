/*
 * Gives the process a private XDG_RUNTIME_DIR when it has none; null means one was set or no
 * folder could be made.
 */
#include "runtime_folder.h"

#include <QDir>

std::unique_ptr<QTemporaryDir> provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/corvella-runtime-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}
