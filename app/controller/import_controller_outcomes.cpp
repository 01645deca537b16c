/*
 * Keeps what the last import did for the table's rows and answers questions about it.
 * beginOutcomes builds a collector from the plan, takeReport feeds it the report of a copy, and
 * publishOutcomes takes its results over into m_outcomes, which the queries read. While there are
 * no outcomes, the marks of the plan made ahead decide which rows need attention.
 */
#include "controller/import_controller.h"

#include "l10n/app_localizations.h"
#include "services/plan/import_plan.h"

QList<ListRow> ImportController::shownRows() const {
    if (!m_attentionOnly)
        return m_rows;
    QList<ListRow> shown;
    for (const ListRow &row : m_rows) {
        if (needsAttention(row.id))
            shown.append(row);
    }
    return shown;
}

bool ImportController::needsAttention(qint64 id) const {
    // Outcomes replace the marks as a whole: once there is one, a row without an outcome needs no
    // attention, whatever its mark says.
    if (!m_outcomes.isEmpty()) {
        const auto found = m_outcomes.constFind(id);
        return found != m_outcomes.constEnd() && found->needsAttention();
    }
    const auto marked = m_marks.constFind(id);
    return marked != m_marks.constEnd() && marked->kind != RowMark::Kind::found;
}

std::optional<double> ImportController::copySpeed() const {
    if (m_phase != ImportPhase::copying)
        return std::nullopt;
    return m_rate.bytesPerSecond();
}

std::optional<qint64> ImportController::timeLeft() const {
    if (m_phase != ImportPhase::copying)
        return std::nullopt;
    return m_rate.secondsLeft();
}

std::optional<RowOutcome> ImportController::outcome(qint64 id) const {
    const auto found = m_outcomes.constFind(id);
    if (found == m_outcomes.constEnd())
        return std::nullopt;
    return *found;
}

bool ImportController::outcomeSettled(qint64 id) const {
    if (!m_outcomes.contains(id))
        return false;
    // Outcomes outlive the collector; with no collector left to change them, they count as
    // settled.
    return !m_collector || m_collector->isSettled(id);
}

ImportController::OutcomeCounts ImportController::outcomeCounts() const {
    OutcomeCounts counts{};
    if (m_outcomes.isEmpty())
        return counts;
    // Goes through the rows, not the outcomes, so that an outcome whose row has left the table is
    // not counted.
    for (const ListRow &row : m_rows) {
        const auto found = m_outcomes.constFind(row.id);
        if (found != m_outcomes.constEnd())
            ++counts[std::size_t(found->kind)];
    }
    return counts;
}

void ImportController::setAttentionOnly(bool value) {
    if (value == m_attentionOnly)
        return;
    m_attentionOnly = value;
    if (value) {
        // Rows out of sight are never acted on by Remove Selected Rows.
        QSet<qint64> hidden;
        for (const ListRow &row : std::as_const(m_rows)) {
            if (!needsAttention(row.id))
                hidden.insert(row.id);
        }
        m_selected.removeAll(hidden);
        if (m_editingId && hidden.contains(*m_editingId))
            m_editingId.reset();
    }
    notifyListeners();
}

void ImportController::beginOutcomes(const ImportPlan &plan, const QString &target, const QString &backup) {
    QList<qint64> ids;
    ids.reserve(m_rows.size());
    for (const ListRow &row : std::as_const(m_rows))
        ids.append(row.id);
    // The collector matches ids to plan entries by position, so the ids must be in the order the
    // plan was built from.
    m_collector.emplace(std::move(ids), plan, target, m_text.messages().outcomeCancelled(), backup);
    // Filtered and missing rows have their outcome before the first copy.
    publishOutcomes();
}

void ImportController::takeReport(const CopyReport &report, qint64 plannedBytes) {
    m_rate.add(m_clock(), report.bytes, plannedBytes);
    m_lastRun.copiedBytes += report.bytes;
    if (m_collector && m_collector->record(report))
        publishOutcomes();
}

void ImportController::publishOutcomes() {
    // Needs a collector. The revision rises with the new outcomes, so takeReport comes here only
    // when one changed.
    m_outcomes = m_collector->outcomes();
    ++m_outcomesRevision;
}

void ImportController::clearOutcomes() {
    // The collector goes even when there is nothing else to clear. Listeners are not told here;
    // that is left to the caller.
    m_collector.reset();
    if (m_outcomes.isEmpty() && !m_attentionOnly)
        return;
    m_outcomes.clear();
    m_attentionOnly = false;
    ++m_outcomesRevision;
}
