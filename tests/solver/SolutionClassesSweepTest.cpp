// The solution classes of every hand against a slow grouping by exact symbolic algebra: each
// solution becomes a quotient of polynomials in the card variables, and two solutions are one
// class when cross-multiplying gives identical polynomials under some swap of equal cards.

#include "core/bank/ExactTwentyFour.h"
#include "core/bank/FourCardHands.h"
#include "core/solver/SolutionClasses.h"
#include "support/Sanitized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Exponents of x0..x3 to coefficient; a card 1 is the constant 1 and gets no variable.
using Monomial = std::array<int, 4>;
using Polynomial = std::map<Monomial, std::int64_t>;

Polynomial trimmed(Polynomial p) {
    std::erase_if(p, [](const auto& term) { return term.second == 0; });
    return p;
}

Polynomial plus(const Polynomial& a, const Polynomial& b, std::int64_t sign) {
    Polynomial sum = a;
    for (const auto& [m, c] : b) sum[m] += sign * c;
    return trimmed(sum);
}

Polynomial times(const Polynomial& a, const Polynomial& b) {
    Polynomial product;
    for (const auto& [ma, ca] : a) {
        for (const auto& [mb, cb] : b) {
            Monomial m{};
            for (int i = 0; i < 4; ++i) m[i] = ma[i] + mb[i];
            product[m] += ca * cb;
        }
    }
    return trimmed(product);
}

// The polynomial with x_i renamed x_swap[i].
Polynomial renamed(const Polynomial& p, const std::array<int, 4>& swap) {
    Polynomial renamed;
    for (const auto& [m, c] : p) {
        Monomial moved{};
        for (int i = 0; i < 4; ++i) moved[swap[i]] = m[i];
        renamed[moved] = c;
    }
    return renamed;
}

struct Symbolic {
    Polynomial num, den;
    friend auto operator<=>(const Symbolic&, const Symbolic&) = default;
};

struct Node {
    std::int64_t num = 0, den = 1;  // the exact value, reduced
    Symbolic form;
    std::string text;
};

// The symbolic form is the slow part, so it is only worked out for trees worth 24.
std::optional<Node> apply(const Node& l, char op, const Node& r, bool symbolic) {
    std::int64_t num = 0, den = 1;
    Symbolic form;
    switch (op) {
        case '+':
        case '-': {
            const std::int64_t sign = op == '+' ? 1 : -1;
            num = l.num * r.den + sign * r.num * l.den;
            den = l.den * r.den;
            if (symbolic) {
                form = {plus(times(l.form.num, r.form.den), times(r.form.num, l.form.den), sign),
                        times(l.form.den, r.form.den)};
            }
            break;
        }
        case '*':
            num = l.num * r.num;
            den = l.den * r.den;
            if (symbolic) form = {times(l.form.num, r.form.num), times(l.form.den, r.form.den)};
            break;
        default:
            if (r.num == 0) return std::nullopt;
            num = l.num * r.den;
            den = l.den * r.num;
            if (symbolic) form = {times(l.form.num, r.form.den), times(l.form.den, r.form.num)};
    }
    if (den < 0) num = -num, den = -den;
    const std::int64_t g = std::gcd(num, den);
    return Node{num / g, den / g, form, symbolic ? "(" + l.text + op + r.text + ")" : ""};
}

// Every tree of one of the five shapes over the cards in one order, with every operator triple.
void collectSolutions(const std::array<Node, 4>& v, std::map<Symbolic, std::string>& out) {
    static constexpr std::string_view kOps = "+-*/";
    for (char o1 : kOps) {
        for (char o2 : kOps) {
            for (char o3 : kOps) {
                const auto trees = [&](bool symbolic) {
                    const auto join = [&](const std::optional<Node>& l, char op,
                                          const std::optional<Node>& r) -> std::optional<Node> {
                        if (!l || !r) return std::nullopt;
                        return apply(*l, op, *r, symbolic);
                    };
                    return std::array<std::optional<Node>, 5>{
                        join(join(join(v[0], o1, v[1]), o2, v[2]), o3, v[3]),
                        join(join(v[0], o1, join(v[1], o2, v[2])), o3, v[3]),
                        join(v[0], o1, join(join(v[1], o2, v[2]), o3, v[3])),
                        join(v[0], o1, join(v[1], o2, join(v[2], o3, v[3]))),
                        join(join(v[0], o1, v[1]), o2, join(v[2], o3, v[3])),
                    };
                };
                const std::array<std::optional<Node>, 5> values = trees(false);
                std::array<std::optional<Node>, 5> forms;
                for (std::size_t t = 0; t < values.size(); ++t) {
                    if (!values[t] || values[t]->num != 24 || values[t]->den != 1) continue;
                    if (!forms[t]) forms = trees(true);
                    out.emplace(forms[t]->form, forms[t]->text);
                }
            }
        }
    }
}

