#include "controller/run_ending.h"

QString runRefusalName(RunRefusal refusal) {
    switch (refusal) {
    case RunRefusal::none:
        return {};
    case RunRefusal::noList:
        return QStringLiteral("noList");
    case RunRefusal::noCard:
        return QStringLiteral("noCard");
    case RunRefusal::noTarget:
        return QStringLiteral("noTarget");
    case RunRefusal::cardNotFound:
        return QStringLiteral("cardNotFound");
    case RunRefusal::targetIsSource:
        return QStringLiteral("targetIsSource");
    case RunRefusal::sourceInTarget:
        return QStringLiteral("sourceInTarget");
    case RunRefusal::targetUnreachable:
        return QStringLiteral("targetUnreachable");
    case RunRefusal::targetNotWritable:
        return QStringLiteral("targetNotWritable");
    case RunRefusal::targetBusy:
        return QStringLiteral("targetBusy");
    case RunRefusal::backupIsSource:
        return QStringLiteral("backupIsSource");
    case RunRefusal::sourceInBackup:
        return QStringLiteral("sourceInBackup");
    case RunRefusal::backupOverlapsTarget:
        return QStringLiteral("backupOverlapsTarget");
    case RunRefusal::backupUnreachable:
        return QStringLiteral("backupUnreachable");
    case RunRefusal::backupNotWritable:
        return QStringLiteral("backupNotWritable");
    case RunRefusal::backupBusy:
        return QStringLiteral("backupBusy");
    case RunRefusal::backupNotEnoughSpace:
        return QStringLiteral("backupNotEnoughSpace");
    case RunRefusal::cardEmpty:
        return QStringLiteral("cardEmpty");
    case RunRefusal::notEnoughSpace:
        return QStringLiteral("notEnoughSpace");
    }
    return {};
}

QString runEndingName(RunEnding::Kind kind) {
    switch (kind) {
    case RunEnding::Kind::none:
        return {};
    case RunEnding::Kind::refused:
        return QStringLiteral("refused");
    case RunEnding::Kind::cancelled:
        return QStringLiteral("cancelled");
    case RunEnding::Kind::nothingToCopy:
        return QStringLiteral("nothingToCopy");
    case RunEnding::Kind::planned:
        return QStringLiteral("planned");
    case RunEnding::Kind::finished:
        return QStringLiteral("finished");
    case RunEnding::Kind::brokenOff:
        return QStringLiteral("brokenOff");
    }
    return {};
}
