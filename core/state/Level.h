#pragma once

#include <array>

// Levels: 0 beginner, 1 intermediate, 2 advanced. Fields that exist once per level carry
// the suffixes Easy, Mid and Dif.
inline constexpr int kLevelCount = 3;
inline constexpr std::array<int, kLevelCount> kLevelSize = {598, 479, 285};
inline constexpr int kBankSize = 598 + 479 + 285;  // 1362
inline constexpr int kProfileCount = 9;

inline constexpr int levelSize(int level) {
    return kLevelSize[static_cast<std::size_t>(level)];
}
