/*
 * Picks the width of the charts' solve-time bins: the first width on a fixed ladder from one
 * second to one hour that keeps the bins within the limit, or else whole hours.
 */
#include "core/history/HistorySeries.h"

#include <array>

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::array<std::int64_t, 14> kBinWidths = {
    1 * kSecond, 2 * kSecond, 5 * kSecond, 10 * kSecond, 15 * kSecond, 20 * kSecond, 30 * kSecond,
    1 * kMinute, 2 * kMinute, 5 * kMinute, 10 * kMinute, 20 * kMinute, 30 * kMinute, 1 * kHour,
};

}  // namespace

std::int64_t timeBinWidth(std::int64_t longestMs, int mostBins) {
    // Counts bins from 0 through the one holding longestMs: 25 s at width 2 s needs 25000/2000 + 1
    // = 13 bins.
    const auto binsNeeded = [longestMs](std::int64_t width) { return longestMs / width + 1; };
    for (std::int64_t width : kBinWidths)
        if (binsNeeded(width) <= mostBins) return width;
    // Past the ladder, whole hours: 20 hours with 12 bins gives 72000000/43200000 + 1 = 2 hours,
    // so 11 bins.
    return (longestMs / (mostBins * kHour) + 1) * kHour;
}
