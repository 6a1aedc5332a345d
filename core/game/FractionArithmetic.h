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
// zero (or for an operator the game does not have). The work is done in 64 bits and reduced
// before it is narrowed, so a result that fits a Fraction always comes out exact. A result
// that does not fit (never reached from cards of 1 to 13 in three steps) is nullopt as well:
// never a wrapped-around value.
std::optional<Fraction> CombineOperands(Fraction first, char op, Fraction second);
