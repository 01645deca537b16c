/*
 * Starts a dry run and writes its plan to the log. planImport hands over to startRun with true;
 * logDryRun reads targetMissing, neededBytes and availableBytes from m_lastRun, so these must be
 * set before it is called, and marks the run as planned before the closing line.
 */
#include "controller/import_controller.h"

#include "l10n/app_localizations.h"
#include "services/plan/import_plan.h"

#include <QDir>
#include <QFileInfo>

QCoro::Task<> ImportController::planImport() {
    co_await startRun(true);
}

void ImportController::logDryRun(const ImportPlan &plan, const QString &target) {
    const AppLocalizations &messages = m_text.messages();
    const QString detailMarker = QStringLiteral("   ");
    if (m_lastRun.targetMissing)
        log(QStringLiteral("ℹ️ ") + messages.logDryRunCreatesTarget(target));
    const QDir folder(target);
    for (const PlannedCopy &copy : plan.copies) {
        log(QStringLiteral("→ ") + messages.logDryRunCopy(copy.file.path, folder.filePath(copy.targetName)));
        // A folder that does not exist yet cannot hold a taken name, so the disk is asked only
        // when the target is there.
        if (!m_lastRun.targetMissing && QFileInfo::exists(folder.filePath(copy.targetName)))
            log(QStringLiteral("   ↳ ") + messages.logDryRunNameTaken(copy.targetName));
    }
    if (m_lastRun.availableBytes)
        log(detailMarker + messages.logDryRunSpace(m_text.size(m_lastRun.neededBytes),
                                                   m_text.size(*m_lastRun.availableBytes)));
    else
        log(detailMarker + messages.logDryRunSpaceUnknown());
    m_lastRun.kind = RunEnding::Kind::planned;
    log((plan.missing > 0 ? QStringLiteral("⚠️ ") : QStringLiteral("✅ ")) +
        messages.logDryRunFinished(plan.copies.size(), m_text.size(plan.totalBytes()), target));
}
