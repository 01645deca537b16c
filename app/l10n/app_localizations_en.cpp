// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include "l10n/app_localizations_languages.h"

// Supplies the English wording for the application's labels, dialogs, log lines, plan notes and
// import summaries. The constructor moves the locale name on to the base class, and the methods
// add no state of their own: each is const and returns a newly built QString by value. Fixed texts
// ignore context, templates join their arguments to fixed pieces in the order English needs, and
// texts with a count may ask usesOneForm which of two wordings to return. Many texts are
// lower-case fragments without a full stop, because they can be set into another template as its
// reason or summary.
AppLocalizationsEn::AppLocalizationsEn(QString localeName)
    : AppLocalizations(std::move(localeName)) {}

// The verb changes with the number, not just a noun, so the two forms are separate texts: "1 needs
// attention" against "3 need attention". The first form has the digit 1 fixed in its literal and
// never prints count, so it relies on usesOneForm accepting no other number for English. The same
// holds for the other counted texts here that spell out a 1.
QString AppLocalizationsEn::attentionFilter(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 needs attention");
    // QString::number writes plain digits without group separators, whatever the locale, so 12345
    // comes out as "12345 need attention".
    return QString::number(count) + QStringLiteral(" need attention");
}

QString AppLocalizationsEn::attentionFilterTooltip() const {
    return QStringLiteral("Show only the rows that need attention");
}

// QStringLiteral lays out the UTF-16 data at compile time, so returning a fixed text costs no
// conversion from char at run time. The macro accepts only a string literal, which is why
// arguments are joined on with + instead of being placed inside it.
QString AppLocalizationsEn::backupFolder() const {
    return QStringLiteral("Backup folder");
}

QString AppLocalizationsEn::badgeRaw() const {
    return QStringLiteral("RAW");
}

// The middle dot is not ASCII, and neither are the dashes, ellipses, arrows and curly quotes
// further down. The source therefore has to be saved and compiled in the same encoding, or these
// characters reach the screen garbled.
QString AppLocalizationsEn::brandSubtitle() const {
    return QStringLiteral("Desktop · Import your selection");
}

QString AppLocalizationsEn::cancel() const {
    return QStringLiteral("Cancel");
}

QString AppLocalizationsEn::cardFileChanged() const {
    return QStringLiteral("the card file changed while it was copied");
}

// Describes two reads of the card that disagree with each other, which points at the card or its
// reader. copyReadBackDiffers covers the other end, where the written copy reads back differently
// and the drive is the suspect. Keep the two apart, since they send the user to different
// hardware.
QString AppLocalizationsEn::cardReadsDiffer() const {
    return QStringLiteral("the card returned different data on two reads – the card or its reader may be faulty");
}

QString AppLocalizationsEn::cardRemoved() const {
    return QStringLiteral("The card was removed");
}

QString AppLocalizationsEn::checkAgain() const {
    return QStringLiteral("Check again");
}

// One of the check texts that can complete logCopyNotKept, giving "ExifTool's copy is not kept:
// its image data differs from the card file's". The words "its", "it" and "the file" in these
// fragments refer to the copy named before the colon, so they make little sense shown alone.
QString AppLocalizationsEn::checkImageDataDiffers() const {
    return QStringLiteral("its image data differs from the card file's");
}

QString AppLocalizationsEn::checkIncomplete() const {
    return QStringLiteral("the file is incomplete");
}

QString AppLocalizationsEn::checkMetadataDiffers() const {
    return QStringLiteral("the stars and note read back from it are not those written");
}

// The name stands in the middle of the sentence and is inserted as it is, without quotes. For
// "IMG_1.xmp" the result is "a different IMG_1.xmp is already in the backup folder".
QString AppLocalizationsEn::backupSidecarTaken(const QString &name) const {
    return QStringLiteral("a different ") + name + QStringLiteral(" is already in the backup folder");
}

// The template supplies both brackets, so reason should be a bare fragment. The closing one is a
// char16_t literal that joins as a single QChar, which needs no separate one-character string.
QString AppLocalizationsEn::checkMetadataUnreadable(const QString &reason) const {
    return QStringLiteral("the stars and note can't be read back from it (") + reason + u')';
}

QString AppLocalizationsEn::choose() const {
    return QStringLiteral("Choose");
}

QString AppLocalizationsEn::chooseBackupPlaceholder() const {
    return QStringLiteral("Optional: a second copy of each photo…");
}

QString AppLocalizationsEn::chooseCardPlaceholder() const {
    return QStringLiteral("Choose card or folder…");
}

QString AppLocalizationsEn::chooseTargetPlaceholder() const {
    return QStringLiteral("Choose destination folder…");
}

QString AppLocalizationsEn::clear() const {
    return QStringLiteral("Clear");
}

QString AppLocalizationsEn::clearBackupFolder() const {
    return QStringLiteral("No backup folder");
}

// The two adjacent literals are merged by the compiler before QStringLiteral sees them, so the
// space after "removes" is what separates the words across the break. The message also promises
// that Undo restores the corrections, so it has to change if clearing ever stops being undoable.
QString AppLocalizationsEn::clearListMessage() const {
    return QStringLiteral("You've corrected notes in the current selection list. Clearing the list removes "
                          "these corrections too (Undo brings them back).");
}

QString AppLocalizationsEn::clearListTitle() const {
    return QStringLiteral("Clear list?");
}

QString AppLocalizationsEn::columnAuthor() const {
    return QStringLiteral("Author");
}

QString AppLocalizationsEn::columnCaptured() const {
    return QStringLiteral("Captured");
}

QString AppLocalizationsEn::columnComment() const {
    return QStringLiteral("Note");
}

QString AppLocalizationsEn::columnFile() const {
    return QStringLiteral("File");
}

QString AppLocalizationsEn::columnStars() const {
    return QStringLiteral("Stars");
}

QString AppLocalizationsEn::copyingFiles(qint64 done, qint64 total) const {
    // The noun follows total, not done, because it belongs to the whole amount. With done 1 and
    // total 5 the text is "1 of 5 files", and with done 0 and total 1 it is "0 of 1 file". Testing
    // done instead would give "1 of 5 file".
    if (usesOneForm(total))
        return QString::number(done) + QStringLiteral(" of ") + QString::number(total) +
               QStringLiteral(" file");
    return QString::number(done) + QStringLiteral(" of ") + QString::number(total) + QStringLiteral(" files");
}

// No percent sign is added here, so it has to be part of the argument: "42 %" gives "Copying… 42
// %", while a bare "42" would leave the number without a unit.
QString AppLocalizationsEn::copyingProgress(const QString &percent) const {
    return QStringLiteral("Copying… ") + percent;
}

QString AppLocalizationsEn::copyModeAuto() const {
    return QStringLiteral("Auto (RAW first)");
}

// Spells out the fallback behind the automatic mode: one format per photo, with JPG used just when
// there is no RAW. copyModeBothHint describes taking the two together, so the hints have to stay
// in step with how files are selected.
QString AppLocalizationsEn::copyModeAutoHint() const {
    return QStringLiteral("RAW if available – otherwise JPG");
}

