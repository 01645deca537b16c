// The plan of the import, made in the background before the import, so that each row shows what the
// card holds for it; and the photographer's choice among same-named files.

#include "controller/import_controller.h"

#include "controller/import_controller_detail.h"
#include "services/cancellation.h"
#include "services/plan/import_plan.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {

bool isFolder(const QString &path) {
    return QFileInfo(path).isDir();
}

} // namespace

void ImportController::notifyListeners() {
    emit changed();
    // Everything a plan is made from changes with a notification; the check waits for the event loop, so
    // that a burst of changes starts one plan.
    if (m_planAheadTimer && !m_planAheadTimer->isActive())
        m_planAheadTimer->start();
}

void ImportController::setPlanAhead(bool on) {
    if (on == m_planAhead)
        return;
    m_planAhead = on;
    if (on) {
        m_planAheadTimer = new QTimer(this);
        m_planAheadTimer->setSingleShot(true);
        m_planAheadTimer->setInterval(0);
        connect(m_planAheadTimer, &QTimer::timeout, this, &ImportController::planAheadIfChanged);
        m_planAheadTimer->start();
        return;
    }
    delete m_planAheadTimer;
    m_planAheadTimer = nullptr;
    cancelPlanAhead();
    m_aheadInputs.reset();
    m_ahead.reset();
    setMarks({});
}

ImportController::PlanInputs ImportController::planInputs() const {
    PlanInputs inputs;
    inputs.rowIds.reserve(m_rows.size());
    inputs.entries.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const ListRow &row = m_rows.at(i);
        inputs.rowIds.append(row.id);
        inputs.entries.append(row.entry);
        const auto choice = m_choices.constFind(row.id);
        if (choice != m_choices.cend())
            inputs.choices.insert(i, *choice);
    }
    inputs.source = m_sourceFolder;
    inputs.recursive = m_recursive;
    inputs.mode = m_copyMode;
    inputs.filter = m_ratingFilter;
    inputs.exifTool = m_exifTool.has_value();
    return inputs;
}

void ImportController::planAheadIfChanged() {
    // An import makes its own plan (or takes this one); nothing is planned while one runs.
    if (!m_planAhead || m_phase != ImportPhase::idle || m_startChecking)
        return;
    PlanInputs inputs = planInputs();
    if (m_aheadInputs == inputs)
        return;
    cancelPlanAhead();
    m_aheadInputs = inputs;
    if (inputs.entries.isEmpty() || inputs.source.isEmpty()) {
        m_ahead.reset();
        setMarks({});
        return;
    }
    m_aheadCancellation = std::make_shared<Cancellation>();
    m_planningAhead = true;
    emit changed();
    // The controller lives as long as the program, and the task catches what it throws: it may run on
    // by itself, and ends early when cancelled.
    planAhead(std::move(inputs), m_aheadCancellation);
}

void ImportController::cancelPlanAhead() {
    if (m_aheadCancellation)
        m_aheadCancellation->request();
    m_aheadCancellation.reset();
    if (m_planningAhead) {
        m_planningAhead = false;
        // A plan cut short is made again for the same inputs when it is asked for next.
        m_aheadInputs.reset();
    }
}

QCoro::Task<> ImportController::planAhead(PlanInputs inputs, std::shared_ptr<Cancellation> cancellation) {
    const std::function<bool()> isCancelled = [cancellation] { return cancellation->isRequested(); };
    std::optional<ImportPlan> planned;
    AheadPlan ahead{inputs, {}, 0, {}};
    try {
        // A card folder that is not there (yet) has nothing to say about the rows; the import says why.
        const bool there = co_await QtConcurrent::run(isFolder, inputs.source);
        if (cancellation->isRequested())
            co_return;
        if (there) {
            detail::CardSearch search =
                co_await detail::searchCard(inputs.source, inputs.recursive, inputs.entries, isCancelled);
            ahead.index = std::move(search.index);
        }
        if (!ahead.index.isEmpty()) {
            PhotoTimes photoTimes;
            const QStringList toRead = photosToRead(inputs.entries, ahead.index, inputs.filter, inputs.mode);
            if (!toRead.isEmpty() && m_exifTool)
                photoTimes = co_await readPhotoTimesOf(toRead, nullptr, cancellation);
            if (cancellation->isRequested())
                co_return;
            ahead.photoTimes = photoTimes.size();
            planned = co_await unlessCancelled(QtConcurrent::run(buildImportPlan, inputs.entries, ahead.index,
                                                                 inputs.filter, inputs.mode, m_text,
                                                                 std::move(photoTimes), inputs.choices),
                                               cancellation);
        }
    } catch (const SearchCancelled &) {
        co_return;
    } catch (const std::exception &) {
        // A plan ahead says nothing of its own; an import started later reports what went wrong.
        planned.reset();
    }
    if (cancellation->isRequested())
        co_return;
    m_aheadCancellation.reset();
    m_planningAhead = false;
    if (!planned) {
        m_ahead.reset();
        setMarks({});
        emit changed();
        co_return;
    }
    ahead.plan = std::move(*planned);
    const QHash<qint64, RowMark> marks = rowMarks(inputs.rowIds, ahead.plan);
    m_ahead = std::make_shared<const AheadPlan>(std::move(ahead));
    setMarks(marks);
    emit changed();
}

void ImportController::setMarks(QHash<qint64, RowMark> marks) {
    if (marks == m_marks)
        return;
    m_marks = std::move(marks);
    ++m_marksRevision;
}

std::optional<RowMark> ImportController::mark(qint64 id) const {
    const auto found = m_marks.constFind(id);
    if (found == m_marks.constEnd())
        return std::nullopt;
    return *found;
}

ImportController::MarkCounts ImportController::markCounts() const {
    MarkCounts counts{};
    if (m_marks.isEmpty())
        return counts;
    for (const ListRow &row : m_rows) {
        const auto found = m_marks.constFind(row.id);
        if (found != m_marks.constEnd())
            ++counts[std::size_t(found->kind)];
    }
    return counts;
}

void ImportController::chooseCandidates(qint64 id, QStringList paths) {
    if (m_phase != ImportPhase::idle)
        return;
    if (paths.isEmpty() ? m_choices.remove(id) == 0 : m_choices.value(id) == paths)
        return;
    if (!paths.isEmpty())
        m_choices.insert(id, std::move(paths));
    // What the last import did no longer says what the next one copies.
    clearOutcomes();
    notifyListeners();
}
