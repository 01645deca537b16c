#pragma once

// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include <QString>
#include <QtGlobal>

#include <memory>

struct AppLocale;

// The message catalogue: one member per key, one implementation per language. Texts are read like
// fields; messages take their parameters in order. A string parameter goes in unchanged, an integer in
// plain decimal digits. A message with a "one" form uses it for the count 1 and for every count that the
// CLDR cardinal rules of `localeName` put in the category "one".
class AppLocalizations {
public:
    explicit AppLocalizations(QString localeName);
    virtual ~AppLocalizations();
    AppLocalizations(const AppLocalizations &) = delete;
    AppLocalizations &operator=(const AppLocalizations &) = delete;

    // The canonical name of the language: "de", "en", "es", "fr", "it" or "nl".
    const QString &localeName() const { return m_localeName; }

    // Texts.
    virtual QString brandSubtitle() const = 0;
    virtual QString cancel() const = 0;
    virtual QString checkAgain() const = 0;
    virtual QString choose() const = 0;
    virtual QString chooseCardPlaceholder() const = 0;
    virtual QString chooseTargetPlaceholder() const = 0;
    virtual QString clear() const = 0;
    virtual QString columnAuthor() const = 0;
    virtual QString columnCaptured() const = 0;
    virtual QString columnComment() const = 0;
    virtual QString columnFile() const = 0;
    virtual QString columnStars() const = 0;
    virtual QString copyModeAuto() const = 0;
    virtual QString copyModeAutoHint() const = 0;
    virtual QString copyModeBoth() const = 0;
    virtual QString copyModeBothHint() const = 0;
    virtual QString copyModeImageOnly() const = 0;
    virtual QString copyModeImageOnlyHint() const = 0;
    virtual QString copyModeRawOnly() const = 0;
    virtual QString copyModeRawOnlyHint() const = 0;
    virtual QString copyModeTitle() const = 0;
    virtual QString editComment() const = 0;
    virtual QString editCommentTooltip() const = 0;
    virtual QString emptyFormats() const = 0;
    virtual QString emptyHint() const = 0;
    virtual QString emptyTitle() const = 0;
    virtual QString errorDropNotAList() const = 0;
    virtual QString errorNoRowsRecognized() const = 0;
    virtual QString errorNotASelectionList() const = 0;
    virtual QString exifToolMissing() const = 0;
    virtual QString exifToolSearching() const = 0;
    virtual QString importButton() const = 0;
    virtual QString listFormatText() const = 0;
    virtual QString listTitle() const = 0;
    virtual QString listTypeLabel() const = 0;
    virtual QString logCancelledDuringSearch() const = 0;
    virtual QString logCardEmpty() const = 0;
    virtual QString logChooseCardFirst() const = 0;
    virtual QString logChooseTargetFirst() const = 0;
    virtual QString logExifToolMissing() const = 0;
    virtual QString logListCleared() const = 0;
    virtual QString logListKept() const = 0;
    virtual QString logNewerListFormat() const = 0;
    virtual QString logNoList() const = 0;
    virtual QString logNothingToCopy() const = 0;
    virtual QString logReady() const = 0;
    virtual QString logSearchingCard() const = 0;
    virtual QString logSearchingCardRecursive() const = 0;
    virtual QString logSourceInTarget() const = 0;
    virtual QString logTargetIsSource() const = 0;
    virtual QString logTitle() const = 0;
    virtual QString logWithoutMetadata() const = 0;
    virtual QString memoryCard() const = 0;
    virtual QString menuChooseCard() const = 0;
    virtual QString menuChooseTarget() const = 0;
    virtual QString menuClearList() const = 0;
    virtual QString menuCloseWindow() const = 0;
    virtual QString menuCopy() const = 0;
    virtual QString menuCut() const = 0;
    virtual QString menuEdit() const = 0;
    virtual QString menuFile() const = 0;
    virtual QString menuOpenList() const = 0;
    virtual QString menuPaste() const = 0;
    virtual QString menuRedo() const = 0;
    virtual QString menuRemoveSelection() const = 0;
    virtual QString menuSelectAll() const = 0;
    virtual QString menuStartImport() const = 0;
    virtual QString menuUndo() const = 0;
    virtual QString menuWindow() const = 0;
    virtual QString open() const = 0;
    virtual QString planReasonCaptureTime() const = 0;
    virtual QString planReasonNewest() const = 0;
    virtual QString planTimesUnreliable() const = 0;
    virtual QString ratingNone() const = 0;
    virtual QString ratingTitle() const = 0;
    virtual QString removeRowTooltip() const = 0;
    virtual QString replaceListConfirm() const = 0;
    virtual QString replaceListMessage() const = 0;
    virtual QString replaceListTitle() const = 0;
    virtual QString searchSubfolders() const = 0;
    virtual QString searchSubfoldersTooltip() const = 0;
    virtual QString targetFolder() const = 0;
    virtual QString writeSidecars() const = 0;
    virtual QString writeSidecarsHint() const = 0;
    virtual QString writeSidecarsNeedsExifTool() const = 0;

