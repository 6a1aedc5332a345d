#include "core/history/MedianTime.h"

#include <algorithm>
#include <numeric>

std::optional<std::int64_t> medianMs(std::vector<std::int64_t> times) {
    if (times.empty()) return std::nullopt;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    if (times.size() % 2 == 1) return times[middle];
    return std::midpoint(times[middle - 1], times[middle]);
}
