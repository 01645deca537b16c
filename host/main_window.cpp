#include "main_window.h"

#include "file_chooser_dialog.h"
#include "platform/app_engine.h"
#include "platform/file_drop.h"
#include "platform/qsettings_store.h"
#include "system_channel.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

// The user's settings file, which also keeps the options.
QSettings placeSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvella"),
                     QStringLiteral("Corvella Desktop"));
}

// A registration that fails is reported on standard output; start-up goes on.
void registerPlugin(AppEngine &engine, const QString &name, QObject *plugin) {
    if (!engine.plugins().registerPlugin(name, plugin))
        QTextStream(stdout) << "Failed to register the platform plug-in " << name << Qt::endl;
}

} // namespace

MainWindow::MainWindow(const QStringList &commandLine, QWidget *parent)
    : QMainWindow(parent)
    , m_engine(new AppEngine(entryArguments(commandLine), this)) {
    // The engine's content area, which the library fills.
    auto *content = new QWidget(this);
    setCentralWidget(content);
    m_engine->setRootContainer(content);

    // Dark, whatever the system's appearance is.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x12, 0x12, 0x12));
    dark.setColor(QPalette::WindowText, Qt::white);
    setPalette(dark);
    setAutoFillBackground(true);

    applyMinimumSize();
    if (!restorePlace()) {
        resize(initialContentSize);
        centre();
    }
    registerPlugins();
    registerSystemChannel(*m_engine, this);
    setAcceptDrops(true);
}

MainWindow::~MainWindow() {
    delete takeCentralWidget();
}

QStringList MainWindow::entryArguments(const QStringList &commandLine) {
    return commandLine.mid(1);
}

void MainWindow::registerPlugins() {
    registerPlugin(*m_engine, PluginName::fileDrop, new FileDrop);
    registerPlugin(*m_engine, PluginName::fileChooser, new FileChooserDialog);
    registerPlugin(*m_engine, PluginName::settingsStore, new QSettingsStorePlugin);
}

FileDrop *MainWindow::fileDrop() const {
    return m_engine->plugins().plugin<FileDrop>(PluginName::fileDrop);
}

void MainWindow::applyMinimumSize() {
    // Qt sizes a window by its content; the frame's margins are known once the window is shown.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // A menu bar inside the window (where the system has no menu bar of its own) comes on top, so that
    // the page keeps the room it has where the menus live at the top of the screen.
    int menuBar = 0;
    for (const QMenuBar *bar : findChildren<QMenuBar *>()) {
        if (!bar->isNativeMenuBar())
            menuBar += bar->sizeHint().height();
    }
    setMinimumSize(minimumFrameSize.width() - frame.left() - frame.right(),
                   minimumFrameSize.height() - frame.top() - frame.bottom() + menuBar);
}

void MainWindow::showEvent(QShowEvent *event) {
    // The library has set up its page by now.
    applyMinimumSize();
    QMainWindow::showEvent(event);
}

bool MainWindow::restorePlace() {
    const QByteArray place = placeSettings().value(placeKey).toByteArray();
    // A place on a screen that is gone is moved onto one that is there.
    if (place.isEmpty() || !restoreGeometry(place))
        return false;
    m_centredWithFrame = true;
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event) {
    placeSettings().setValue(placeKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

void MainWindow::centre() {
    QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    const QRect available = target->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = size().grownBy(frame);
    move(available.left() + (available.width() - outer.width()) / 2,
         available.top() + (available.height() - outer.height()) / 2);
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    frameChanged();
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    frameChanged();
}

void MainWindow::frameChanged() {
    // The window system tells the frame's size only once the window is shown: then the minimum counts
    // the frame, and the window is centred once more with its frame.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame == m_frame)
        return;
    m_frame = frame;
    applyMinimumSize();
    if (!m_centredWithFrame && !frame.isNull()) {
        m_centredWithFrame = true;
        // Not from inside the window system's own move: it would set the old position again.
        QTimer::singleShot(0, this, [this] { centre(); });
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    if (FileDrop *drop = fileDrop())
        drop->reportDragEntered();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *event) {
    event->accept();
    if (FileDrop *drop = fileDrop())
        drop->reportDragExited();
}

void MainWindow::dropEvent(QDropEvent *event) {
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    if (FileDrop *drop = fileDrop())
        drop->reportDropped(paths);
}