QString AppLocalizationsEn::copyModeBoth() const {
    return QStringLiteral("RAW + JPG");
}

QString AppLocalizationsEn::copyModeBothHint() const {
    return QStringLiteral("RAW and JPG of the same photo");
}

QString AppLocalizationsEn::copyModeImageOnly() const {
    return QStringLiteral("JPG only");
}

QString AppLocalizationsEn::copyModeImageOnlyHint() const {
    return QStringLiteral("Only JPG or HEIF");
}

QString AppLocalizationsEn::copyModeRawOnly() const {
    return QStringLiteral("RAW only");
}

QString AppLocalizationsEn::copyModeRawOnlyHint() const {
    return QStringLiteral("Only the RAW file of each photo");
}

QString AppLocalizationsEn::copyModeTitle() const {
    return QStringLiteral("Copy mode");
}

// Adds the unit to a number that is already formatted. Rounding, the decimal sign and the scaling
// to megabytes are up to the caller, so "12.5" becomes "12.5 MB/s" and nothing here converts a raw
// byte count.
QString AppLocalizationsEn::copySpeed(const QString &value) const {
    return value + QStringLiteral(" MB/s");
}

QString AppLocalizationsEn::copyReadBackDiffers() const {
    return QStringLiteral("The copy read back from the disk differs from what was written – the drive or its connection may be faulty");
}

QString AppLocalizationsEn::editComment() const {
    return QStringLiteral("Edit Note");
}

QString AppLocalizationsEn::editCommentTooltip() const {
    return QStringLiteral("Double-click a note to correct it");
}

QString AppLocalizationsEn::ejectWhenDone() const {
    return QStringLiteral("Eject the card when done");
}

QString AppLocalizationsEn::emptyFormats() const {
    return QStringLiteral("TXT, CSV or JSON from Corvella");
}

QString AppLocalizationsEn::emptyHint() const {
    return QStringLiteral("Drag a list here or click to open one.");
}

QString AppLocalizationsEn::emptyTitle() const {
    return QStringLiteral("No selection list loaded yet");
}

QString AppLocalizationsEn::entryCount(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 entry");
    return QString::number(count) + QStringLiteral(" entries");
}

QString AppLocalizationsEn::errorDropNotAList() const {
    return QStringLiteral("Only selection lists (TXT, CSV, JSON) can be dropped here.");
}

// size is a finished text with its unit, such as one built by sizeMegabytes: "80 MB" gives "The
// file is too large for a selection list (80 MB)." The bracket and the full stop come from the
// template.
QString AppLocalizationsEn::errorListTooLarge(const QString &size) const {
    return QStringLiteral("The file is too large for a selection list (") + size + QStringLiteral(").");
}

// error lands inside brackets that are followed by a full stop. An error text that brings its own
// stop would end as ".)." on screen.
QString AppLocalizationsEn::errorListUnreadable(const QString &error) const {
    return QStringLiteral("The list can't be read (") + error + QStringLiteral(").");
}

QString AppLocalizationsEn::errorNoRowsRecognized() const {
    return QStringLiteral("No rows recognized – this isn't a Corvella selection list.");
}

QString AppLocalizationsEn::errorNotAFile() const {
    return QStringLiteral("This is a folder, device or pipe, not a file – it can't be read as a list.");
}

// Speaks of a JSON file that parsed as something else, while errorNoRowsRecognized names no format
// and reports that no row could be made out. Using this one for a text or CSV list would tell the
// user the wrong file type.
QString AppLocalizationsEn::errorNotASelectionList() const {
    return QStringLiteral("This JSON file is not a Corvella selection list.");
}

QString AppLocalizationsEn::exifToolExitCode(qint64 code) const {
    return QStringLiteral("Error code ") + QString::number(code);
}

QString AppLocalizationsEn::exifToolMissing() const {
    return QStringLiteral("ExifTool is missing – stars and notes won't be written.");
}

QString AppLocalizationsEn::exifToolReady(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" ready");
}

// character is a QString and not a QChar, so a symbol that takes two UTF-16 units, such as an
// emoji, can be passed whole. The curly quotes need no escaping inside the literal, which straight
// double quotes would.
QString AppLocalizationsEn::exifToolRefusedCharacter(const QString &character) const {
    return QStringLiteral("can't take “") + character + QStringLiteral("” in a file name");
}

// A line break has a wording of its own because it can't be shown between quotes: passed to
// exifToolRefusedCharacter it would split the message over two lines.
QString AppLocalizationsEn::exifToolRefusedLineBreak() const {
    return QStringLiteral("can't take a line break in a file name");
}

QString AppLocalizationsEn::exifToolSearching() const {
    return QStringLiteral("Looking for ExifTool…");
}

QString AppLocalizationsEn::exifToolStoppedBySignal(qint64 signal) const {
    return QStringLiteral("stopped by signal ") + QString::number(signal);
}

// The argument has to be in whole seconds, as the number is printed unchanged: 30 gives "no
// response after 30 s", and a value in milliseconds would read as "30000 s". The abbreviated unit
// is the same for one and for many, so no call to usesOneForm is needed.
QString AppLocalizationsEn::exifToolTimedOut(qint64 seconds) const {
    return QStringLiteral("no response after ") + QString::number(seconds) + QStringLiteral(" s");
}

// Tells the user that the copy was kept byte for byte as on the card, so it suits just those files
// into which no stars or note were written. It points to the sidecar option as the way to carry
// them.
QString AppLocalizationsEn::formatNotWritable() const {
    return QStringLiteral("ExifTool cannot write this file format, so the copy is the card file unchanged; XMP sidecars carry the stars and note for such files");
}

QString AppLocalizationsEn::importButton() const {
    return QStringLiteral("Import");
}

QString AppLocalizationsEn::keepCopying() const {
    return QStringLiteral("Keep Copying");
}

QString AppLocalizationsEn::listFormatText() const {
    return QStringLiteral("Text list");
}

QString AppLocalizationsEn::listTitle() const {
    return QStringLiteral("Selection list");
}

QString AppLocalizationsEn::listTypeLabel() const {
    return QStringLiteral("Selection lists");
}

// This text covers a backup folder on the card, and logSourceInBackup covers the reverse, a card
// inside the backup folder. Both end in "nothing copied", so they are true only while the import
// has not yet written a file.
QString AppLocalizationsEn::logBackupIsSource() const {
    return QStringLiteral("The backup folder is the memory card itself or on it. Please choose a backup folder outside the card – nothing copied.");
}

// Names the three forbidden relations between the two folders: equal, backup inside destination,
// and backup around destination. If the check behind it gains or drops a case, this list has to
// follow.
QString AppLocalizationsEn::logBackupOverlapsTarget() const {
    return QStringLiteral("The backup folder must be a folder of its own: not the destination folder, not inside it and not around it. Please choose another backup folder – nothing copied.");
}

