// Every hand of four numbers 1 to 13, as a multiset and in several orders.

#include "core/bank/FourCardHands.h"
#include "core/solver/ReferenceSolver.h"
#include "core/solver/SolveQuery.h"
#include "support/Sanitized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

// An exact value, to check the double evaluation against; numerators stay far from overflow
// with four numbers up to 13.
struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;
    bool valid = true;
};

Rational normalised(std::int64_t num, std::int64_t den) {
    if (den == 0) return {0, 1, false};
    if (den < 0) num = -num, den = -den;
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g, true};
}

Rational apply(Rational l, char op, Rational r) {
    if (!l.valid || !r.valid) return {0, 1, false};
    switch (op) {
        case '+':
            return normalised(l.num * r.den + r.num * l.den, l.den * r.den);
        case '-':
            return normalised(l.num * r.den - r.num * l.den, l.den * r.den);
        case '*':
            return normalised(l.num * r.num, l.den * r.den);
        default:
            return normalised(l.num * r.den, l.den * r.num);
    }
}

// Recursive descent over the usual grammar, independent of the solver's own parser.
class ExactParser {
public:
    explicit ExactParser(const std::string& text) : m_text(text) {}

    Rational parse() {
        Rational value = sum();
        if (m_pos != m_text.size()) value.valid = false;
        return value;
    }

private:
    Rational sum() {
        Rational value = product();
        while (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) {
            const char op = m_text[m_pos++];
            value = apply(value, op, product());
        }
        return value;
    }
    Rational product() {
        Rational value = factor();
        while (m_pos < m_text.size() && (m_text[m_pos] == '*' || m_text[m_pos] == '/')) {
            const char op = m_text[m_pos++];
            value = apply(value, op, factor());
        }
        return value;
    }
    Rational factor() {
        if (m_pos < m_text.size() && m_text[m_pos] == '(') {
            ++m_pos;
            Rational value = sum();
            if (m_pos < m_text.size() && m_text[m_pos] == ')') {
                ++m_pos;
            } else {
                value.valid = false;
            }
            return value;
        }
        std::int64_t number = 0;
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            number = number * 10 + (m_text[m_pos++] - '0');
        }
        return {number, 1, m_pos > start};
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

std::string describe(const Hand& hand) {
    return std::to_string(hand[0]) + " " + std::to_string(hand[1]) + " " + std::to_string(hand[2]) +
           " " + std::to_string(hand[3]);
}

}  // namespace

// 458 of the 1820 hands have no solution, the longest list belongs to 2 2 4 6, and a hand
// scores hits exactly when it lists a line.
TEST(SolverSweep, countsEmptyAndLongestListsOverAllHands) {
    int empty = 0;
    std::size_t longest = 0;
    Hand longestHand{};
    for (const Hand& hand : allFourCardHands()) {
        const SolveResult result = SolveQuery(hand);
        EXPECT_EQ(result.hits == 0, result.lines.empty()) << describe(hand);
        if (result.lines.empty()) ++empty;
        if (result.lines.size() > longest) {
            longest = result.lines.size();
            longestHand = hand;
        }
    }
    EXPECT_EQ(allFourCardHands().size(), 1820u);
    EXPECT_EQ(empty, 458);
    EXPECT_EQ(1820 - empty, 1362);
    EXPECT_EQ(longest, 154u);
    EXPECT_EQ(longestHand, (Hand{2, 2, 4, 6}));
}

// Every listed line is distinct, uses the hand's four numbers, and is exactly 24 as a fraction.
TEST(SolverSweep, everyLineIsADistinctExactTwentyFourOfTheHand) {
    for (const Hand& hand : allFourCardHands()) {
        const SolveResult result = SolveQuery(hand);
        std::vector<std::string> sorted = result.lines;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << describe(hand);
        for (const std::string& line : result.lines) {
            const Rational value = ExactParser(line).parse();
            EXPECT_TRUE(value.valid && value.num == 24 && value.den == 1)
                << describe(hand) << ": " << line;
            std::vector<int> used;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (!std::isdigit(static_cast<unsigned char>(line[i]))) continue;
                int n = line[i] - '0';
                if (i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
                    n = n * 10 + (line[++i] - '0');
                }
                used.push_back(n);
            }
            std::sort(used.begin(), used.end());
            EXPECT_EQ(used, std::vector<int>(hand.begin(), hand.end())) << line;
        }
    }
}

// The fast solver writes exactly what the text-parsing one writes, for every hand, in input
// orders that change the order of the lines.
struct InputOrder {
    const char* name;
    std::array<int, 4> positions;  // which number of the ascending hand goes where
};

constexpr InputOrder kOrders[] = {
    {"ascending", {0, 1, 2, 3}},
    {"descending", {3, 2, 1, 0}},
    {"rotated", {1, 2, 3, 0}},
    {"shuffled", {2, 0, 3, 1}},
};

// One test's share of the comparison: every shardCount-th hand from shard on, in one order.
struct AgreementSlice {
    InputOrder order;
    std::size_t shard;
    std::size_t shardCount;
};

void PrintTo(const AgreementSlice& slice, std::ostream* out) {
    *out << slice.order.name << " " << slice.shard << "/" << slice.shardCount;
}

class SolverAgreement : public testing::TestWithParam<AgreementSlice> {};

TEST_P(SolverAgreement, fastSolverMatchesTheReferenceByteForByte) {
    const AgreementSlice& slice = GetParam();
    const std::vector<Hand> hands = allFourCardHands();
    for (std::size_t i = slice.shard; i < hands.size(); i += slice.shardCount) {
        Hand hand{};
        for (int n = 0; n < 4; ++n) hand[n] = hands[i][slice.order.positions[n]];
        const SolveResult fast = SolveQuery(hand);
        const SolveResult reference = solveQueryReference(hand);
        ASSERT_EQ(fast.hits, reference.hits) << describe(hand);
        ASSERT_EQ(fast.lines, reference.lines) << describe(hand);
    }
}

std::vector<AgreementSlice> slicesToCompare() {
    std::vector<AgreementSlice> slices;
    if (!kSanitized) {
        for (const InputOrder& order : kOrders) slices.push_back({order, 0, 1});
        return slices;
    }
    // The reference is slow under the sanitizers: there every hand is compared once, the
    // orders taking turns.
    const std::size_t count = std::size(kOrders);
    for (std::size_t shard = 0; shard < count; ++shard) {
        slices.push_back({kOrders[shard], shard, count});
    }
    return slices;
}

INSTANTIATE_TEST_SUITE_P(AllHands, SolverAgreement, testing::ValuesIn(slicesToCompare()),
                         [](const testing::TestParamInfo<AgreementSlice>& info) {
                             return std::string(info.param.order.name);
                         });
