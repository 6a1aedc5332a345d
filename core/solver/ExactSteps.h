#pragma once

#include "core/solver/Arrangements.h"
#include "core/solver/PlayedSteps.h"

#include <cstdint>
#include <optional>

// An exact value kept as an unreduced quotient. From four cards of at most 13 every numerator
// and denominator is a sum of a few products of at most four card values, far inside 64 bits,
// so no reduction is needed to stay exact.
struct Quotient {
    std::int64_t num = 0;
    std::int64_t den = 1;

    bool isTwentyFour() const { return num == 24 * den; }
};

// first op second; nullopt when dividing by zero.
std::optional<Quotient> combineQuotients(Quotient first, char op, Quotient second);

// Whether the three steps over the hand's cards give exactly 24; false when they divide by
// zero or do not use every operand once.
bool stepsMakeTwentyFour(const Hand& hand, const PlayedSteps& steps);
