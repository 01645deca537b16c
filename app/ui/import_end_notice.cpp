#include "ui/import_end_notice.h"

#include "controller/import_controller.h"

#include <QApplication>
#include <QDBusMessage>
#include <QVariantMap>
#include <QWidget>
#include <chrono>

namespace {

qint64 steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The desktop entry the window belongs to, for the notification's icon and application.
const QString desktopEntry = QStringLiteral("com.corvella.desktop");

} // namespace

ImportEndNotice::ImportEndNotice(ImportController &controller, QWidget *window)
    : QObject(window)
    , m_controller(controller)
    , m_window(window)
    , m_clock(steadyMs) {}

void ImportEndNotice::refresh() {
    const bool running = m_controller.phase() != ImportPhase::idle;
    if (running) {
        if (!m_startedMs)
            m_startedMs = m_clock();
        return;
    }
    if (!m_startedMs)
        return;
    const qint64 took = m_clock() - *m_startedMs;
    m_startedMs.reset();
    QWidget *window = m_window ? m_window->window() : nullptr;
    if (took < longImportMs || !window || window->isActiveWindow())
        return;
    // The run's last line is its summary (or why it ended); its marker stays in the log.
    QString summary = m_controller.logLines().isEmpty() ? QString() : m_controller.logLines().last();
    const qsizetype blank = summary.indexOf(u' ');
    if (blank >= 0 && blank <= 4)
        summary = summary.mid(blank + 1).trimmed();
    notify(QDBusConnection::sessionBus(), summary, m_controller.targetFolder());
    QApplication::alert(window);
    emit noticeGiven();
}

bool ImportEndNotice::notify(QDBusConnection bus, const QString &title, const QString &body) {
    if (!bus.isConnected())
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry}};
    message << QStringLiteral("Corvella Desktop") << uint(0) << desktopEntry << title << body << QStringList()
            << hints << int(-1);
    // Not waited for: without a notification service the call fails on its own, unseen.
    return bus.send(message);
}
