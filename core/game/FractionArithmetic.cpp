#include "core/game/FractionArithmetic.h"

#include <utility>

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    if (a < b) std::swap(a, b);
    for (;;) {
        const std::int32_t r = a % b;
        if (r == 0) return b;
        a = b;
        b = r;
    }
}

Fraction ReduceFraction(std::int32_t num, std::int32_t den) {
    std::int32_t sign = 1;
    if (num < 0) {
        sign = -1;
        num = -num;
    }
    if (num == 0) return Fraction{0, 1};
    const std::int32_t g = Gcd(num, den);
    return Fraction{sign * (num / g), den / g};
}

namespace {

// Magnitudes and signs are handled apart, so every denominator formed stays positive.
struct Split {
    std::int32_t sign;
    std::int32_t magnitude;
};

Split split(std::int32_t num) {
    return num < 0 ? Split{-1, -num} : Split{1, num};
}

Fraction addOrSubtract(Fraction x, Fraction y, std::int32_t ySign) {
    const Split a = split(x.num);
    const Split c = split(y.num);
    const std::int32_t l = x.den * y.den / Gcd(x.den, y.den);
    const std::int32_t num =
        (l / x.den) * a.magnitude * a.sign + ySign * (l / y.den) * c.magnitude * c.sign;
    return ReduceFraction(num, l);
}

}  // namespace

std::optional<Fraction> CombineOperands(Fraction first, char op, Fraction second) {
    const std::int32_t a = first.num;
    const std::int32_t c = second.num;
    switch (op) {
        case '+':
            if (a == 0) return second;
            if (c == 0) return first;
            return addOrSubtract(first, second, 1);
        case '-':
            if (a == 0) return Fraction{-c, second.den};
            if (c == 0) return first;
            return addOrSubtract(first, second, -1);
        case '*': {
            if (a == 0 || c == 0) return Fraction{0, 1};
            const Split sa = split(a), sc = split(c);
            return ReduceFraction(sa.sign * sc.sign * sa.magnitude * sc.magnitude,
                                  first.den * second.den);
        }
        case '/': {
            if (c == 0) return std::nullopt;
            if (a == 0) return Fraction{0, 1};
            const Split sa = split(a), sc = split(c);
            return ReduceFraction(sa.sign * sc.sign * sa.magnitude * second.den,
                                  first.den * sc.magnitude);
        }
        default:
            return std::nullopt;
    }
}
