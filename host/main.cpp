#include "main.h"
#include "cli/help.h"
#include "display.h"
#include "main_window.h"
#include "platform/app_engine.h"
#include "runtime_folder.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

// The process entry: the application object, the main window, then the library's entry.
int main(int argc, char **argv) {
    // Answered before the toolkit starts, so that they need no display and open no window.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("corvella-desktop " CORVELLA_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(cli::helpText(cli::desktopHelp()).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!hasDisplay(argc, argv)) {
        std::fputs("corvella-desktop: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not "
                   "set)\nTry 'corvella-desktop --help'.\n",
                   stderr);
        return 1;
    }
    const std::unique_ptr<QTemporaryDir> runtimeFolder = provideRuntimeFolder();

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvella"));
    QApplication::setApplicationName(QStringLiteral("Corvella Desktop"));
    QApplication::setApplicationVersion(QStringLiteral(CORVELLA_VERSION));
    // The desktop entry that starts the window; desktops match the window to its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.corvella.desktop"));
    // Closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(true);

    MainWindow window(QApplication::arguments());
    appMain(window.engine().arguments(), window.engine());
    return app.exec();
}