// Worded as a warning: unlike the neighbouring backup texts it does not say that nothing was
// copied. Adding such an ending would tell the user that an import had stopped when this line
// gives no sign of it.
QString AppLocalizationsEn::logBackupSameDrive() const {
    return QStringLiteral("The backup folder is on the same drive as the destination folder: the second copy does not protect against the loss of that drive.");
}

QString AppLocalizationsEn::logCancelledDuringSearch() const {
    return QStringLiteral("Canceled – nothing copied yet.");
}

QString AppLocalizationsEn::logBackupBusy(const QString &folder) const {
    return QStringLiteral("Another import is writing to the backup folder: ") + folder + QStringLiteral(" – wait until it has finished or choose another folder. Nothing copied.");
}

// The file name leads the line and the reason ends it. The middle part makes clear that the copy
// in the destination exists and just the second one is lacking, so it must not be used where the
// first copy failed as well.
QString AppLocalizationsEn::logBackupFailed(const QString &file, const QString &reason) const {
    return file + QStringLiteral(": copied to the destination only – ") + reason;
}

// Losing the backup folder is described as ending just the second copies, while the main copies go
// on. logTargetLost, in contrast, says that copying stopped. The two endings state different
// behaviour and can't be swapped.
QString AppLocalizationsEn::logBackupLost(const QString &folder) const {
    return QStringLiteral("The backup folder is gone or was replaced: ") + folder + QStringLiteral(" – no more backup copies; the copies into the destination folder go on.");
}

// Both amounts are strings, so the compiler won't notice if they are swapped. Here needed comes
// first in the parameters and in the sentence: "12 GB" and "8 GB" give "12 GB needed (including a
// reserve), 8 GB available". The needed figure has to include the reserve already, because nothing
// is added here.
QString AppLocalizationsEn::logBackupNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Not enough space in the backup folder: ") + needed + QStringLiteral(" needed (including a reserve), ") + available + QStringLiteral(" available – nothing copied.");
}

QString AppLocalizationsEn::logBackupNotWritable(const QString &folder) const {
    return QStringLiteral("Can't write to the backup folder: ") + folder + QStringLiteral(" – please check the permissions or choose another folder.");
}

// "of each" has no noun of its own and leans on a line before it, such as the one from
// logCopyPlan. The text also fixes where the second copy is taken from: the destination's copy and
// not the card.
QString AppLocalizationsEn::logBackupPlan(const QString &folder) const {
    return QStringLiteral("A second copy of each into the backup folder ") + folder + QStringLiteral(", made from the destination's copy and read back");
}

QString AppLocalizationsEn::logBackupReplaced(const QString &name) const {
    return QStringLiteral("Replaced earlier copy in the backup folder: ") + name;
}

// name is the name that was already taken and savedAs the one finally used. Both are strings, so
// swapping them would compile and tell the user to look for the wrong file.
QString AppLocalizationsEn::logBackupSavedAs(const QString &name, const QString &savedAs) const {
    return QStringLiteral("A different file named ") + name + QStringLiteral(" is already in the backup folder – backup copy saved as ") + savedAs;
}

QString AppLocalizationsEn::logBackupUnreachable(const QString &folder) const {
    return QStringLiteral("Backup folder not available: ") + folder + QStringLiteral(" – is the drive connected?");
}

QString AppLocalizationsEn::logBackupVerified(qint64 count) const {
    // The conditional operator binds more loosely than +, so the whole joined text after the colon
    // is the second choice and needs no brackets. The comparison it reports is with the
    // destination's copy, whereas logCopiesVerified compares with what was written.
    return usesOneForm(count) ? QStringLiteral("1 backup copy verified: read back from its disk, it matches the destination's copy")
                              : QString::number(count) + QStringLiteral(" backup copies verified: read back from their disk, they match the destination's copies");
}

