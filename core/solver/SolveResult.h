#pragma once

#include <string>
#include <vector>

// What one query yields: the simplified solution texts in list order, and how many candidates
// were worth 24, repeats included.
struct SolveResult {
    std::vector<std::string> lines;
    int hits = 0;

    friend bool operator==(const SolveResult&, const SolveResult&) = default;
};
