#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class ImportController;
class QWidget;

// Tells the user that a long import has ended while the window was not the active one: a desktop
// notification (freedesktop Notifications over the session bus; nothing where there is no bus or no
// notification service) and the taskbar's attention hint on the window.
class ImportEndNotice : public QObject {
    Q_OBJECT

public:
    // Imports shorter than this end without a notice: the user is likely still there.
    static constexpr qint64 longImportMs = 20'000;
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;

    // `window` is the widget whose window is asked for attention.
    ImportEndNotice(ImportController &controller, QWidget *window);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Reads the controller's phase; call on every change.
    void refresh();

    // Sends one notification; false when the bus is not there (nothing else happens then).
    static bool notify(QDBusConnection bus, const QString &title, const QString &body);

signals:
    // A notice was given for the run that just ended.
    void noticeGiven();

private:
    ImportController &m_controller;
    QPointer<QWidget> m_window;
    Clock m_clock;
    // When the running import started; none while none runs.
    std::optional<qint64> m_startedMs;
};
