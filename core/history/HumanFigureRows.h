#pragma once

#include <array>

// The measured human figures of every solvable hand, in difficulty rank order (row i has
// rank i + 1). The table is compiled in from tools/human-difficulty-24.csv.
struct HumanFigureRow {
    std::array<int, 4> cards;  // ascending
    double medianSeconds;      // adjusted median solve time
    double solvedPercent;      // share of players who solved it, 0 to 100
};

inline constexpr int kHumanFigureRowCount = 1362;
extern const std::array<HumanFigureRow, kHumanFigureRowCount> kHumanFigureRows;
