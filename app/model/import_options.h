#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Which files of a shot are copied. Stored and shown by name ("auto" for `automatic`).
enum class CopyMode { rawOnly, imageOnly, automatic, both };

enum class RatingComparison { equal, lessOrEqual, greaterOrEqual };

struct RatingFilter {
    bool enabled = false;
    RatingComparison comparison = RatingComparison::greaterOrEqual;
    int value = 1;

    // True when disabled; otherwise compares the rating (0 for unrated) with `value`.
    bool passes(qint64 rating) const
    {
        if (!enabled)
            return true;
        switch (comparison) {
        case RatingComparison::equal:
            return rating == value;
        case RatingComparison::lessOrEqual:
            return rating <= value;
        case RatingComparison::greaterOrEqual:
            return rating >= value;
        }
        return true;
    }

    friend bool operator==(const RatingFilter &, const RatingFilter &) = default;
};

// The stored and shown names: "rawOnly", "imageOnly", "auto", "both".
QString copyModeName(CopyMode mode);
std::optional<CopyMode> copyModeFromName(const QString &name);
// "equal", "lessOrEqual", "greaterOrEqual".
QString ratingComparisonName(RatingComparison comparison);
std::optional<RatingComparison> ratingComparisonFromName(const QString &name);
