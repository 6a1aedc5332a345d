#pragma once

#include <cstdint>

// An exact value of play: the sign lives in num, den is at least 1, always in lowest terms.
struct Fraction {
    std::int32_t num = 0;
    std::int32_t den = 1;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};