// summary is inserted between a colon and a full stop, so it should have no stop of its own: "3
// files copied" gives "Canceled: 3 files copied." For a run that ended before any copy there is
// logCancelledDuringSearch, which needs no summary.
QString AppLocalizationsEn::logCancelledFinished(const QString &summary) const {
    return QStringLiteral("Canceled: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsEn::logCardEmpty() const {
    return QStringLiteral("No files were found on the card.");
}

QString AppLocalizationsEn::logCardEjected(const QString &label) const {
    return label + QStringLiteral(" can be removed");
}

QString AppLocalizationsEn::logCardInserted(const QString &label, const QString &folder) const {
    return QStringLiteral("Memory card inserted: ") + label + QStringLiteral(" at ") + folder;
}

QString AppLocalizationsEn::logCardNotFound(const QString &folder) const {
    return QStringLiteral("Memory card not found: ") + folder;
}

// Used for a copy that does not match the card file, while logCopyReadBackRetry is for one that
// does not match what was written. Both announce one further attempt, so the words "once more"
// have to agree with how often the copy is repeated.
QString AppLocalizationsEn::logCardReadRetry() const {
    return QStringLiteral("the copy does not match the card file – copying it once more from the card");
}

QString AppLocalizationsEn::logChainMissing() const {
    return QStringLiteral("The receipt has no chain file: its generations can't be checked for changes.");
}

QString AppLocalizationsEn::logCardRemoved(const QString &label) const {
    return QStringLiteral("The memory card ") + label + QStringLiteral(" was removed");
}

// The reason sits in the middle of the sentence, and the text after the bracket repeats the
// consequence given by logChainMissing. Missing and unreadable chain files thus read alike to the
// user: in both cases changes to the generations can't be detected.
QString AppLocalizationsEn::logChainUnreadable(const QString &reason) const {
    return QStringLiteral("The receipt's chain file can't be read (") + reason + QStringLiteral("): its generations can't be checked for changes.");
}

QString AppLocalizationsEn::logChooseCardFirst() const {
    return QStringLiteral("Please choose the memory card first.");
}

QString AppLocalizationsEn::logChooseTargetFirst() const {
    return QStringLiteral("Please choose the destination folder first.");
}

QString AppLocalizationsEn::logCopyReadBackRetry() const {
    return QStringLiteral("the copy read back from the disk differs from what was written – copying it once more from the card");
}

QString AppLocalizationsEn::logDryRunSpaceUnknown() const {
    return QStringLiteral("The free space could not be determined; the import would not check it.");
}

QString AppLocalizationsEn::logCommentChanged(const QString &file) const {
    return QStringLiteral("Note changed: ") + file;
}

// count is the number of other files that share the name, not counting file itself. A change that
// reached three files in all is passed as 2 and reads "(and 2 files with the same name)". When no
// other file was affected, logCommentChanged gives the line without the bracket.
QString AppLocalizationsEn::logCommentChangedWithSiblings(const QString &file, qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Note changed: ") + file + QStringLiteral(" (and 1 file with the same name)");
    return QStringLiteral("Note changed: ") + file + QStringLiteral(" (and ") + QString::number(count) +
           QStringLiteral(" files with the same name)");
}

QString AppLocalizationsEn::logCopiesVerified(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 copy verified: read back from the disk, it matches what was written");
    return QString::number(count) + QStringLiteral(" copies verified: read back from the disk, they match what was written");
}

QString AppLocalizationsEn::logCopyNotKept(const QString &reason) const {
    return QStringLiteral("ExifTool's copy is not kept: ") + reason;
}

// size is ready-made text and is the same in both forms; only the noun varies. Two files of "48
// MB" give "2 files (48 MB) to /photos" when folder is "/photos".
QString AppLocalizationsEn::logCopyPlan(qint64 count, const QString &size, const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("1 file (") + size + QStringLiteral(") to ") + folder;
    return QString::number(count) + QStringLiteral(" files (") + size + QStringLiteral(") to ") + folder;
}

QString AppLocalizationsEn::logDryRunCopy(const QString &card, const QString &copy) const {
    return card + QStringLiteral(" → ") + copy;
}

QString AppLocalizationsEn::logDryRunCreatesTarget(const QString &folder) const {
    return QStringLiteral("The destination folder does not exist yet; the import would create it: ") + folder;
}

// The wording is conditional throughout, "would be copied", and closes by stating that nothing was
// written. It therefore fits a dry run only, and logFinished is its counterpart for a real one.
QString AppLocalizationsEn::logDryRunFinished(qint64 count, const QString &size,
                                              const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("Dry run: 1 file (") + size + QStringLiteral(") would be copied to ") + folder +
               QStringLiteral(" – nothing was written.");
    return QStringLiteral("Dry run: ") + QString::number(count) + QStringLiteral(" files (") + size +
           QStringLiteral(") would be copied to ") + folder + QStringLiteral(" – nothing was written.");
}

QString AppLocalizationsEn::logDryRunHeader(const QString &time) const {
    return QStringLiteral("--- Dry run ") + time + QStringLiteral(" ---");
}

// A dry run does not say which of two outcomes applies, so the sentence names both. In a real
// import they are reported separately: logReplaced for an earlier copy of the photo,
// logRenamedForeign for a different file that keeps its name while the new copy gets another.
QString AppLocalizationsEn::logDryRunNameTaken(const QString &name) const {
    return name +
           QStringLiteral(" is already in the destination folder: an earlier copy of this photo would be "
                          "replaced, any other file kept and the copy numbered");
}

QString AppLocalizationsEn::logDryRunSpace(const QString &needed, const QString &available) const {
    // The sentence puts available before needed, the reverse of the parameter order. With needed
    // "12 GB" and available "80 GB" it reads "Free space: 80 GB, 12 GB needed (including a
    // reserve)". Reordering the pieces to match the signature would turn plenty of space into a
    // shortage.
    return QStringLiteral("Free space: ") + available + QStringLiteral(", ") + needed +
           QStringLiteral(" needed (including a reserve)");
}

QString AppLocalizationsEn::logEjectFailed(const QString &label, const QString &reason) const {
    return label + QStringLiteral(" could not be ejected: ") + reason;
}

QString AppLocalizationsEn::logExifToolError(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason;
}

// Adds the consequence to the reason: the photo itself arrived, without stars and note. Where no
// file was copied, logExifToolError is the fitting text, as it makes no statement about a copy.
QString AppLocalizationsEn::logExifToolFailed(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason + QStringLiteral(" – file copied without metadata");
}

QString AppLocalizationsEn::logExifToolFound(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" found");
}

QString AppLocalizationsEn::logExifToolMissing() const {
    return QStringLiteral("ExifTool not found – files will be copied without stars and notes.");
}

// Begins with the path, as the other per-file results of a verification do, so that the lines read
// as a list with the finding after the colon. "differs" means that the file was read and its
// content disagrees, which is a different finding from logFileUnreadable.
QString AppLocalizationsEn::logFileDiffers(const QString &path) const {
    return path + QStringLiteral(": differs from the receipt");
}

QString AppLocalizationsEn::logFileMissing(const QString &path) const {
    return path + QStringLiteral(": missing");
}

QString AppLocalizationsEn::logFileUnlisted(const QString &path) const {
    return path + QStringLiteral(": not in the receipt");
}

QString AppLocalizationsEn::logFileUnreadable(const QString &path, const QString &reason) const {
    return path + QStringLiteral(": can't be read (") + reason + u')';
}

QString AppLocalizationsEn::logFileVerified(const QString &path) const {
    return path + QStringLiteral(": verified");
}

QString AppLocalizationsEn::logFilesFound(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 file found.");
    return QString::number(count) + QStringLiteral(" files found.");
}

QString AppLocalizationsEn::logFinished(const QString &summary) const {
    return QStringLiteral("Done: ") + summary + QStringLiteral(".");
}

// The four generation texts separate findings that call for different reactions: changed after
// writing, named in the chain but absent, present but not in the chain, and not readable. name is
// placed after the word "Generation", so it should identify the single one concerned.
QString AppLocalizationsEn::logGenerationAltered(const QString &name) const {
    return QStringLiteral("Generation ") + name + QStringLiteral(" of the receipt was changed after it was written.");
}

QString AppLocalizationsEn::logGenerationMissing(const QString &name) const {
    return QStringLiteral("Generation ") + name + QStringLiteral(" named in the receipt's chain is missing.");
}

QString AppLocalizationsEn::logGenerationNotInChain(const QString &name) const {
    return QStringLiteral("Generation ") + name + QStringLiteral(" is not in the receipt's chain.");
}

QString AppLocalizationsEn::logGenerationUnreadable(const QString &name) const {
    return QStringLiteral("Generation ") + name + QStringLiteral(" of the receipt can't be read.");
}

QString AppLocalizationsEn::logImportHeader(const QString &time) const {
    return QStringLiteral("--- Import ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsEn::logListCleared() const {
    return QStringLiteral("Selection list cleared.");
}

QString AppLocalizationsEn::logListKept() const {
    return QStringLiteral("New list not loaded – your corrected notes are kept.");
}

// format is text for the reader, not a file ending; listFormatText supplies such a name, giving
// "Loaded: picks.txt (Text list)".
QString AppLocalizationsEn::logLoaded(const QString &file, const QString &format) const {
    return QStringLiteral("Loaded: ") + file + QStringLiteral(" (") + format + QStringLiteral(")");
}

QString AppLocalizationsEn::logNewerListFormat() const {
    return QStringLiteral(
        "This list comes from a newer version of Corvella. If anything is missing, update Corvella Desktop.");
}

QString AppLocalizationsEn::logNoList() const {
    return QStringLiteral("No selection list loaded.");
}

// The reason for the new name is the destination's file system, not a clash with another file,
// which is what logRenamedForeign reports. name is the original and savedAs the adjusted name.
QString AppLocalizationsEn::logNameAdjusted(const QString &name, const QString &savedAs) const {
    return QStringLiteral("The destination's file system does not allow some characters of ") + name +
           QStringLiteral(" – saved as ") + savedAs;
}

QString AppLocalizationsEn::logNoFileTimes(const QString &folder) const {
    return QStringLiteral("The file system of ") + folder +
           QStringLiteral(" keeps no file times: earlier copies are recognised by their capture time and size");
}

// The folder name ascmhl is written out here and again in writeReceiptHint. It is a real name on
// disk and not a word to translate, so it has to stay identical to the folder in which receipts
// are kept.
QString AppLocalizationsEn::logNoReceipt(const QString &folder) const {
    return QStringLiteral("No receipt in ") + folder + QStringLiteral(": it has no ascmhl folder with hash lists.");
}

QString AppLocalizationsEn::logNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Not enough space in the destination folder: ") + needed +
           QStringLiteral(" needed (including a reserve), ") + available +
           QStringLiteral(" available – nothing copied.");
}

