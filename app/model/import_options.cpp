/*
 * Translates the copy mode and the rating comparison to and from their names through one array per
 * enum, indexed by the enumerator's value.
 */
#include "import_options.h"

#include <array>

namespace {

template <typename Enum, std::size_t N>
std::optional<Enum> fromName(const std::array<QLatin1StringView, N> &names, const QString &name)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The match is exact, case included: "auto" gives position 2, "Auto" gives nothing.
        if (name == names[i])
            return Enum(i);
    }
    return std::nullopt;
}

// Entries must stand in the enum's order, since the position is the value in both directions:
// "auto" at position 2 is `CopyMode::automatic`.
constexpr std::array<QLatin1StringView, 4> copyModeNames = {
    QLatin1StringView("rawOnly"), QLatin1StringView("imageOnly"), QLatin1StringView("auto"),
    QLatin1StringView("both")};
constexpr std::array<QLatin1StringView, 3> comparisonNames = {
    QLatin1StringView("equal"), QLatin1StringView("lessOrEqual"), QLatin1StringView("greaterOrEqual")};

} // namespace

QString copyModeName(CopyMode mode)
{
    return copyModeNames[std::size_t(mode)];
}

std::optional<CopyMode> copyModeFromName(const QString &name)
{
    return fromName<CopyMode>(copyModeNames, name);
}

QString ratingComparisonName(RatingComparison comparison)
{
    return comparisonNames[std::size_t(comparison)];
}

std::optional<RatingComparison> ratingComparisonFromName(const QString &name)
{
    return fromName<RatingComparison>(comparisonNames, name);
}
