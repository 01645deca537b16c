/*
 * Decides from the environment and the raw arguments alone, so it can run before the application
 * object exists.
 */
#include "display.h"

#include <QtGlobal>

#include <cstring>

bool hasDisplay(int argc, const char *const *argv) {
#ifdef Q_OS_MACOS
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#else
    // A variable set to nothing counts as unset.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
#endif
}