// Counts the photos that were opened for their capture time, not the files that were found. The
// noun follows the count: "in 1 photo" against "in 5 photos".
QString AppLocalizationsEn::logPhotoTimesRead(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Read the capture time in 1 photo to tell files of the same name apart.");
    return QStringLiteral("Read the capture time in ") + QString::number(count) +
           QStringLiteral(" photos to tell files of the same name apart.");
}

QString AppLocalizationsEn::logNothingToCopy() const {
    return QStringLiteral("No matching files – nothing copied.");
}

QString AppLocalizationsEn::logReady() const {
    return QStringLiteral("Ready. Open a selection list or drag it into the window.");
}

QString AppLocalizationsEn::logReceiptFailed(const QString &reason) const {
    return QStringLiteral("No receipt written: ") + reason;
}

QString AppLocalizationsEn::logReceiptWritten(const QString &path) const {
    return QStringLiteral("Receipt written: ") + path;
}

QString AppLocalizationsEn::logRedone(const QString &action) const {
    return QStringLiteral("Redone: ") + action;
}

QString AppLocalizationsEn::logRemovedFile(const QString &file) const {
    return QStringLiteral("Removed: ") + file;
}

QString AppLocalizationsEn::logRemovedRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Removed: 1 row");
    return QStringLiteral("Removed: ") + QString::number(count) + QStringLiteral(" rows");
}

// The single argument is the new name, the one the file was saved under. In logRenamedForeign the
// parameter called name is the old, occupied one, so a call can't be moved from one to the other
// without changing what is passed.
QString AppLocalizationsEn::logRenamed(const QString &name) const {
    return QStringLiteral("Name already taken – saved as ") + name;
}

QString AppLocalizationsEn::logRenamedForeign(const QString &name, const QString &savedAs) const {
    return QStringLiteral("A different file named ") + name +
           QStringLiteral(" is already in the destination folder – saved as ") + savedAs;
}

QString AppLocalizationsEn::logReplaced(const QString &name) const {
    return QStringLiteral("Replaced earlier copy: ") + name;
}

QString AppLocalizationsEn::logRowsMerged(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": rows ") + rows +
           QStringLiteral(" name the same photo with different stars or notes – its one copy carries the highest stars and every note");
}

QString AppLocalizationsEn::logRowsRecognized(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 row recognized.");
    return QString::number(count) + QStringLiteral(" rows recognized.");
}

QString AppLocalizationsEn::logSearchingCard() const {
    return QStringLiteral("Searching the card…");
}

QString AppLocalizationsEn::logSearchingCardRecursive() const {
    return QStringLiteral("Searching the card and its subfolders…");
}

// Companion of logRowsMerged for rows that agree in stars and note: nothing had to be combined,
// and one copy stands for them all. Choosing between the two texts tells the user whether to look
// at the merged result.
QString AppLocalizationsEn::logRowsRepeated(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": rows ") + rows +
           QStringLiteral(" name the same photo with the same stars and note – one copy serves them all");
}

// Three words depend on the number: "there's" or "there are", "subfolder" or "subfolders", and
// "it" or "them". That is why two whole sentences are kept instead of one with a changing ending.
QString AppLocalizationsEn::logSearchingSubfolders(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Nothing found at the top level, but there's 1 subfolder – searching it too.");
    return QStringLiteral("Nothing found at the top level, but there are ") + QString::number(count) +
           QStringLiteral(" subfolders – searching them too.");
}

QString AppLocalizationsEn::logSidecarFailed(const QString &reason) const {
    return QStringLiteral("XMP sidecar file not written: ") + reason;
}

QString AppLocalizationsEn::logSidecarKept(const QString &name) const {
    return QStringLiteral("A different ") + name +
           QStringLiteral(
               " is already in the destination folder – left unchanged, no XMP sidecar file written");
}

QString AppLocalizationsEn::logSkippedSourceFolder(const QString &file) const {
    return file +
           QStringLiteral(": already in the destination folder – skipped, the original is left untouched.");
}

QString AppLocalizationsEn::logSourceInBackup() const {
    return QStringLiteral("The memory card is inside the backup folder. Please choose a different backup folder – nothing copied.");
}

QString AppLocalizationsEn::logSourceInTarget() const {
    return QStringLiteral("The memory card is inside the destination folder. Please choose a different "
                          "destination folder – nothing copied.");
}

QString AppLocalizationsEn::logTargetIsSource() const {
    return QStringLiteral("The destination folder is the memory card itself or on it. Please choose a "
                          "destination folder outside the card – nothing copied.");
}

QString AppLocalizationsEn::logTargetBusy(const QString &folder) const {
    return QStringLiteral("Another import is writing to the destination folder: ") + folder +
           QStringLiteral(" – wait until it has finished or choose another folder. Nothing copied.");
}
// Offers several causes as a question because the folder's absence alone does not tell a pulled
// drive from a moved or deleted folder. logTargetUnreachable asks only about the drive, and says
// nothing of an import being under way.
QString AppLocalizationsEn::logTargetLost(const QString &folder) const {
    return QStringLiteral("The destination folder went away during the import: ") + folder +
           QStringLiteral(" – was the drive disconnected, or the folder moved or deleted? Copying stopped.");
}
QString AppLocalizationsEn::logTargetNotWritable(const QString &folder) const {
    return QStringLiteral("Can't write to the destination folder: ") + folder +
           QStringLiteral(" – please check the permissions or choose another folder.");
}

QString AppLocalizationsEn::logTargetUnreachable(const QString &folder) const {
    return QStringLiteral("Destination folder not available: ") + folder +
           QStringLiteral(" – is the drive connected?");
}

QString AppLocalizationsEn::logTitle() const {
    return QStringLiteral("Log");
}

QString AppLocalizationsEn::logUndone(const QString &action) const {
    return QStringLiteral("Undone: ") + action;
}

QString AppLocalizationsEn::logUnexpectedError(const QString &error) const {
    return QStringLiteral("Unexpected error: ") + error;
}

