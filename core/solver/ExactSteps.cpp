/*
 * Replays played steps on exact quotients, so the test for 24 involves no rounding.
 */
#include "core/solver/ExactSteps.h"

#include <array>

std::optional<Quotient> combineQuotients(Quotient first, char op, Quotient second) {
    switch (op) {
        case '+':
            return Quotient{first.num * second.den + second.num * first.den,
                            first.den * second.den};
        case '-':
            return Quotient{first.num * second.den - second.num * first.den,
                            first.den * second.den};
        case '*':
            return Quotient{first.num * second.num, first.den * second.den};
        case '/':
            // Denominators start at 1 and only ever get multiplied by nonzero values, so a zero
            // numerator is the only way to be zero.
            if (second.num == 0) return std::nullopt;
            return Quotient{first.num * second.den, first.den * second.num};
        default:
            return std::nullopt;
    }
}

bool stepsMakeTwentyFour(const Hand& hand, const PlayedSteps& steps) {
    if (!usesEveryOperandOnce(steps)) return false;
    std::array<Quotient, 6> values{};
    // Slots 0 to 3 hold the cards and slots 4 and 5 the first two results, matching the steps'
    // operand numbering.
    for (int i = 0; i < 4; ++i) values[i] = Quotient{hand[i], 1};
    for (int k = 0; k < 3; ++k) {
        const std::optional<Quotient> result =
            combineQuotients(values[steps[k].first], steps[k].op, values[steps[k].second]);
        if (!result) return false;
        if (k == 2) return result->isTwentyFour();
        values[kStepOneResult + k] = *result;
    }
    return false;
}
