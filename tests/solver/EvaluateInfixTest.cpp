/*
 * Checks the infix evaluator, its conversion to postfix, and the test for a value close enough to
 * 24, each against a table of cases. Every failure is tagged with the case's text or value. A
 * helper turns postfix tokens back into strings so that a whole token sequence compares at once.
 */
#include "core/solver/EvaluateInfix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Evaluation {
    const char* text;
    double value;
};

std::vector<std::string> tokens(const std::vector<PostfixToken>& postfix) {
    std::vector<std::string> texts;
    for (const PostfixToken& token : postfix) {
        // A token whose op is 0 is a number; any other token is its operator character. For
        // example, "13-1*2-13" reads as 13 1 2 * - 13 -.
        texts.push_back(token.op == 0 ? std::to_string(token.number) : std::string(1, token.op));
    }
    return texts;
}

}  // namespace

// Precedence, left-to-right order among equal levels and parentheses decide the double value;
// a division by zero anywhere makes the whole text worth 0.
TEST(EvaluateInfix, followsPrecedenceLeftToRightAndStopsAtDivisionByZero) {
    const Evaluation cases[] = {
        {"13-1*2-13", -2.0},
        {"1+2*3", 7.0},
        {"(1+2)*3", 9.0},
        {"10-4-3", 3.0},
        {"12/2/3", 2.0},
        {"1/3*3", 1.0 / 3.0 * 3.0},
        {"8/(3-8/3)", 8.0 / (3.0 - 8.0 / 3.0)},
        {"((1+2)+3)*4", 24.0},
        {"13*13-12", 157.0},
        {"1*(2+(3+4))", 9.0},
        {"8/(3-3)", 0.0},
        {"(1+2)/(3-3)*4", 0.0},
        {"24+1/(2-2)", 0.0},
        {"6*4/(1-1)", 0.0},
    };
    // Doubles are compared exactly, so inexact cases such as 1/3*3 write their expected value as
    // the same double arithmetic.
    for (const Evaluation& c : cases) EXPECT_EQ(EvaluateInfix(c.text), c.value) << c.text;
}

TEST(EvaluateInfix, writesEqualLevelsLeftToRightInPostfix) {
    const struct {
        const char* text;
        std::vector<std::string> postfix;
    } cases[] = {
        {"13-1*2-13", {"13", "1", "2", "*", "-", "13", "-"}},
        {"(1+2)*(12+4)", {"1", "2", "+", "12", "4", "+", "*"}},
        {"1+2*3/4", {"1", "2", "3", "*", "4", "/", "+"}},
    };
    for (const auto& c : cases) EXPECT_EQ(tokens(infixToPostfix(c.text)), c.postfix) << c.text;
}

// The window around 24 includes both bounds and never admits NaN.
TEST(IsWorth24, acceptsTheClosedWindowOnly) {
    const struct {
        double value;
        bool worth24;
    } cases[] = {
        {24.0, true},
        {23.98, true},
        {24.02, true},
        {8.0 / (3.0 - 8.0 / 3.0), true},
        {23.979999, false},
        {24.020001, false},
        {0.0, false},
        {-24.0, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
    };
    // 23.979999 and 24.020001 fail while 23.98 and 24.02 pass, so both bounds count; 8/(3-8/3) is
    // not exactly 24 as a double, yet it passes.
    for (const auto& c : cases) EXPECT_EQ(isWorth24(c.value), c.worth24) << c.value;
}