// Asks the user to wait, since a folder that is still being written can't be compared fairly with
// its receipt: files may be there before they are listed, or the other way round.
QString AppLocalizationsEn::logVerifyBusy(const QString &folder) const {
    return QStringLiteral("An import is writing to ") + folder + QStringLiteral(" – verify it once the import has finished.");
}

// The template adds the final stop as a char16_t literal, so summary is passed without one, the
// same convention as in logFinished.
QString AppLocalizationsEn::logVerifyCancelled(const QString &summary) const {
    return QStringLiteral("Verification canceled: ") + summary + u'.';
}

QString AppLocalizationsEn::logVerifyFinished(const QString &summary) const {
    return QStringLiteral("Verification done: ") + summary + u'.';
}

QString AppLocalizationsEn::logVerifyFolderMissing(const QString &folder) const {
    return QStringLiteral("Folder not available: ") + folder + QStringLiteral(" – is the drive connected?");
}

QString AppLocalizationsEn::logVerifyHeader(const QString &folder) const {
    return QStringLiteral("Verifying ") + folder + QStringLiteral(" against its receipt");
}

// Only the recording of the results is ruled out, not the verification. A folder that can be read
// but not written to can still be checked against its receipt.
QString AppLocalizationsEn::logVerifyReadOnly(const QString &folder) const {
    return QStringLiteral("Can't write to ") + folder + QStringLiteral(": the results are not added to its receipt.");
}

QString AppLocalizationsEn::logWithoutMetadata() const {
    return QStringLiteral("(without metadata)");
}

// The text ends in a colon with no space or line break behind it, so whoever adds the file after
// it has to supply the separator. markFoundTooltip ends the same way, and differs by saying that
// the file was found and not picked by the user.
QString AppLocalizationsEn::markChosenTooltip() const {
    return QStringLiteral("Your choice – will be copied:");
}

QString AppLocalizationsEn::markCountsCaption() const {
    return QStringLiteral("On the card:");
}

QString AppLocalizationsEn::markFoundTooltip() const {
    return QStringLiteral("On the card – will be copied:");
}

QString AppLocalizationsEn::memoryCard() const {
    return QStringLiteral("Memory card");
}

QString AppLocalizationsEn::menuChooseBackup() const {
    return QStringLiteral("Choose Backup Folder…");
}

QString AppLocalizationsEn::menuChooseCard() const {
    return QStringLiteral("Choose Memory Card…");
}

QString AppLocalizationsEn::menuChooseTarget() const {
    return QStringLiteral("Choose Destination Folder…");
}

QString AppLocalizationsEn::menuClearList() const {
    return QStringLiteral("Clear List");
}

QString AppLocalizationsEn::menuCloseWindow() const {
    return QStringLiteral("Close Window");
}

QString AppLocalizationsEn::menuCopy() const {
    return QStringLiteral("Copy");
}

QString AppLocalizationsEn::menuCut() const {
    return QStringLiteral("Cut");
}

QString AppLocalizationsEn::menuEdit() const {
    return QStringLiteral("Edit");
}

QString AppLocalizationsEn::menuFile() const {
    return QStringLiteral("File");
}

QString AppLocalizationsEn::menuOpenList() const {
    return QStringLiteral("Open Selection List…");
}

QString AppLocalizationsEn::menuPaste() const {
    return QStringLiteral("Paste");
}

QString AppLocalizationsEn::menuRedo() const {
    return QStringLiteral("Redo");
}

QString AppLocalizationsEn::menuRemoveSelection() const {
    return QStringLiteral("Remove Selected Rows");
}

QString AppLocalizationsEn::menuSelectAll() const {
    return QStringLiteral("Select All");
}

QString AppLocalizationsEn::menuStartImport() const {
    return QStringLiteral("Start Import");
}

QString AppLocalizationsEn::menuUndo() const {
    return QStringLiteral("Undo");
}

QString AppLocalizationsEn::menuVerifyFolder() const {
    return QStringLiteral("Verify Folder…");
}

QString AppLocalizationsEn::menuWindow() const {
    return QStringLiteral("Window");
}

QString AppLocalizationsEn::open() const {
    return QStringLiteral("Open");
}

// No noun follows the number, so one wording serves every count: "1 found", "12 found".
// markMissingCount and markSeveralCount work in the same way, and markCountsCaption provides a
// heading, "On the card:", that such counts can follow.
QString AppLocalizationsEn::markFoundCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" found");
}

QString AppLocalizationsEn::markMissingCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" not on the card");
}

QString AppLocalizationsEn::markSeveralCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" to choose");
}

// "files" and "them" are fixed plurals, so this is meant for a count of two or more, the only case
// in which there is something to choose. It names the default too: without a choice in the
// preview, the newest file is taken.
QString AppLocalizationsEn::markSeveralTooltip(qint64 count) const {
    return QString::number(count) + QStringLiteral(" files of this name and nothing tells them apart – the newest is copied unless you choose in the preview.");
}

QString AppLocalizationsEn::openListTooltip(const QString &shortcut) const {
    return QStringLiteral("Open selection list (") + shortcut + QStringLiteral(")");
}

QString AppLocalizationsEn::outcomeCancelled() const {
    return QStringLiteral("The import was canceled before this file.");
}

QString AppLocalizationsEn::outcomeChosenNewest() const {
    return QStringLiteral("The newest of same-named files – nothing told them apart");
}

QString AppLocalizationsEn::outcomeCopied() const {
    return QStringLiteral("Copied");
}

// Says the same as outcomeChosenNewest with the number of candidates added: 3 gives "Chosen among
// 3 – the newest, nothing told them apart". When the number isn't known, the other text avoids
// printing a misleading one.
QString AppLocalizationsEn::outcomeChosenAmong(qint64 count) const {
    return QStringLiteral("Chosen among ") + QString::number(count) + QStringLiteral(" – the newest, nothing told them apart");
}

QString AppLocalizationsEn::outcomeCopiedAs(const QString &name) const {
    return QStringLiteral("Copied as ") + name;
}

QString AppLocalizationsEn::outcomeCopiedRenamed() const {
    return QStringLiteral("Copied under another name");
}

QString AppLocalizationsEn::outcomeCountsCaption() const {
    return QStringLiteral("Entries:");
}

QString AppLocalizationsEn::outcomeDestinationOnly() const {
    return QStringLiteral("Copied to the destination only");
}

QString AppLocalizationsEn::outcomeFiltered() const {
    return QStringLiteral("Skipped by the rating filter");
}

QString AppLocalizationsEn::outcomeMissing() const {
    return QStringLiteral("Not found on the card");
}

QString AppLocalizationsEn::outcomeNotCopied() const {
    return QStringLiteral("Not copied");
}

QString AppLocalizationsEn::outcomeVerified() const {
    return QStringLiteral("Read back from the disk and verified");
}

QString AppLocalizationsEn::outcomeWithoutMetadata() const {
    return QStringLiteral("Copied without stars and notes");
}

