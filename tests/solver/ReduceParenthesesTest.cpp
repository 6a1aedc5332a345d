#include "core/solver/ReduceParentheses.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

// Only the first "(" is removed, with the last ")" when it opens a nested form, else with the
// first ")".
TEST(RemoveFirstParenthesisPair, removesTheOuterPairOfANestedForm) {
    const struct {
        const char* text;
        const char* reduced;
    } cases[] = {
        {"(1+2+3)*4", "1+2+3*4"},     {"((1+2)+3)*4", "(1+2)+3*4"}, {"(1+(2+3))*4", "1+(2+3)*4"},
        {"1+((2+3)*4)", "1+(2+3)*4"}, {"1*(2+(3+4))", "1*2+(3+4)"}, {"(1+2)*(3+4)", "1+2*(3+4)"},
        {"13-(1*2-13)", "13-1*2-13"}, {"6+6+6+6", "6+6+6+6"},
    };
    for (const auto& c : cases) EXPECT_EQ(removeFirstParenthesisPair(c.text), c.reduced) << c.text;
}

// A text keeps its parentheses when the shorter text is not worth 24 (a division by zero makes
// it worth 0), loses them when it is, and repeats are dropped in first-appearance order.
TEST(ReduceParentheses, keepsTheShorterTextOnlyWhenItIsStillWorth24) {
    std::deque<std::string> queue = {
        "(1+2+3)*4", "((1+2)+3)*4", "(1*2)*3*4", "1*2*3*4",
        "6*6-(6+6)", "8/(3-8/3)",   "(6+6)+6+6", "12/((1-1)+1)*2",
    };
    ReduceParentheses(queue);
    EXPECT_EQ(queue, (std::deque<std::string>{"(1+2+3)*4", "((1+2)+3)*4", "1*2*3*4", "6*6-(6+6)",
                                              "8/(3-8/3)", "6+6+6+6", "12/((1-1)+1)*2"}));
}

TEST(ReduceParentheses, removesAtMostOnePairPerPass) {
    std::deque<std::string> queue = {"((2*3)*4)*1"};
    ReduceParentheses(queue);
    EXPECT_EQ(queue, (std::deque<std::string>{"(2*3)*4*1"}));
    ReduceParentheses(queue);
    EXPECT_EQ(queue, (std::deque<std::string>{"2*3*4*1"}));
}
