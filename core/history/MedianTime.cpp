#include "core/history/MedianTime.h"

#include <algorithm>
#include <numeric>

std::optional<std::int64_t> medianMs(std::vector<std::int64_t> times) {
    if (times.empty()) return std::nullopt;
    // Partly ordered only: the middle one in its place, the shorter ones before it.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1) return *middle;
    return std::midpoint(*std::max_element(times.begin(), middle), *middle);
}
