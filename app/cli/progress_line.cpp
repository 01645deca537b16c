/*
 * Turns the controller's change signals into redraws of a single line of text. Each signal runs
 * follow(), which builds the line, drops it when it equals the one on show or comes too soon after
 * the last redraw, and otherwise hands it to the callback. The destructor cuts the connection
 * before it takes away a line still shown.
 */
#include "cli/progress_line.h"
#include "cli/plain_text.h"

#include <chrono>

namespace cli {

ProgressLine::ProgressLine(const ImportController &controller, Show show, bool plain,
                           ImportController::Clock clock)
    : m_controller(controller)
    , m_show(std::move(show))
    , m_plain(plain)
    , m_clock(std::move(clock)) {
    // The lambda holds `this` and the connection has no context object to end it, so the
    // destructor must disconnect it.
    m_connection = QObject::connect(&controller, &ImportController::changed, [this] { follow(); });
}

ProgressLine::~ProgressLine() {
    QObject::disconnect(m_connection);
    if (!m_shown.isEmpty())
        m_show(QString());
}

QString ProgressLine::textOf(const ImportController &controller) {
    const AppText &text = controller.text();
    const AppLocalizations &messages = text.messages();
    if (controller.phase() == ImportPhase::verifying)
        return messages.verifyTitle() + QStringLiteral(" · ") + text.percent(controller.progress());
    if (controller.phase() != ImportPhase::copying)
        return {};
    QStringList parts{messages.copyingProgress(text.percent(controller.progress()))};
    if (const std::shared_ptr<const ImportPlan> &plan = controller.lastRun().plan) {
        // The number of files is worked out from the progress, not counted: 0.3 of 40 files gives
        // 12.
        const qint64 total = plan->copies.size();
        parts << messages.copyingFiles(qRound64(controller.progress() * double(total)), total);
    }
    if (const std::optional<double> speed = controller.copySpeed())
        parts << text.speed(*speed);
    if (const std::optional<qint64> left = controller.timeLeft())
        parts << text.timeLeft(*left);
    return parts.join(QStringLiteral(" · "));
}

void ProgressLine::follow() {
    QString text = textOf(m_controller);
    if (m_plain)
        text = plainText(text);
    if (text == m_shown)
        return;
    // The end of the copying takes the line away at once; changes in between come at most ten times a
    // second, as a terminal can show them.
    const qint64 now = m_clock();
    // A dropped text is not stored, so m_shown stays what was last drawn. After a redraw at 1000,
    // a change at 1099 is dropped and one at 1100 is drawn.
    if (!text.isEmpty() && m_shownAt && now - *m_shownAt < redrawMs)
        return;
    m_shown = text;
    m_shownAt = now;
    m_show(text);
}

qint64 ProgressLine::steadyClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace cli
