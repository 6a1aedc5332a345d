#pragma once

#include "core/state/Hand.h"

#include <vector>

inline constexpr int kLowestCard = 1;
inline constexpr int kHighestCard = 13;

// Every multiset of four card values, each ascending, in lexicographic order (1820 hands).
std::vector<Hand> allFourCardHands();
