/*
 * Checks the solver's listed lines and hit counts for chosen hands, running each result test
 * against both SolveQuery and solveQueryReference through one parameterised suite. Fixed hands pin
 * the exact lists and hits, and 1 2 3 4 pins the list's length and opening lines. Further hands
 * check that parentheses which change the value are kept and that divisions by a zero bracket are
 * skipped. Separate tests check that input order only reorders the lines and that numbers outside
 * 1 to 13 throw.
 */
#include "core/solver/EvaluateInfix.h"
#include "core/solver/ReferenceSolver.h"
#include "core/solver/SolveQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Solve = SolveResult (*)(const Hand&);

// Pairs a solver with the name gtest prints for it and uses as the test-name suffix.
struct Implementation {
    const char* name;
    Solve solve;
};

// Found by argument-dependent lookup, this lets gtest show the solver's name in messages instead
// of the struct's raw bytes.
void PrintTo(const Implementation& implementation, std::ostream* out) {
    *out << implementation.name;
}

// Wraps SolveQuery so it fits the Solve function-pointer signature beside solveQueryReference.
SolveResult fast(const Hand& hand) {
    return SolveQuery(hand);
}

// True only when the exact text is in the list, so a line that differs only in its parentheses
// counts as absent.
bool lists(const SolveResult& result, const std::string& line) {
    return std::find(result.lines.begin(), result.lines.end(), line) != result.lines.end();
}

}  // namespace

// Both the fast solver and the text-parsing reference must give the documented results.
class SolveQueryResults : public testing::TestWithParam<Implementation> {
protected:
    SolveResult run(const Hand& hand) const { return GetParam().solve(hand); }
};

TEST_P(SolveQueryResults, givesTheCompleteResultsOfKnownHands) {
    const struct {
        Hand hand;
        std::vector<std::string> lines;
        int hits;
    } cases[] = {
        {{6, 6, 6, 6}, {"6+6+6+6", "6*6-(6+6)", "6*6-6-6"}, 360},
        {{3, 3, 8, 8}, {"8/(3-8/3)", "8/(3-(8/3))"}, 8},
        {{1, 5, 5, 5}, {"(5-1/5)*5", "(5-(1/5))*5", "5*(5-1/5)", "5*(5-(1/5))"}, 24},
        {{1, 1, 1, 1}, {}, 0},
        {{13, 13, 13, 13}, {}, 0},
    };
    // hits is a separate count from the number of lines: 6 6 6 6 lists three lines yet scores 360.
    for (const auto& c : cases) {
        const SolveResult result = run(c.hand);
        EXPECT_EQ(result.lines, c.lines) << c.hand[0] << c.hand[1] << c.hand[2] << c.hand[3];
        EXPECT_EQ(result.hits, c.hits) << c.hand[0] << c.hand[1] << c.hand[2] << c.hand[3];
    }
}

// Commuted operands are separate lines; redundant inner parentheses of a nested form stay.
TEST_P(SolveQueryResults, listsOneTwoThreeFourInFirstAppearanceOrder) {
    const SolveResult result = run({1, 2, 3, 4});
    // 1 2 3 4 gives 116 lines and 464 hits. The first four show a flat form followed by its two
    // nested forms, whose inner parentheses are kept.
    ASSERT_EQ(result.lines.size(), 116u);
    EXPECT_EQ(std::vector<std::string>(result.lines.begin(), result.lines.begin() + 4),
              (std::vector<std::string>{"(1+2+3)*4", "((1+2)+3)*4", "(1+(2+3))*4", "1*2*3*4"}));
    EXPECT_EQ(result.hits, 464);
    EXPECT_TRUE(lists(result, "1*2*4*3"));
}

TEST_P(SolveQueryResults, neverDropsParenthesesThatChangeTheValue) {
    // 13-(1*2-13) is 13-(-11), which is 24. Dropping the brackets gives 13-2-13, which is -2, so
    // only the bracketed form may be listed.
    const SolveResult result = run({13, 1, 2, 13});
    EXPECT_TRUE(lists(result, "13-(1*2-13)"));
    EXPECT_FALSE(lists(result, "13-1*2-13"));
}

// 6*4/(1-1) and its like divide by a bracket worth zero: never listed, and the rest still is.
TEST_P(SolveQueryResults, skipsDivisionsByAZeroBracket) {
    const SolveResult result = run({6, 4, 1, 1});
    EXPECT_TRUE(lists(result, "6*4*1*1"));
    for (const std::string& line : result.lines) {
        // Each line is evaluated again from its text, independently of how the solver built it.
        EXPECT_TRUE(isWorth24(EvaluateInfix(line))) << line;
        EXPECT_EQ(line.find("/(1-1)"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Solvers, SolveQueryResults,
                         testing::Values(Implementation{"fast", &fast},
                                         Implementation{"reference", &solveQueryReference}),
                         [](const testing::TestParamInfo<Implementation>& info) {
                             // Turns each instance into a name such as
                             // Solvers/SolveQueryResults.givesTheCompleteResultsOfKnownHands/fast.
                             return std::string(info.param.name);
                         });

// The input order decides the order of the lines, never which lines there are.
TEST(SolveQuery, ordersLinesByTheInputOrder) {
    // SolveQuery also accepts the four numbers as separate arguments.
    const SolveResult forward = SolveQuery(1, 2, 3, 4);
    const SolveResult backward = SolveQuery(4, 3, 2, 1);
    // With reversed input the first line starts with 4, where for 1 2 3 4 it was (1+2+3)*4.
    EXPECT_EQ(backward.lines.front(), "4*(3+2+1)");
    EXPECT_NE(forward.lines, backward.lines);
    // Compared as sets, the two lists hold the same lines.
    EXPECT_EQ(std::set<std::string>(forward.lines.begin(), forward.lines.end()),
              std::set<std::string>(backward.lines.begin(), backward.lines.end()));
    EXPECT_EQ(forward.hits, backward.hits);
}

TEST(SolveQuery, rejectsNumbersOutsideOneToThirteen) {
    EXPECT_THROW(SolveQuery(0, 1, 2, 3), std::out_of_range);
    EXPECT_THROW(SolveQuery(1, 2, 3, 14), std::out_of_range);
    // 13 is inside the range, and repeated numbers are allowed.
    EXPECT_NO_THROW(SolveQuery(1, 13, 1, 13));
}
