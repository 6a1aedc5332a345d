#pragma once

#include "core/state/Fraction.h"

#include <cstdint>
#include <optional>

// Greatest common divisor of two positive numbers; callers never pass zero.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// A freshly computed numerator of any sign over a positive denominator, in lowest terms with
// the sign in the numerator; zero becomes 0/1.
Fraction ReduceFraction(std::int32_t num, std::int32_t den);

// The exact result of first op second for op '+', '-', '*' or '/'; nullopt when dividing by
// zero (or for an operator the game does not have).
std::optional<Fraction> CombineOperands(Fraction first, char op, Fraction second);
