#pragma once

#include <string_view>
#include <vector>

// One token of a postfix sequence: a number of one or two digits, or an operator character.
struct PostfixToken {
    char op = 0;  // '+', '-', '*' or '/'; 0 for a number
    int number = 0;

    friend bool operator==(const PostfixToken&, const PostfixToken&) = default;
};

// Infix to postfix by the shunting-yard rule: "*" and "/" bind tighter than "+" and "-", and
// operators of equal level apply from left to right. Parentheses never reach the output.
std::vector<PostfixToken> infixToPostfix(std::string_view text);

// The value of a postfix sequence in double precision. A division whose right operand is
// exactly 0.0 ends the evaluation with the value 0.
double evaluatePostfix(const std::vector<PostfixToken>& postfix);

// The value of one expression text made of numbers, "+-*/" and parentheses.
double EvaluateInfix(std::string_view text);

// A result counts as 24 inside the closed window [23.98, 24.02]; NaN never does.
inline bool isWorth24(double value) {
    return value >= 23.98 && value <= 24.02;
}
