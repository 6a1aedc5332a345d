#include "core/game/FractionArithmetic.h"

#include <limits>
#include <utility>

namespace {

using Wide = std::int64_t;

Wide wideGcd(Wide a, Wide b) {
    if (a < b) std::swap(a, b);
    for (;;) {
        const Wide r = a % b;
        if (r == 0) return b;
        a = b;
        b = r;
    }
}

// num/den (den > 0) in lowest terms, if it fits a Fraction. Every operand magnitude is at
// most 2^31, so products of two stay below 2^62 and the negation below cannot overflow.
std::optional<Fraction> narrowed(Wide num, Wide den) {
    const Wide sign = num < 0 ? -1 : 1;
    num *= sign;
    if (num == 0) return Fraction{0, 1};
    const Wide g = wideGcd(num, den);
    num = sign * (num / g);
    den /= g;
    if (num < std::numeric_limits<std::int32_t>::min() ||
        num > std::numeric_limits<std::int32_t>::max() ||
        den > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return Fraction{static_cast<std::int32_t>(num), static_cast<std::int32_t>(den)};
}

std::optional<Fraction> addOrSubtract(Fraction x, Fraction y, Wide ySign) {
    // Each term is a quotient below 2^31 times a numerator of at most 2^31: the sum of the
    // two stays below 2^63.
    const Wide l = Wide{x.den} / wideGcd(x.den, y.den) * y.den;
    return narrowed((l / x.den) * x.num + ySign * (l / y.den) * y.num, l);
}

}  // namespace

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(wideGcd(a, b));
}

Fraction ReduceFraction(std::int32_t num, std::int32_t den) {
    // Reducing never makes a value larger, so it always fits again.
    return *narrowed(num, den);
}

std::optional<Fraction> CombineOperands(Fraction first, char op, Fraction second) {
    const Wide a = first.num;
    const Wide c = second.num;
    switch (op) {
        case '+':
            if (a == 0) return second;
            if (c == 0) return first;
            return addOrSubtract(first, second, 1);
        case '-':
            if (a == 0) return narrowed(-c, second.den);
            if (c == 0) return first;
            return addOrSubtract(first, second, -1);
        case '*':
            if (a == 0 || c == 0) return Fraction{0, 1};
            return narrowed(a * c, Wide{first.den} * second.den);
        case '/': {
            if (c == 0) return std::nullopt;
            if (a == 0) return Fraction{0, 1};
            const Wide cSign = c < 0 ? -1 : 1;
            return narrowed(cSign * a * second.den, Wide{first.den} * (cSign * c));
        }
        default:
            return std::nullopt;
    }
}
