#pragma once

// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include <QString>
#include <QtGlobal>

// Every key of the message catalogue as a member declaration, for the catalogue itself
// (`CORVELLA_CATALOGUE_MEMBERS(virtual, = 0)`) and for each language (`(, override)`).
// Texts come first, then the messages with their typed parameters.
// clang-format off
#define CORVELLA_CATALOGUE_MEMBERS(PREFIX, SUFFIX) \
    PREFIX QString attentionFilterTooltip() const SUFFIX; \
    PREFIX QString backupFolder() const SUFFIX; \
    PREFIX QString badgeRaw() const SUFFIX; \
    PREFIX QString brandSubtitle() const SUFFIX; \
    PREFIX QString cancel() const SUFFIX; \
    PREFIX QString cardFileChanged() const SUFFIX; \
    PREFIX QString cardReadsDiffer() const SUFFIX; \
    PREFIX QString cardRemoved() const SUFFIX; \
    PREFIX QString checkAgain() const SUFFIX; \
    PREFIX QString checkImageDataDiffers() const SUFFIX; \
    PREFIX QString checkIncomplete() const SUFFIX; \
    PREFIX QString checkMetadataDiffers() const SUFFIX; \
    PREFIX QString choose() const SUFFIX; \
    PREFIX QString chooseBackupPlaceholder() const SUFFIX; \
    PREFIX QString chooseCardPlaceholder() const SUFFIX; \
    PREFIX QString chooseTargetPlaceholder() const SUFFIX; \
    PREFIX QString clear() const SUFFIX; \
    PREFIX QString clearBackupFolder() const SUFFIX; \
    PREFIX QString clearListMessage() const SUFFIX; \
    PREFIX QString clearListTitle() const SUFFIX; \
    PREFIX QString columnAuthor() const SUFFIX; \
    PREFIX QString columnCaptured() const SUFFIX; \
    PREFIX QString columnComment() const SUFFIX; \
    PREFIX QString columnFile() const SUFFIX; \
    PREFIX QString columnStars() const SUFFIX; \
    PREFIX QString copyModeAuto() const SUFFIX; \
    PREFIX QString copyModeAutoHint() const SUFFIX; \
    PREFIX QString copyModeBoth() const SUFFIX; \
    PREFIX QString copyModeBothHint() const SUFFIX; \
    PREFIX QString copyModeImageOnly() const SUFFIX; \
    PREFIX QString copyModeImageOnlyHint() const SUFFIX; \
    PREFIX QString copyModeRawOnly() const SUFFIX; \
    PREFIX QString copyModeRawOnlyHint() const SUFFIX; \
    PREFIX QString copyModeTitle() const SUFFIX; \
    PREFIX QString copyReadBackDiffers() const SUFFIX; \
    PREFIX QString editComment() const SUFFIX; \
    PREFIX QString editCommentTooltip() const SUFFIX; \
    PREFIX QString ejectWhenDone() const SUFFIX; \
    PREFIX QString emptyFormats() const SUFFIX; \
    PREFIX QString emptyHint() const SUFFIX; \
    PREFIX QString emptyTitle() const SUFFIX; \
    PREFIX QString errorDropNotAList() const SUFFIX; \
    PREFIX QString errorNoRowsRecognized() const SUFFIX; \
    PREFIX QString errorNotAFile() const SUFFIX; \
    PREFIX QString errorNotASelectionList() const SUFFIX; \
    PREFIX QString exifToolMissing() const SUFFIX; \
    PREFIX QString exifToolRefusedLineBreak() const SUFFIX; \
    PREFIX QString exifToolSearching() const SUFFIX; \
    PREFIX QString formatNotWritable() const SUFFIX; \
    PREFIX QString importButton() const SUFFIX; \
    PREFIX QString keepCopying() const SUFFIX; \
    PREFIX QString listFormatText() const SUFFIX; \
    PREFIX QString listTitle() const SUFFIX; \
    PREFIX QString listTypeLabel() const SUFFIX; \
    PREFIX QString logBackupIsSource() const SUFFIX; \
    PREFIX QString logBackupOverlapsTarget() const SUFFIX; \
    PREFIX QString logBackupSameDrive() const SUFFIX; \
    PREFIX QString logCancelledDuringSearch() const SUFFIX; \
    PREFIX QString logCardEmpty() const SUFFIX; \
    PREFIX QString logCardReadRetry() const SUFFIX; \
    PREFIX QString logChainMissing() const SUFFIX; \
    PREFIX QString logChooseCardFirst() const SUFFIX; \
    PREFIX QString logChooseTargetFirst() const SUFFIX; \
    PREFIX QString logCopyReadBackRetry() const SUFFIX; \
    PREFIX QString logDryRunSpaceUnknown() const SUFFIX; \
    PREFIX QString logExifToolMissing() const SUFFIX; \
    PREFIX QString logListCleared() const SUFFIX; \
    PREFIX QString logListKept() const SUFFIX; \
    PREFIX QString logNewerListFormat() const SUFFIX; \
    PREFIX QString logNoList() const SUFFIX; \
    PREFIX QString logNothingToCopy() const SUFFIX; \
    PREFIX QString logReady() const SUFFIX; \
    PREFIX QString logSearchingCard() const SUFFIX; \
    PREFIX QString logSearchingCardRecursive() const SUFFIX; \
    PREFIX QString logSourceInBackup() const SUFFIX; \
    PREFIX QString logSourceInTarget() const SUFFIX; \
    PREFIX QString logTargetIsSource() const SUFFIX; \
    PREFIX QString logTitle() const SUFFIX; \
    PREFIX QString logWithoutMetadata() const SUFFIX; \
    PREFIX QString markChosenTooltip() const SUFFIX; \
    PREFIX QString markCountsCaption() const SUFFIX; \
    PREFIX QString markFoundTooltip() const SUFFIX; \
    PREFIX QString memoryCard() const SUFFIX; \
    PREFIX QString menuChooseBackup() const SUFFIX; \
    PREFIX QString menuChooseCard() const SUFFIX; \
    PREFIX QString menuChooseTarget() const SUFFIX; \
    PREFIX QString menuClearList() const SUFFIX; \
    PREFIX QString menuCloseWindow() const SUFFIX; \
    PREFIX QString menuCopy() const SUFFIX; \
    PREFIX QString menuCut() const SUFFIX; \
    PREFIX QString menuEdit() const SUFFIX; \
    PREFIX QString menuFile() const SUFFIX; \
    PREFIX QString menuOpenList() const SUFFIX; \
    PREFIX QString menuPaste() const SUFFIX; \
    PREFIX QString menuRedo() const SUFFIX; \
    PREFIX QString menuRemoveSelection() const SUFFIX; \
    PREFIX QString menuSelectAll() const SUFFIX; \
    PREFIX QString menuStartImport() const SUFFIX; \
    PREFIX QString menuUndo() const SUFFIX; \
    PREFIX QString menuVerifyFolder() const SUFFIX; \
    PREFIX QString menuWindow() const SUFFIX; \
    PREFIX QString open() const SUFFIX; \
    PREFIX QString outcomeCancelled() const SUFFIX; \
    PREFIX QString outcomeChosenNewest() const SUFFIX; \
    PREFIX QString outcomeCopied() const SUFFIX; \
    PREFIX QString outcomeCopiedRenamed() const SUFFIX; \
    PREFIX QString outcomeCountsCaption() const SUFFIX; \
    PREFIX QString outcomeDestinationOnly() const SUFFIX; \
    PREFIX QString outcomeFiltered() const SUFFIX; \
    PREFIX QString outcomeMissing() const SUFFIX; \
    PREFIX QString outcomeNotCopied() const SUFFIX; \
    PREFIX QString outcomeVerified() const SUFFIX; \
    PREFIX QString outcomeWithoutMetadata() const SUFFIX; \
    PREFIX QString photoFileDamaged() const SUFFIX; \
    PREFIX QString planReasonClosestPhotoTime() const SUFFIX; \
    PREFIX QString planReasonClosestTime() const SUFFIX; \
    PREFIX QString planReasonFileTime() const SUFFIX; \
    PREFIX QString planReasonNewest() const SUFFIX; \
    PREFIX QString planReasonPhotoTime() const SUFFIX; \
    PREFIX QString planReasonYourChoice() const SUFFIX; \
    PREFIX QString planTimesUnreliable() const SUFFIX; \
    PREFIX QString previewChooseAll() const SUFFIX; \
    PREFIX QString previewChooseAllTooltip() const SUFFIX; \
    PREFIX QString previewChooseThis() const SUFFIX; \
    PREFIX QString previewChosenMark() const SUFFIX; \
    PREFIX QString previewNewestMark() const SUFFIX; \
    PREFIX QString previewNothing() const SUFFIX; \
    PREFIX QString previewPlanning() const SUFFIX; \
    PREFIX QString previewTitle() const SUFFIX; \
    PREFIX QString previewToggleTooltip() const SUFFIX; \
    PREFIX QString previewUnavailable() const SUFFIX; \
    PREFIX QString ratingNone() const SUFFIX; \
    PREFIX QString ratingTitle() const SUFFIX; \
    PREFIX QString removeRowTooltip() const SUFFIX; \
    PREFIX QString replaceListConfirm() const SUFFIX; \
    PREFIX QString replaceListMessage() const SUFFIX; \
    PREFIX QString replaceListTitle() const SUFFIX; \
    PREFIX QString searchSubfolders() const SUFFIX; \
    PREFIX QString searchSubfoldersTooltip() const SUFFIX; \
    PREFIX QString stopAndCloseConfirm() const SUFFIX; \
    PREFIX QString stopImportConfirm() const SUFFIX; \
    PREFIX QString stopImportMessage() const SUFFIX; \
    PREFIX QString stopImportTitle() const SUFFIX; \
    PREFIX QString targetFolder() const SUFFIX; \
    PREFIX QString verifyTitle() const SUFFIX; \
    PREFIX QString writeReceipt() const SUFFIX; \
    PREFIX QString writeReceiptHint() const SUFFIX; \
    PREFIX QString writeSidecars() const SUFFIX; \
    PREFIX QString writeSidecarsHint() const SUFFIX; \
    PREFIX QString writeSidecarsNeedsExifTool() const SUFFIX; \
    PREFIX QString attentionFilter(qint64 count) const SUFFIX; \
    PREFIX QString backupSidecarTaken(const QString &name) const SUFFIX; \
    PREFIX QString checkMetadataUnreadable(const QString &reason) const SUFFIX; \
    PREFIX QString copyingFiles(qint64 done, qint64 total) const SUFFIX; \
    PREFIX QString copyingProgress(const QString &percent) const SUFFIX; \
    PREFIX QString copySpeed(const QString &value) const SUFFIX; \
    PREFIX QString entryCount(qint64 count) const SUFFIX; \
    PREFIX QString errorListTooLarge(const QString &size) const SUFFIX; \
    PREFIX QString errorListUnreadable(const QString &error) const SUFFIX; \
    PREFIX QString exifToolExitCode(qint64 code) const SUFFIX; \
    PREFIX QString exifToolReady(const QString &version) const SUFFIX; \
    PREFIX QString exifToolRefusedCharacter(const QString &character) const SUFFIX; \
    PREFIX QString exifToolStoppedBySignal(qint64 signal) const SUFFIX; \
    PREFIX QString exifToolTimedOut(qint64 seconds) const SUFFIX; \
    PREFIX QString logBackupBusy(const QString &folder) const SUFFIX; \
    PREFIX QString logBackupFailed(const QString &file, const QString &reason) const SUFFIX; \
    PREFIX QString logBackupLost(const QString &folder) const SUFFIX; \
    PREFIX QString logBackupNotEnoughSpace(const QString &needed, const QString &available) const SUFFIX; \
    PREFIX QString logBackupNotWritable(const QString &folder) const SUFFIX; \
    PREFIX QString logBackupPlan(const QString &folder) const SUFFIX; \
    PREFIX QString logBackupReplaced(const QString &name) const SUFFIX; \
    PREFIX QString logBackupSavedAs(const QString &name, const QString &savedAs) const SUFFIX; \
    PREFIX QString logBackupUnreachable(const QString &folder) const SUFFIX; \
    PREFIX QString logBackupVerified(qint64 count) const SUFFIX; \
    PREFIX QString logCancelledFinished(const QString &summary) const SUFFIX; \
    PREFIX QString logCardEjected(const QString &label) const SUFFIX; \
    PREFIX QString logCardInserted(const QString &label, const QString &folder) const SUFFIX; \
    PREFIX QString logCardNotFound(const QString &folder) const SUFFIX; \
    PREFIX QString logCardRemoved(const QString &label) const SUFFIX; \
    PREFIX QString logChainUnreadable(const QString &reason) const SUFFIX; \
    PREFIX QString logCommentChanged(const QString &file) const SUFFIX; \
    PREFIX QString logCommentChangedWithSiblings(const QString &file, qint64 count) const SUFFIX; \
    PREFIX QString logCopiesVerified(qint64 count) const SUFFIX; \
    PREFIX QString logCopyNotKept(const QString &reason) const SUFFIX; \
    PREFIX QString logCopyPlan(qint64 count, const QString &size, const QString &folder) const SUFFIX; \
    PREFIX QString logDryRunCopy(const QString &card, const QString &copy) const SUFFIX; \
    PREFIX QString logDryRunCreatesTarget(const QString &folder) const SUFFIX; \
    PREFIX QString logDryRunFinished(qint64 count, const QString &size, const QString &folder) const SUFFIX; \
    PREFIX QString logDryRunHeader(const QString &time) const SUFFIX; \
    PREFIX QString logDryRunNameTaken(const QString &name) const SUFFIX; \
    PREFIX QString logDryRunSpace(const QString &needed, const QString &available) const SUFFIX; \
    PREFIX QString logEjectFailed(const QString &label, const QString &reason) const SUFFIX; \
    PREFIX QString logExifToolError(const QString &reason) const SUFFIX; \
    PREFIX QString logExifToolFailed(const QString &reason) const SUFFIX; \
    PREFIX QString logExifToolFound(const QString &version) const SUFFIX; \
    PREFIX QString logFileDiffers(const QString &path) const SUFFIX; \
    PREFIX QString logFileMissing(const QString &path) const SUFFIX; \
    PREFIX QString logFileUnlisted(const QString &path) const SUFFIX; \
    PREFIX QString logFileUnreadable(const QString &path, const QString &reason) const SUFFIX; \
    PREFIX QString logFileVerified(const QString &path) const SUFFIX; \
    PREFIX QString logFilesFound(qint64 count) const SUFFIX; \
    PREFIX QString logFinished(const QString &summary) const SUFFIX; \
    PREFIX QString logGenerationAltered(const QString &name) const SUFFIX; \
    PREFIX QString logGenerationMissing(const QString &name) const SUFFIX; \
    PREFIX QString logGenerationNotInChain(const QString &name) const SUFFIX; \
    PREFIX QString logGenerationUnreadable(const QString &name) const SUFFIX; \
    PREFIX QString logImportHeader(const QString &time) const SUFFIX; \
    PREFIX QString logLoaded(const QString &file, const QString &format) const SUFFIX; \
    PREFIX QString logNameAdjusted(const QString &name, const QString &savedAs) const SUFFIX; \
    PREFIX QString logNoFileTimes(const QString &folder) const SUFFIX; \
    PREFIX QString logNoReceipt(const QString &folder) const SUFFIX; \
    PREFIX QString logNotEnoughSpace(const QString &needed, const QString &available) const SUFFIX; \
    PREFIX QString logPhotoTimesRead(qint64 count) const SUFFIX; \
    PREFIX QString logReceiptFailed(const QString &reason) const SUFFIX; \
    PREFIX QString logReceiptWritten(const QString &path) const SUFFIX; \
    PREFIX QString logRedone(const QString &action) const SUFFIX; \
    PREFIX QString logRemovedFile(const QString &file) const SUFFIX; \
    PREFIX QString logRemovedRows(qint64 count) const SUFFIX; \
    PREFIX QString logRenamed(const QString &name) const SUFFIX; \
    PREFIX QString logRenamedForeign(const QString &name, const QString &savedAs) const SUFFIX; \
    PREFIX QString logReplaced(const QString &name) const SUFFIX; \
    PREFIX QString logRowsMerged(const QString &file, const QString &rows) const SUFFIX; \
    PREFIX QString logRowsRecognized(qint64 count) const SUFFIX; \
    PREFIX QString logRowsRepeated(const QString &file, const QString &rows) const SUFFIX; \
    PREFIX QString logSearchingSubfolders(qint64 count) const SUFFIX; \
    PREFIX QString logSidecarFailed(const QString &reason) const SUFFIX; \
    PREFIX QString logSidecarKept(const QString &name) const SUFFIX; \
    PREFIX QString logSkippedSourceFolder(const QString &file) const SUFFIX; \
    PREFIX QString logTargetBusy(const QString &folder) const SUFFIX; \
    PREFIX QString logTargetLost(const QString &folder) const SUFFIX; \
    PREFIX QString logTargetNotWritable(const QString &folder) const SUFFIX; \
    PREFIX QString logTargetUnreachable(const QString &folder) const SUFFIX; \
    PREFIX QString logUndone(const QString &action) const SUFFIX; \
    PREFIX QString logUnexpectedError(const QString &error) const SUFFIX; \
    PREFIX QString logVerifyBusy(const QString &folder) const SUFFIX; \
    PREFIX QString logVerifyCancelled(const QString &summary) const SUFFIX; \
    PREFIX QString logVerifyFinished(const QString &summary) const SUFFIX; \
    PREFIX QString logVerifyFolderMissing(const QString &folder) const SUFFIX; \
    PREFIX QString logVerifyHeader(const QString &folder) const SUFFIX; \
    PREFIX QString logVerifyReadOnly(const QString &folder) const SUFFIX; \
    PREFIX QString markFoundCount(qint64 count) const SUFFIX; \
    PREFIX QString markMissingCount(qint64 count) const SUFFIX; \
    PREFIX QString markSeveralCount(qint64 count) const SUFFIX; \
    PREFIX QString markSeveralTooltip(qint64 count) const SUFFIX; \
    PREFIX QString openListTooltip(const QString &shortcut) const SUFFIX; \
    PREFIX QString outcomeChosenAmong(qint64 count) const SUFFIX; \
    PREFIX QString outcomeCopiedAs(const QString &name) const SUFFIX; \
    PREFIX QString outcomeMergedInto(qint64 row) const SUFFIX; \
    PREFIX QString planCameraClockOffset(const QString &camera, const QString &offset) const SUFFIX; \
    PREFIX QString planChosen(const QString &file, qint64 count, const QString &folder, const QString &reason) const SUFFIX; \
    PREFIX QString planClockOffset(const QString &offset) const SUFFIX; \
    PREFIX QString planFilesTaken(const QString &file, const QString &name) const SUFFIX; \
    PREFIX QString planMatchedByName(const QString &file, const QString &cameraFile, const QString &folder) const SUFFIX; \
    PREFIX QString planMissing(const QString &file) const SUFFIX; \
    PREFIX QString planNoMatchingFormat(const QString &file, const QString &mode, const QString &available) const SUFFIX; \
    PREFIX QString planOnlyOtherShot(const QString &file, const QString &time) const SUFFIX; \
    PREFIX QString planOnlyOtherShotOnDate(const QString &file, const QString &date, const QString &time) const SUFFIX; \
    PREFIX QString planPhotoClockOffset(const QString &camera, const QString &offset) const SUFFIX; \
    PREFIX QString removeRows(qint64 count) const SUFFIX; \
    PREFIX QString sizeGigabytes(const QString &value) const SUFFIX; \
    PREFIX QString sizeKilobytes(const QString &value) const SUFFIX; \
    PREFIX QString sizeMegabytes(const QString &value) const SUFFIX; \
    PREFIX QString stillNeeded(const QString &items) const SUFFIX; \
    PREFIX QString summaryAltered(qint64 count) const SUFFIX; \
    PREFIX QString summaryBackup(qint64 count) const SUFFIX; \
    PREFIX QString summaryCopied(qint64 count) const SUFFIX; \
    PREFIX QString summaryDestinationOnly(qint64 count) const SUFFIX; \
    PREFIX QString summaryDiffers(qint64 count) const SUFFIX; \
    PREFIX QString summaryFailed(qint64 count) const SUFFIX; \
    PREFIX QString summaryFiltered(qint64 count) const SUFFIX; \
    PREFIX QString summaryMissing(qint64 count) const SUFFIX; \
    PREFIX QString summaryNotCopied(qint64 count) const SUFFIX; \
    PREFIX QString summarySidecars(qint64 count) const SUFFIX; \
    PREFIX QString summaryUnlisted(qint64 count) const SUFFIX; \
    PREFIX QString summaryVerified(qint64 count) const SUFFIX; \
    PREFIX QString summaryWithoutMetadata(qint64 count) const SUFFIX; \
    PREFIX QString timeLeftMinutes(qint64 count) const SUFFIX; \
    PREFIX QString useCard(const QString &label) const SUFFIX; \
    PREFIX QString timeLeftSeconds(qint64 count) const SUFFIX;
// clang-format on
