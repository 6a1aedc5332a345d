#pragma once

#include "core/solver/Arrangements.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Where the parentheses of an expression text stand: every "(" directly precedes a number or
// another "(", every ")" directly follows a number or another ")", so the counts before and
// after each of the four numbers describe the bracketing completely.
struct ParenPattern {
    std::array<std::uint8_t, 4> opens{};
    std::array<std::uint8_t, 4> closes{};

    friend bool operator==(const ParenPattern&, const ParenPattern&) = default;
};

// The text a row o1 b o2 c o3 d with the pattern's parentheses, e.g. "(1+2+3)*4".
std::string writeExpression(const Hand& row, const OperatorTriple& ops,
                            const ParenPattern& pattern);

// The parenthesis counts of a text written by writeExpression.
ParenPattern readParenPattern(std::string_view text);
