/*
 * Builds, for one hand, a list of evaluation points and reduces each three-step solution to one
 * 64-bit key. The constructor fills m_points with the random point under each swap of equal cards
 * that keeps the hand's values. keysAt evaluates every solution at every given point in the prime
 * field, putting division off to one batched inversion. The smallest quotient over the points is
 * the key: plainKeys passes only the first point, and classKeys passes all of them.
 */
#include "core/solver/SolutionIdentity.h"

#include "core/solver/PrimeField.h"

#include <algorithm>
#include <numeric>

namespace pf = prime_field;

namespace {

// Drawn at random once; any other random residues would serve as well.
constexpr std::array<std::uint64_t, 4> kRandomPoint{0x0e3b7c5d1a2f4967, 0x15c0a9e7d3b86f21,
                                                    0x1a4d2e8f06c1b735, 0x0b79f3d2a5e4c18b};

// A value n/d of the field, the division put off until the end.
struct FieldQuotient {
    std::uint64_t num;
    std::uint64_t den;
};

// Any op other than '+', '-' or '*' divides. Dividing by a quotient whose numerator is 0 at the
// point leaves a denominator of 0, which is never reduced away.
FieldQuotient combine(FieldQuotient a, char op, FieldQuotient b) {
    switch (op) {
        case '+':
            return {pf::add(pf::multiply(a.num, b.den), pf::multiply(b.num, a.den)),
                    pf::multiply(a.den, b.den)};
        case '-':
            return {pf::subtract(pf::multiply(a.num, b.den), pf::multiply(b.num, a.den)),
                    pf::multiply(a.den, b.den)};
        case '*':
            return {pf::multiply(a.num, b.num), pf::multiply(a.den, b.den)};
        default:
            return {pf::multiply(a.num, b.den), pf::multiply(a.den, b.num)};
    }
}

// The key every denominator that vanishes at the point gets: no residue equals it.
constexpr std::uint64_t kVanished = pf::kPrime;

}  // namespace

// Runs through all 24 orders of the card indices and keeps each order that maps every card to one
// of equal value and leaves every 1 in place. For example, hand 3,3,8,1 keeps the identity and the
// swap of cards 0 and 1, which gives two points; hand 1,1,5,7 keeps only the identity.
SolutionIdentity::SolutionIdentity(const Hand& hand) : m_hand(hand) {
    std::array<int, 4> swap{0, 1, 2, 3};
    do {
        bool keepsValues = true;
        for (int i = 0; i < 4; ++i) {
            // A 1 is a constant, so moving it around gives nothing new.
            if (hand[swap[i]] != hand[i] || (hand[i] == 1 && swap[i] != i)) keepsValues = false;
        }
        if (!keepsValues) continue;
        CardPoint point{};
        // A 1 becomes the constant 1. Any other card takes the coordinate of the card it is
        // swapped with, so equal cards trade their random values.
        for (int i = 0; i < 4; ++i) point[i] = hand[i] == 1 ? 1 : kRandomPoint[swap[i]];
        m_points.push_back(point);
    } while (std::next_permutation(swap.begin(), swap.end()));
}

std::vector<std::uint64_t> SolutionIdentity::plainKeys(
    std::span<const PlayedSteps> solutions) const {
    // The identity order is first, because next_permutation starts from 0,1,2,3 and the identity
    // always passes the check.
    return keysAt(solutions, std::span(m_points).first(1));
}

std::vector<std::uint64_t> SolutionIdentity::classKeys(
    std::span<const PlayedSteps> solutions) const {
    return keysAt(solutions, m_points);
}

std::vector<std::uint64_t> SolutionIdentity::keysAt(std::span<const PlayedSteps> solutions,
                                                    std::span<const CardPoint> points) const {
    // Laid out solution by solution: solution s fills entries s*points.size() up to
    // (s+1)*points.size().
    std::vector<FieldQuotient> values;
    values.reserve(solutions.size() * points.size());
    for (const PlayedSteps& steps : solutions) {
        for (const CardPoint& point : points) {
            std::array<FieldQuotient, 6> operands{};
            // Cards enter as n/1. The two slots after them hold the results of steps one and two,
            // and the result of step three goes straight into values.
            for (int i = 0; i < 4; ++i) operands[i] = {point[i], 1};
            for (int k = 0; k < 2; ++k) {
                operands[kStepOneResult + k] =
                    combine(operands[steps[k].first], steps[k].op, operands[steps[k].second]);
            }
            values.push_back(
                combine(operands[steps[2].first], steps[2].op, operands[steps[2].second]));
        }
    }

    // One inversion for all denominators: invert their product, then peel it apart.
    std::vector<std::uint64_t> prefix(values.size() + 1, 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A zero denominator counts as 1 here, so it cannot zero the product and make it
        // impossible to invert.
        const std::uint64_t den = values[i].den == 0 ? 1 : values[i].den;
        prefix[i + 1] = pf::multiply(prefix[i], den);
    }
    std::uint64_t inverse = pf::inverse(prefix.back());
    std::vector<std::uint64_t> quotients(values.size());
    // Before index i, inverse is 1/(d0*...*di), and inverse*prefix[i] is 1/di. For dens 2 and 3:
    // prefix is 1,2,6 and inverse is 1/6. At i=1 the quotient is n1*(1/6)*2 = n1/3 and inverse
    // becomes 1/2. At i=0 the quotient is n0/2.
    for (std::size_t i = values.size(); i-- > 0;) {
        if (values[i].den == 0) {
            quotients[i] = kVanished;
            continue;
        }
        quotients[i] = pf::multiply(values[i].num, pf::multiply(inverse, prefix[i]));
        inverse = pf::multiply(inverse, values[i].den);
    }

    std::vector<std::uint64_t> keys(solutions.size());
    for (std::size_t s = 0; s < solutions.size(); ++s) {
        const auto first = quotients.begin() + static_cast<std::ptrdiff_t>(s * points.size());
        // Taking the minimum makes the key the same whichever swap a solution was written under.
        // kVanished lies above every residue, so it wins only when every point's denominator
        // vanished.
        keys[s] = *std::min_element(first, first + static_cast<std::ptrdiff_t>(points.size()));
    }
    return keys;
}
