/*
 * Prints new log lines on each change signal by comparing running line counts.
 */
#include "cli/log_follower.h"

namespace cli {

LogFollower::LogFollower(const ImportController &controller, std::function<void(const QString &)> print)
    : m_controller(controller)
    , m_print(std::move(print))
    , m_seen(controller.loggedLineCount()) {
    m_connection = QObject::connect(&controller, &ImportController::changed, [this] { follow(); });
}

LogFollower::~LogFollower() {
    QObject::disconnect(m_connection);
}

void LogFollower::follow() {
    const QStringList &lines = m_controller.logLines();
    // If 5 lines were logged but 3 are still held, those 3 are printed; uncapped, the index would
    // start at -2.
    const qint64 fresh = qMin<qint64>(m_controller.loggedLineCount() - m_seen, lines.size());
    for (qsizetype i = lines.size() - fresh; i < lines.size(); ++i) {
        m_printed << lines.at(i);
        m_print(lines.at(i));
    }
    m_seen = m_controller.loggedLineCount();
}

} // namespace cli
