#pragma once

#include "controller/import_controller.h"

#include <QMetaObject>
#include <QString>
#include <functional>
#include <optional>

namespace cli {

// The progress of a running import as one line for a terminal:
// "Copying… 45 % · 12 of 40 files · 45.3 MB/s · About 3 minutes left" (the speed and the time left
// once they can be told). Shown while the copying goes on, redrawn at most ten times a second, taken
// away when the copying ends. A verification shows "Folder verification · 45 %" the same way.
class ProgressLine {
public:
    // `show` draws the line in place; empty text takes it away.
    using Show = std::function<void(const QString &)>;

    // `clock`: milliseconds of a steady clock, for the pace of the redraws; the system's by default.
    ProgressLine(const ImportController &controller, Show show, bool plain,
                 ImportController::Clock clock = steadyClock);
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // The line for the controller's state; empty when it is neither copying nor verifying.
    static QString textOf(const ImportController &controller);

    static constexpr qint64 redrawMs = 100;

private:
    static qint64 steadyClock();
    void follow();

    const ImportController &m_controller;
    Show m_show;
    bool m_plain;
    ImportController::Clock m_clock;
    QString m_shown;
    std::optional<qint64> m_shownAt;
    QMetaObject::Connection m_connection;
};

} // namespace cli
