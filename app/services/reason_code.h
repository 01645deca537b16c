#pragma once

#include <QString>

// Why an entry of the list was left out, or not copied whole, as a name that scripts can rely on: it
// never changes with the language, while the catalogue's text says the same to people. Names are only
// ever added, never changed.
enum class ReasonCode {
    none,
    // The plan: no file of the entry's name on the card.
    notOnCard,
    // Files of that name, but none of the kind the copy mode takes.
    noFileForCopyMode,
    // Its files went to other entries of the list.
    filesTaken,
    // The card holds only a shot of that name from another time.
    onlyOtherShot,
    // Left out by the rating filter.
    ratingFilter,
    // The copy was not started: the run was stopped.
    cancelled,
    // Reading, writing or naming the copy failed.
    copyFailed,
    // The card file lies in the destination folder itself.
    cardFileInDestination,
    // The destination folder went away during the run.
    destinationLost,
    // The destination folder could not be claimed for the copies (another import, no rights).
    destinationRefused,
    // An unexpected error ended the run before the copy.
    runBrokenOff,
    // Copied without stars and notes: no ExifTool.
    noExifTool,
    // Copied without stars and notes: ExifTool failed on it.
    exifToolFailed,
    // Copied without stars and notes: ExifTool cannot write the file's format.
    formatNotWritable,
    // Copied without stars and notes: the card file appears damaged.
    damagedFile,
    // Not copied: the disk gave back other bytes than were written, twice.
    readBackDiffers,
    // Not copied: the card gave different bytes of the file on two reads, twice.
    cardReadsDiffer,
    // Not copied: the card file's size or time changed while it was copied, twice.
    cardFileChanged,
    // Kept in the destination, but its second copy is not in the backup folder: the copy there failed or
    // could not be proven.
    backupFailed,
    // Kept in the destination, but the backup folder went away or was replaced before its second copy
    // was in place.
    backupLost,
};

// "notOnCard", "ratingFilter", ...; "" for none.
QString reasonCodeName(ReasonCode code);
