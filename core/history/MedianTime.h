#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The median of some times in milliseconds (the lower-rounded mean of the two middle ones
// for an even count); nothing for no times.
std::optional<std::int64_t> medianMs(std::vector<std::int64_t> times);
