#pragma once

#include "core/solver/Arrangements.h"
#include "core/solver/PlayedSteps.h"

#include <cstdint>
#include <span>
#include <vector>

// Tells whether two ways of playing a hand are the same solution: equal as functions of the
// card values for every value the cards could take, where cards of equal value may be swapped
// for one another and a card 1 stays the constant 1 (so multiplying or dividing by it changes
// nothing).
//
// Each card other than a 1 stands for a variable, and a step list is then a rational function
// of at most four variables whose numerator and denominator have degree at most 4. It is
// evaluated exactly in the field of integers modulo p = 2^61 - 1 at a point chosen at random
// once (the constants in the source). Two different functions P1/Q1 and P2/Q2 agree there
// only if the point is a root of P1*Q2 - P2*Q1, a nonzero polynomial of degree at most 8 with
// small integer coefficients, so by the Schwartz-Zippel lemma with probability at most 8/p < 4e-18
// over the choice of the point; a denominator vanishes there with probability at most 4/p.
// Swapping equal cards is handled by the smallest value over the at most 24 swaps of the
// point. Taken over every pair of the fewer than 2*10^5 functions that four cards can give and
// every pair of swaps, the chance that the chosen point confuses any two is below 10^-4; the
// tests compare the outcome with an exact symbolic grouping over every hand.
class SolutionIdentity {
public:
    explicit SolutionIdentity(const Hand& hand);

    const Hand& hand() const { return m_hand; }

    // One key per step list (which must use every operand once): equal keys mean the same
    // function of the cards as they lie, without swapping equal cards.
    std::vector<std::uint64_t> plainKeys(std::span<const PlayedSteps> solutions) const;
    // Equal keys mean the same solution, swaps of equal cards included.
    std::vector<std::uint64_t> classKeys(std::span<const PlayedSteps> solutions) const;

private:
    using CardPoint = std::array<std::uint64_t, 4>;

    std::vector<std::uint64_t> keysAt(std::span<const PlayedSteps> solutions,
                                      std::span<const CardPoint> points) const;

    Hand m_hand;
    // The random point under every swap of equal cards, the unswapped one first.
    std::vector<CardPoint> m_points;
};
