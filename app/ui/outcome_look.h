#pragma once

#include "controller/row_marks.h"
#include "controller/row_outcomes.h"
#include "ui/app_theme.h"

// How an import outcome or a mark of the plan is drawn: the icon and its colour, the same in the rows
// and the counts.
struct OutcomeLook {
    AppTheme::Icon icon;
    QRgb color;
};

// The outcomes as the window tells them apart: beyond the outcome's kind, a copy written under another
// name, and a copy the planner chose among same-named files that nothing told apart.
enum class ShownOutcome {
    copied,
    renamed,
    chosenAmong,
    copiedWithoutMetadata,
    destinationOnly,
    missing,
    notCopied,
    filtered
};
inline constexpr int shownOutcomeCount = 8;

inline ShownOutcome shownOutcome(const RowOutcome &outcome) {
    switch (outcome.kind) {
    case RowOutcome::Kind::copied:
        return outcome.chosenAmong > 0 ? ShownOutcome::chosenAmong
               : outcome.renamed       ? ShownOutcome::renamed
                                       : ShownOutcome::copied;
    case RowOutcome::Kind::copiedWithoutMetadata:
        return ShownOutcome::copiedWithoutMetadata;
    case RowOutcome::Kind::destinationOnly:
        return ShownOutcome::destinationOnly;
    case RowOutcome::Kind::missing:
        return ShownOutcome::missing;
    case RowOutcome::Kind::notCopied:
        return ShownOutcome::notCopied;
    case RowOutcome::Kind::filtered:
        return ShownOutcome::filtered;
    }
    return ShownOutcome::copied;
}

inline OutcomeLook outcomeLook(ShownOutcome shown) {
    switch (shown) {
    case ShownOutcome::copied:
        return {AppTheme::Icon::checkCircle, AppTheme::destination};
    case ShownOutcome::renamed:
        return {AppTheme::Icon::renamed, AppTheme::destination};
    case ShownOutcome::chosenAmong:
        return {AppTheme::Icon::callSplit, AppTheme::accent};
    case ShownOutcome::copiedWithoutMetadata:
        return {AppTheme::Icon::checkCircleOutline, AppTheme::card};
    case ShownOutcome::destinationOnly:
        return {AppTheme::Icon::priorityHigh, AppTheme::card};
    case ShownOutcome::missing:
        return {AppTheme::Icon::searchOff, AppTheme::error};
    case ShownOutcome::notCopied:
        return {AppTheme::Icon::block, AppTheme::error};
    case ShownOutcome::filtered:
        return {AppTheme::Icon::filter, AppTheme::secondary};
    }
    return {AppTheme::Icon::checkCircle, AppTheme::destination};
}

inline OutcomeLook markLook(RowMark::Kind kind) {
    switch (kind) {
    case RowMark::Kind::found:
        return {AppTheme::Icon::photoLibrary, AppTheme::destination};
    case RowMark::Kind::several:
        return {AppTheme::Icon::callSplit, AppTheme::accent};
    case RowMark::Kind::missing:
        return {AppTheme::Icon::searchOff, AppTheme::error};
    }
    return {AppTheme::Icon::photoLibrary, AppTheme::destination};
}