    // Messages.
    virtual QString copyingProgress(const QString &percent) const = 0;
    virtual QString entryCount(qint64 count) const = 0;
    virtual QString errorListUnreadable(const QString &error) const = 0;
    virtual QString exifToolExitCode(qint64 code) const = 0;
    virtual QString exifToolReady(const QString &version) const = 0;
    virtual QString exifToolTimedOut(qint64 seconds) const = 0;
    virtual QString logCancelledFinished(const QString &summary) const = 0;
    virtual QString logCardNotFound(const QString &folder) const = 0;
    virtual QString logCommentChanged(const QString &file) const = 0;
    virtual QString logCommentChangedWithSiblings(const QString &file, qint64 count) const = 0;
    virtual QString logCopyPlan(qint64 count, const QString &size, const QString &folder) const = 0;
    virtual QString logExifToolError(const QString &reason) const = 0;
    virtual QString logExifToolFailed(const QString &reason) const = 0;
    virtual QString logExifToolFound(const QString &version) const = 0;
    virtual QString logFilesFound(qint64 count) const = 0;
    virtual QString logFinished(const QString &summary) const = 0;
    virtual QString logImportHeader(const QString &time) const = 0;
    virtual QString logLoaded(const QString &file, const QString &format) const = 0;
    virtual QString logNotEnoughSpace(const QString &needed, const QString &available) const = 0;
    virtual QString logRemovedFile(const QString &file) const = 0;
    virtual QString logRemovedRows(qint64 count) const = 0;
    virtual QString logRenamed(const QString &name) const = 0;
    virtual QString logRenamedForeign(const QString &name, const QString &savedAs) const = 0;
    virtual QString logReplaced(const QString &name) const = 0;
    virtual QString logRowsRecognized(qint64 count) const = 0;
    virtual QString logSearchingSubfolders(qint64 count) const = 0;
    virtual QString logSidecarFailed(const QString &reason) const = 0;
    virtual QString logSidecarKept(const QString &name) const = 0;
    virtual QString logSkippedSourceFolder(const QString &file) const = 0;
    virtual QString logTargetNotWritable(const QString &folder) const = 0;
    virtual QString logTargetUnreachable(const QString &folder) const = 0;
    virtual QString logUnexpectedError(const QString &error) const = 0;
    virtual QString openListTooltip(const QString &shortcut) const = 0;
    virtual QString planChosen(const QString &file, qint64 count, const QString &folder,
                               const QString &reason) const = 0;
    virtual QString planClockOffset(const QString &offset) const = 0;
    virtual QString planMissing(const QString &file) const = 0;
    virtual QString planNoMatchingFormat(const QString &file, const QString &mode,
                                         const QString &available) const = 0;
    virtual QString planOnlyOtherShot(const QString &file, const QString &time) const = 0;
    virtual QString removeRows(qint64 count) const = 0;
    virtual QString sizeGigabytes(const QString &value) const = 0;
    virtual QString sizeKilobytes(const QString &value) const = 0;
    virtual QString sizeMegabytes(const QString &value) const = 0;
    virtual QString stillNeeded(const QString &items) const = 0;
    virtual QString summaryCopied(qint64 count) const = 0;
    virtual QString summaryFailed(qint64 count) const = 0;
    virtual QString summaryFiltered(qint64 count) const = 0;
    virtual QString summaryMissing(qint64 count) const = 0;
    virtual QString summaryNotCopied(qint64 count) const = 0;
    virtual QString summarySidecars(qint64 count) const = 0;

protected:
    // True when `count` takes the "one" form in this catalogue's language.
    bool usesOneForm(qint64 count) const;

private:
    QString m_localeName;
};

// The catalogue of a locale whose language (in its current form) is one of the six; its `localeName`
// is the bare language code. Any other language is a programming error: throws std::invalid_argument.
std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const AppLocale &locale);
