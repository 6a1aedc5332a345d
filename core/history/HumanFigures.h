#pragma once

#include <array>
#include <optional>

// How people fared on one hand.
struct HumanFigures {
    int rank = 0;                // 1 the easiest hand, 1362 the hardest
    double medianSeconds = 0.0;  // adjusted median solve time
    double solvedRate = 0.0;     // share of players who solved it, 0 to 1
};

// The figures of the hand made of these four numbers, in any order; nothing for a hand
// that makes no 24 or a number outside 1 to 13.
std::optional<HumanFigures> humanFiguresFor(std::array<int, 4> cards);
