#include "main.h"
#include "main_window.h"
#include "platform/app_engine.h"

#include <QApplication>

// The process entry: the application object, the main window, then the library's entry.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvella"));
    QApplication::setApplicationName(QStringLiteral("Corvella Desktop"));
    // Closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(true);

    MainWindow window(QApplication::arguments());
    appMain(window.engine().arguments(), window.engine());
    return app.exec();
}
