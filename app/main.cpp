#include "main.h"

#include "controller/import_controller.h"
#include "platform/app_engine.h"
#include "platform/file_drop.h"
#include "platform/termination_signals.h"
#include "services/volumes/removable_cards.h"
#include "ui/app_theme.h"
#include "ui/corvella_desktop.h"
#include "ui/detached_task.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// The toolkit's own texts for its controls (context menus of text fields, window commands), in the
// language of the catalogue.
void installToolkitTexts(const AppText &text) {
    const QLocale locale = text.locale().toQLocale();
    QLocale::setDefault(locale);
    auto *translator = new QTranslator(qApp);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void appMain(const QStringList &arguments, AppEngine &engine) {
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        AppTheme::buildTheme(*app);

    // The controller lives as long as the engine, that is, as long as the program.
    auto *controller = new ImportController(&engine);
    controller->usePlugins(engine.plugins());
    // The window shows what the card holds for each row before anything is copied.
    controller->setPlanAhead(true);
    installToolkitTexts(controller->text());
    // The memory cards the system mounts, through its volume service where there is one.
    controller->useRemovableCards(new RemovableCards(QDBusConnection::systemBus(), controller));
    detail::runDetached(controller->startUp(arguments));
    // Asked to end (a logout, `kill`, Ctrl-C in the terminal that started it), the program first lets a
    // running import stop cleanly with its summary.
    auto *termination = new TerminationSignals(controller);
    QObject::connect(termination, &TerminationSignals::received, controller,
                     [controller] { controller->cancelThen([] { QCoreApplication::quit(); }); });
    // However the program ends (the window closed, Quit, or after the above), nothing it started is left
    // behind: the event loop runs on until a search for ExifTool has given up (killing its processes)
    // and a running import has stopped with its summary.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, controller, [controller] {
        QEventLoop loop;
        bool ended = false;
        controller->cancelThen([&loop, &ended] {
            ended = true;
            loop.quit();
        });
        if (!ended)
            loop.exec();
    });

    auto *root = qobject_cast<QWidget *>(engine.rootContainer());
    auto *view =
        new CorvellaDesktop(*controller, engine.plugins().plugin<FileDrop>(PluginName::fileDrop), root);
    if (root) {
        auto *layout = root->layout() ? root->layout() : new QVBoxLayout(root);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }
    QWidget *window = view->window();
    window->setWindowTitle(CorvellaDesktop::title());
    window->setWindowIcon(QIcon(QStringLiteral(":/assets/AppLogo.png")));
    window->show();
}
