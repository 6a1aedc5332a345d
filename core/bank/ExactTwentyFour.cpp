#include "core/bank/ExactTwentyFour.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// With four cards of at most 13, numerators and denominators stay within 13^4, so the cross
// products of the operations stay far inside 64 bits.
struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;

    static Rational reduced(std::int64_t n, std::int64_t d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const std::int64_t g = std::gcd(n, d);
        return g > 1 ? Rational{n / g, d / g} : Rational{n, d};
    }
    friend bool operator==(const Rational&, const Rational&) = default;
};

Rational operator+(Rational a, Rational b) {
    return Rational::reduced(a.num * b.den + b.num * a.den, a.den * b.den);
}
Rational operator-(Rational a, Rational b) {
    return Rational::reduced(a.num * b.den - b.num * a.den, a.den * b.den);
}
Rational operator*(Rational a, Rational b) {
    return Rational::reduced(a.num * b.num, a.den * b.den);
}
std::optional<Rational> divide(Rational a, Rational b) {
    if (b.num == 0) return std::nullopt;
    return Rational::reduced(a.num * b.den, a.den * b.num);
}

// Replaces any two of the values by one result of theirs and tries again on the shorter list;
// every expression tree over the values is reached this way.
bool reaches24(const std::vector<Rational>& values) {
    if (values.size() == 1) return values[0] == Rational{24, 1};
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            std::vector<Rational> rest;
            for (std::size_t k = 0; k < values.size(); ++k)
                if (k != i && k != j) rest.push_back(values[k]);
            const Rational a = values[i], b = values[j];
            std::vector<std::optional<Rational>> results = {a + b, a - b,        b - a,
                                                            a * b, divide(a, b), divide(b, a)};
            for (const auto& r : results) {
                if (!r) continue;
                rest.push_back(*r);
                if (reaches24(rest)) return true;
                rest.pop_back();
            }
        }
    }
    return false;
}

}  // namespace

bool makesTwentyFour(const std::array<int, 4>& values) {
    std::vector<Rational> start;
    for (int v : values) start.push_back(Rational{v, 1});
    return reaches24(start);
}
