/*
 * Gives each ReasonCode its stable name for scripts, spelled like the enumerator.
 */
#include "services/reason_code.h"

QString reasonCodeName(ReasonCode code) {
    // The switch has no default, so a compiler that warns about unhandled enumerators points out a
    // new code without a name here. The strings are written out by hand, so renaming an enumerator
    // does not change what scripts see.
    switch (code) {
    case ReasonCode::none:
        // A null QString, which also counts as empty, so callers can test for "no reason" with
        // isEmpty().
        return {};
    case ReasonCode::notOnCard:
        return QStringLiteral("notOnCard");
    case ReasonCode::noFileForCopyMode:
        return QStringLiteral("noFileForCopyMode");
    case ReasonCode::filesTaken:
        return QStringLiteral("filesTaken");
    case ReasonCode::onlyOtherShot:
        return QStringLiteral("onlyOtherShot");
    case ReasonCode::ratingFilter:
        return QStringLiteral("ratingFilter");
    case ReasonCode::cancelled:
        return QStringLiteral("cancelled");
    case ReasonCode::copyFailed:
        return QStringLiteral("copyFailed");
    case ReasonCode::cardFileInDestination:
        return QStringLiteral("cardFileInDestination");
    case ReasonCode::destinationLost:
        return QStringLiteral("destinationLost");
    case ReasonCode::destinationRefused:
        return QStringLiteral("destinationRefused");
    case ReasonCode::runBrokenOff:
        return QStringLiteral("runBrokenOff");
    case ReasonCode::noExifTool:
        return QStringLiteral("noExifTool");
    case ReasonCode::exifToolFailed:
        return QStringLiteral("exifToolFailed");
    case ReasonCode::formatNotWritable:
        return QStringLiteral("formatNotWritable");
    case ReasonCode::damagedFile:
        return QStringLiteral("damagedFile");
    case ReasonCode::readBackDiffers:
        return QStringLiteral("readBackDiffers");
    case ReasonCode::cardReadsDiffer:
        return QStringLiteral("cardReadsDiffer");
    case ReasonCode::cardFileChanged:
        return QStringLiteral("cardFileChanged");
    case ReasonCode::backupFailed:
        return QStringLiteral("backupFailed");
    case ReasonCode::backupLost:
        return QStringLiteral("backupLost");
    }
    // Reached only by a value that matches no enumerator, such as one cast from a number; it gives
    // the same empty name as none.
    return {};
}
