#pragma once

#include "core/solver/Arrangements.h"
#include "core/solver/PlayedSteps.h"
#include "core/solver/SolutionIdentity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The essentially different solutions of a hand: solutions fall into one class when they are
// the same function of the card values (SolutionIdentity says when). Classes are numbered in
// the order of the solver's list for the hand in the order given, and each is represented by
// its first line there.
class SolutionClasses {
public:
    // Cards 1 to 13 in table order; others throw std::out_of_range.
    explicit SolutionClasses(const Hand& hand);

    int count() const { return static_cast<int>(m_representatives.size()); }
    // One solver text per class, in class order; empty for a hand without a solution.
    const std::vector<std::string>& representatives() const { return m_representatives; }

    // The class (0 for the first) of three steps over the hand's cards; nullopt when they do
    // not give exactly 24 or do not use every operand once.
    std::optional<int> classOf(const PlayedSteps& steps) const;
    // The class of a solver-style text over the hand's four numbers, e.g. "8/(3-8/3)".
    std::optional<int> classOfText(std::string_view expression) const;

private:
    SolutionIdentity m_identity;
    std::vector<std::uint64_t> m_classKeys;
    std::vector<std::string> m_representatives;
};
