#pragma once

#include <array>
#include <vector>

// Four card values 1..13. As a member of the set of hands it is kept ascending.
using Hand = std::array<int, 4>;

inline constexpr int kLowestCard = 1;
inline constexpr int kHighestCard = 13;

// Every multiset of four card values, each ascending, in lexicographic order (1820 hands).
std::vector<Hand> allFourCardHands();
