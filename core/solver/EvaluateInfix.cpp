/*
 * Evaluates an expression text in two passes: an operator stack turns it into postfix, then a
 * value stack folds the postfix in double precision. EvaluateInfix chains the two.
 */
#include "core/solver/EvaluateInfix.h"

#include <string>

// Both stacks and the output are sized once from the text (no sequence has more entries than
// the text has characters) and used by index: the solver's reference runs this 15360 times per
// query.

namespace {

int precedenceLevel(char op) {
    switch (op) {
        case '*':
        case '/':
            return 1;
        case '+':
        case '-':
            return 0;
        default:
            // Any other character, '(' among them, gets -1, so a '(' on the stack stops the
            // popping for any operator.
            return -1;
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::vector<PostfixToken> infixToPostfix(std::string_view text) {
    std::string operators(text.size(), '\0');
    std::size_t depth = 0;
    std::vector<PostfixToken> postfix(text.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            int number = c - '0';
            // At most two digits are read: "13" gives 1*10+3 = 13, and the index moves past the
            // second digit.
            if (i + 1 < text.size() && isDigit(text[i + 1]))
                number = number * 10 + (text[++i] - '0');
            postfix[length++] = {0, number};
        } else if (c == '(') {
            operators[depth++] = c;
        } else if (c == ')') {
            // Pops operators down to the matching '(', which is then dropped; an unmatched ')'
            // just empties the stack.
            while (depth > 0 && operators[depth - 1] != '(')
                postfix[length++] = {operators[--depth], 0};
            if (depth > 0) --depth;
        } else {
            // With >=, an operator of equal level pops first, so "8-2-1" yields 8 2 - 1 -, which
            // is 5.
            while (depth > 0 && precedenceLevel(operators[depth - 1]) >= precedenceLevel(c)) {
                postfix[length++] = {operators[--depth], 0};
            }
            operators[depth++] = c;
        }
    }
    while (depth > 0) postfix[length++] = {operators[--depth], 0};
    postfix.resize(length);
    return postfix;
}

double evaluatePostfix(const std::vector<PostfixToken>& postfix) {
    std::vector<double> values(postfix.size());
    std::size_t depth = 0;
    for (const PostfixToken& token : postfix) {
        if (token.op == 0) {
            values[depth++] = token.number;
            continue;
        }
        // A sequence with too few operands for its operator gives 0 instead of reading below the
        // stack.
        if (depth < 2) return 0.0;
        const double right = values[--depth];
        const double left = values[--depth];
        double result = 0.0;
        switch (token.op) {
            case '+':
                result = left + right;
                break;
            case '-':
                result = left - right;
                break;
            case '*':
                result = left * right;
                break;
            case '/':
                if (right == 0.0) return 0.0;
                result = left / right;
                break;
            default:
                return 0.0;
        }
        values[depth++] = result;
    }
    // An empty sequence is 0.
    return depth == 0 ? 0.0 : values[depth - 1];
}

double EvaluateInfix(std::string_view text) {
    return evaluatePostfix(infixToPostfix(text));
}
