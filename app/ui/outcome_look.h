#pragma once

#include "controller/row_outcomes.h"
#include "ui/app_theme.h"

// How an import outcome is drawn: the icon and its colour, the same in the rows and the counts.
struct OutcomeLook {
    AppTheme::Icon icon;
    QRgb color;
};

inline OutcomeLook outcomeLook(RowOutcome::Kind kind) {
    switch (kind) {
    case RowOutcome::Kind::copied:
        return {AppTheme::Icon::checkCircle, AppTheme::destination};
    case RowOutcome::Kind::copiedWithoutMetadata:
        return {AppTheme::Icon::checkCircleOutline, AppTheme::card};
    case RowOutcome::Kind::missing:
        return {AppTheme::Icon::searchOff, AppTheme::error};
    case RowOutcome::Kind::notCopied:
        return {AppTheme::Icon::block, AppTheme::error};
    case RowOutcome::Kind::filtered:
        return {AppTheme::Icon::filter, AppTheme::secondary};
    }
    return {AppTheme::Icon::checkCircle, AppTheme::destination};
}