// reason goes into brackets and is meant to be a short lower-case fragment like those from the
// planReason methods. A file found twice can read "IMG_1.JPG: found 2× – chose the one in 100MSDCF
// (newest file)". Three of the four arguments are strings, so their order is not checked by the
// compiler.
QString AppLocalizationsEn::planChosen(const QString &file, qint64 count, const QString &folder,
                                       const QString &reason) const {
    return file + QStringLiteral(": found ") + QString::number(count) +
           QStringLiteral("× – chose the one in ") + folder + QStringLiteral(" (") + reason +
           QStringLiteral(")");
}

// row is printed as passed, with no 1 added. It has to be the number the user sees in the list, so
// an index counted from zero must be converted beforehand.
QString AppLocalizationsEn::outcomeMergedInto(qint64 row) const {
    return QStringLiteral("Merged into row ") + QString::number(row);
}

// offset is inserted unchanged before the unit for hours, so a sign or a fraction has to be part
// of the string: "+1" gives "by +1 h". The text concerns all files on the card, and
// planCameraClockOffset limits the same statement to one camera.
QString AppLocalizationsEn::planClockOffset(const QString &offset) const {
    return QStringLiteral("The files on the card differ from the list's capture times by ") + offset +
           QStringLiteral(" h (time zone or daylight saving time) – taken into account.");
}

QString AppLocalizationsEn::planCameraClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("The files of ") + camera +
           QStringLiteral(" differ from the list's capture times by ") + offset +
           QStringLiteral(" h (time zone or daylight saving time) – taken into account.");
}

// Compares the capture times recorded in the photos with the list, whereas planCameraClockOffset
// speaks of the files' own times. The two can disagree after files have been copied, so the
// wording has to match the time that was really compared.
QString AppLocalizationsEn::planPhotoClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("The capture times in the photos of ") + camera +
           QStringLiteral(" differ from the list's by ") + offset +
           QStringLiteral(" h (time zone or daylight saving time) – taken into account.");
}

// Differs from planMissing in that matching files do exist on the card but have gone to other
// entries already. file is the entry left without one, and name is the name that was looked for.
QString AppLocalizationsEn::planFilesTaken(const QString &file, const QString &name) const {
    return QStringLiteral("Missing: ") + file + QStringLiteral(" – every ") + name +
           QStringLiteral(" on the card already goes to another entry of the list");
}

// file is the name from the list and cameraFile the name on the card, which may differ. The
// bracket warns that no capture time backed up the match, so a different shot of the same name
// can't be ruled out.
QString AppLocalizationsEn::planMatchedByName(const QString &file, const QString &cameraFile,
                                              const QString &folder) const {
    return file + QStringLiteral(": took ") + cameraFile + QStringLiteral(" in ") + folder +
           QStringLiteral(" by its name only (no capture time to compare)");
}

QString AppLocalizationsEn::planMissing(const QString &file) const {
    return QStringLiteral("Missing: ") + file;
}

// mode is shown in quotes and suits the label of a copy mode; available lists what the card does
// offer. With "RAW only" and "JPG" the line ends: no matching format for “RAW only” (available:
// JPG).
QString AppLocalizationsEn::planNoMatchingFormat(const QString &file, const QString &mode,
                                                 const QString &available) const {
    return file + QStringLiteral(": no matching format for “") + mode + QStringLiteral("” (available: ") +
           available + QStringLiteral(")");
}

QString AppLocalizationsEn::planOnlyOtherShot(const QString &file, const QString &time) const {
    return QStringLiteral("Missing: ") + file +
           QStringLiteral(" – the card only has the shot of the same name from ") + time;
}

// Adds the date to planOnlyOtherShot, for a shot where the time of day would not be enough to tell
// it apart. date comes before time in the parameters and in the sentence, and both are already
// formatted strings.
QString AppLocalizationsEn::planOnlyOtherShotOnDate(const QString &file, const QString &date,
                                                    const QString &time) const {
    return QStringLiteral("Missing: ") + file +
           QStringLiteral(" – the card only has the shot of the same name from ") + date +
           QStringLiteral(" at ") + time;
}

QString AppLocalizationsEn::photoFileDamaged() const {
    return QStringLiteral("the photo file appears damaged");
}

// The reasons fall into two pairs: "file time" means the time stored by the file system, "in the
// photo" means the capture time recorded inside it. Within each pair, "matches" is stronger than
// "closest". They are fragments for the bracket in planChosen, so they carry neither a capital nor
// a full stop.
QString AppLocalizationsEn::planReasonFileTime() const {
    return QStringLiteral("file time matches the capture time");
}

QString AppLocalizationsEn::planReasonClosestTime() const {
    return QStringLiteral("closest file time");
}

QString AppLocalizationsEn::planReasonPhotoTime() const {
    return QStringLiteral("capture time in the photo matches");
}

QString AppLocalizationsEn::planReasonClosestPhotoTime() const {
    return QStringLiteral("closest capture time in the photo");
}

QString AppLocalizationsEn::planReasonNewest() const {
    return QStringLiteral("newest file");
}

QString AppLocalizationsEn::planReasonYourChoice() const {
    return QStringLiteral("your choice");
}

// Announces a change of method for the plan: once the file times are found not to fit the list,
// the names decide. The suggested cause is put as a question because copying is just one way such
// times get lost.
QString AppLocalizationsEn::planTimesUnreliable() const {
    return QStringLiteral(
        "The file times don't match the list's capture times (copied elsewhere?) – matching by name.");
}

QString AppLocalizationsEn::previewChooseAll() const {
    return QStringLiteral("Copy all");
}

QString AppLocalizationsEn::previewChooseAllTooltip() const {
    return QStringLiteral("Each is copied under a name of its own.");
}

QString AppLocalizationsEn::previewChooseThis() const {
    return QStringLiteral("Copy this one");
}

QString AppLocalizationsEn::previewChosenMark() const {
    return QStringLiteral("Chosen");
}

QString AppLocalizationsEn::previewNewestMark() const {
    return QStringLiteral("Newest");
}

QString AppLocalizationsEn::previewNothing() const {
    return QStringLiteral("Select a row to see its photo on the card.");
}

QString AppLocalizationsEn::previewPlanning() const {
    return QStringLiteral("Looking on the card…");
}

QString AppLocalizationsEn::previewTitle() const {
    return QStringLiteral("Preview");
}

QString AppLocalizationsEn::previewToggleTooltip() const {
    return QStringLiteral("Show or hide the preview of the selected row");
}

QString AppLocalizationsEn::previewUnavailable() const {
    return QStringLiteral("No preview");
}

QString AppLocalizationsEn::ratingNone() const {
    return QStringLiteral("0 (none)");
}

QString AppLocalizationsEn::ratingTitle() const {
    return QStringLiteral("Rating");
}

// The form for one row leaves out the number, "Remove Row", while three rows give "Remove 3 Rows".
// Both use title case, as a command does, unlike logRemovedRows, which reports the finished action
// in sentence case with the number shown.
QString AppLocalizationsEn::removeRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Remove Row");
    return QStringLiteral("Remove ") + QString::number(count) + QStringLiteral(" Rows");
}