bool sameSolution(const Symbolic& a, const Symbolic& b,
                  const std::vector<std::array<int, 4>>& swaps) {
    for (const std::array<int, 4>& swap : swaps) {
        if (times(a.num, renamed(b.den, swap)) == times(renamed(b.num, swap), a.den)) return true;
    }
    return false;
}

std::string describe(const Hand& hand) {
    return std::to_string(hand[0]) + " " + std::to_string(hand[1]) + " " + std::to_string(hand[2]) +
           " " + std::to_string(hand[3]);
}

class SolutionClassesSweep : public testing::TestWithParam<int> {};

}  // namespace

// The symbolic grouping and the fast classes agree hand by hand: the same number of classes,
// and two solutions share a fast class exactly when they share a symbolic group.
TEST_P(SolutionClassesSweep, agreesWithExactSymbolicGroupingOnEveryHand) {
    // The symbolic algebra is slow under the sanitizers: there every eighth hand is checked.
    const std::size_t stride = kSanitized ? 4 * 8 : 4;
    const std::vector<Hand> hands = allFourCardHands();
    for (std::size_t h = GetParam(); h < hands.size(); h += stride) {
        const Hand& hand = hands[h];
        std::array<Node, 4> cards;
        for (int i = 0; i < 4; ++i) {
            Monomial m{};
            if (hand[i] != 1) m[i] = 1;
            cards[i] = Node{hand[i], 1, {{{m, 1}}, {{Monomial{}, 1}}}, std::to_string(hand[i])};
        }
        std::map<Symbolic, std::string> solutions;
        std::array<int, 4> order{0, 1, 2, 3};
        std::vector<std::array<int, 4>> swaps;
        do {
            collectSolutions({cards[order[0]], cards[order[1]], cards[order[2]], cards[order[3]]},
                             solutions);
            bool keepsValues = true;
            for (int i = 0; i < 4; ++i) keepsValues = keepsValues && hand[order[i]] == hand[i];
            if (keepsValues) swaps.push_back(order);
        } while (std::next_permutation(order.begin(), order.end()));

        std::vector<Symbolic> groups;
        std::map<int, int> classOfGroup;
        std::set<int> classesSeen;
        const SolutionClasses classes(hand);
        for (const auto& [form, text] : solutions) {
            int group = 0;
            while (group < static_cast<int>(groups.size()) &&
                   !sameSolution(groups[group], form, swaps))
                ++group;
            if (group == static_cast<int>(groups.size())) groups.push_back(form);

            const std::optional<int> found = classes.classOfText(text);
            ASSERT_TRUE(found.has_value()) << describe(hand) << ": " << text;
            const auto [entry, isNew] = classOfGroup.emplace(group, *found);
            EXPECT_EQ(entry->second, *found) << describe(hand) << ": " << text << " splits a class";
            if (isNew) {
                EXPECT_TRUE(classesSeen.insert(*found).second)
                    << describe(hand) << ": " << text << " joins two classes";
            }
        }
        ASSERT_EQ(classes.count(), static_cast<int>(groups.size())) << describe(hand);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SolutionClassesSweep, testing::Range(0, 4));

// Every hand with a solution has at least one class and none without; the most classes, 11,
// belong to 2 4 8 10 alone.
TEST(SolutionClassesCounts, solvableHandsHaveClassesAndTwoFourEightTenHasTheMost) {
    int solvable = 0, most = 0;
    std::vector<Hand> mostHands;
    for (const Hand& hand : allFourCardHands()) {
        const int count = SolutionClasses(hand).count();
        EXPECT_EQ(count > 0, makesTwentyFour(hand)) << describe(hand);
        if (count > 0) ++solvable;
        if (count > most) most = count, mostHands.clear();
        if (count == most) mostHands.push_back(hand);
    }
    EXPECT_EQ(solvable, 1362);
    EXPECT_EQ(most, 11);
    EXPECT_EQ(mostHands, (std::vector<Hand>{{2, 4, 8, 10}}));
}
