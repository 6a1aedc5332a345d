#pragma once

#include <array>

// Whether the four values can be combined into exactly 24 with + - * /, each value used once,
// in any order and any bracketing. Dividing by zero is not a move. The arithmetic is exact.
bool makesTwentyFour(const std::array<int, 4>& values);