QString AppLocalizationsEn::removeRowTooltip() const {
    return QStringLiteral("Remove row from the selection list");
}

QString AppLocalizationsEn::replaceListConfirm() const {
    return QStringLiteral("Replace");
}

// Says the corrections will be lost, while clearListMessage says that Undo brings them back. The
// two messages describe different consequences, so neither can stand in for the other.
QString AppLocalizationsEn::replaceListMessage() const {
    return QStringLiteral("You've corrected notes in the current selection list. These corrections will be "
                          "lost if you load the new list.");
}

QString AppLocalizationsEn::replaceListTitle() const {
    return QStringLiteral("Replace list?");
}

QString AppLocalizationsEn::searchSubfolders() const {
    return QStringLiteral("Search subfolders");
}

QString AppLocalizationsEn::searchSubfoldersTooltip() const {
    return QStringLiteral("Memory cards store photos in subfolders, e.g. DCIM/100MSDCF.");
}

// Only appends the unit. Choosing between KB, MB and GB, dividing the bytes and formatting the
// decimals all happen before the call, so the three size texts must be picked to fit the value:
// "1.5" gives "1.5 GB" here and "1.5 KB" in sizeKilobytes.
QString AppLocalizationsEn::sizeGigabytes(const QString &value) const {
    return value + QStringLiteral(" GB");
}

QString AppLocalizationsEn::sizeKilobytes(const QString &value) const {
    return value + QStringLiteral(" KB");
}

QString AppLocalizationsEn::sizeMegabytes(const QString &value) const {
    return value + QStringLiteral(" MB");
}

// items is a single string, so several missing things have to be joined before the call. "Memory
// card, Destination folder" gives "Still needed: Memory card, Destination folder".
QString AppLocalizationsEn::stillNeeded(const QString &items) const {
    return QStringLiteral("Still needed: ") + items;
}

QString AppLocalizationsEn::stopAndCloseConfirm() const {
    return QStringLiteral("Stop and Close");
}

QString AppLocalizationsEn::stopImportConfirm() const {
    return QStringLiteral("Stop Import");
}

// Promises that copies already made are complete. That holds only if stopping never leaves a
// partly written file behind as a finished copy, so a change to how an import is stopped has to be
// checked against this sentence.
QString AppLocalizationsEn::stopImportMessage() const {
    return QStringLiteral(
        "The import is still running. The copies already made are complete; the rest will not be copied.");
}

QString AppLocalizationsEn::stopImportTitle() const {
    return QStringLiteral("Stop the import?");
}

// Both forms print count instead of a fixed 1, so the number shown is right whatever usesOneForm
// accepts: "1 generation of the receipt changed", "2 generations of the receipt changed".
QString AppLocalizationsEn::summaryAltered(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" generation of the receipt changed");
    return QString::number(count) + QStringLiteral(" generations of the receipt changed");
}

QString AppLocalizationsEn::summaryBackup(qint64 count) const {
    return QString::number(count) + QStringLiteral(" in the backup folder");
}

// Names the noun, "files", that shorter parts such as summaryFailed leave out. They read naturally
// after it: "10 files copied" and then "2 failed". Like the other summary parts it has no full
// stop, because logFinished and logVerifyFinished add one.
QString AppLocalizationsEn::summaryCopied(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 file copied");
    return QString::number(count) + QStringLiteral(" files copied");
}

QString AppLocalizationsEn::summaryDestinationOnly(qint64 count) const {
    return QString::number(count) + QStringLiteral(" in the destination only");
}

// Only the verb changes here, and the other way round from a noun: "1 differs" but "4 differ".
QString AppLocalizationsEn::summaryDiffers(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" differs");
    return QString::number(count) + QStringLiteral(" differ");
}

QString AppLocalizationsEn::summaryFailed(qint64 count) const {
    return QString::number(count) + QStringLiteral(" failed");
}

QString AppLocalizationsEn::summaryFiltered(qint64 count) const {
    return QString::number(count) + QStringLiteral(" skipped by the rating filter");
}

QString AppLocalizationsEn::summaryMissing(qint64 count) const {
    return QString::number(count) + QStringLiteral(" not found");
}

QString AppLocalizationsEn::summaryNotCopied(qint64 count) const {
    return QString::number(count) + QStringLiteral(" not copied");
}

QString AppLocalizationsEn::summarySidecars(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 XMP sidecar file");
    return QString::number(count) + QStringLiteral(" XMP sidecar files");
}

QString AppLocalizationsEn::summaryUnlisted(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" not in the receipt");
    return QString::number(count) + QStringLiteral(" not in the receipt");
}

QString AppLocalizationsEn::summaryVerified(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" file verified");
    return QString::number(count) + QStringLiteral(" files verified");
}

QString AppLocalizationsEn::summaryWithoutMetadata(qint64 count) const {
    return QString::number(count) + QStringLiteral(" without stars and notes");
}

QString AppLocalizationsEn::targetFolder() const {
    return QStringLiteral("Destination folder");
}

// count is in whole minutes that have been rounded beforehand, and "About" covers that rounding.
// timeLeftSeconds does the same for seconds, so the caller decides at which point the display
// moves from one unit to the other.
QString AppLocalizationsEn::timeLeftMinutes(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("About 1 minute left");
    return QStringLiteral("About ") + QString::number(count) + QStringLiteral(" minutes left");
}

QString AppLocalizationsEn::timeLeftSeconds(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("About 1 second left");
    return QStringLiteral("About ") + QString::number(count) + QStringLiteral(" seconds left");
}

QString AppLocalizationsEn::useCard(const QString &label) const {
    return QStringLiteral("Use ") + label;
}

QString AppLocalizationsEn::verifyTitle() const {
    return QStringLiteral("Folder verification");
}

QString AppLocalizationsEn::writeReceipt() const {
    return QStringLiteral("Write a receipt");
}

// ASC MHL is a published hash-list format, which is what lets other tools check the receipt. The
// claim depends on the files written staying within that format.
QString AppLocalizationsEn::writeReceiptHint() const {
    return QStringLiteral("An ASC MHL hash list in the destination's ascmhl folder, which any offload tool can check");
}

QString AppLocalizationsEn::writeSidecars() const {
    return QStringLiteral("Also write XMP sidecar files");
}

// Speaks of sidecars for RAW files and says whom they help, so that users whose application reads
// the metadata from the photos can leave the option off. Together with writeSidecarsNeedsExifTool
// it explains both the purpose and the condition of the setting.
QString AppLocalizationsEn::writeSidecarsHint() const {
    return QStringLiteral("Saves an .xmp file with stars and note next to each RAW file – for apps that only "
                          "read sidecar files. Lightroom doesn't need them.");
}

QString AppLocalizationsEn::writeSidecarsNeedsExifTool() const {
    return QStringLiteral("Requires ExifTool.");
}
