/*
 * Converts between solver texts and three-step lists over a hand. stepsFromText walks the postfix
 * tokens from infixToPostfix with a stack of operand ids: numbers claim cards, and operators
 * become steps. textFromSteps recursively writes from the last step back, adding parentheses from
 * operator precedence.
 */
#include "core/solver/StepsText.h"

#include "core/solver/EvaluateInfix.h"

#include <array>
#include <vector>

std::optional<PlayedSteps> stepsFromText(const Hand& hand, std::string_view text) {
    std::array<bool, 4> taken{};
    std::vector<int> operands;
    PlayedSteps steps{};
    int stepCount = 0;
    for (const PostfixToken& token : infixToPostfix(text)) {
        if (token.op == 0) {
            int card = 0;
            while (card < 4 && (taken[card] || hand[card] != token.number)) ++card;
            if (card == 4) return std::nullopt;
            taken[card] = true;
            operands.push_back(card);
            continue;
        }
        // Rejects an operator with fewer than two operands ready, or a fourth operator.
        if (operands.size() < 2 || stepCount == 3) return std::nullopt;
        const int second = operands.back();
        operands.pop_back();
        const int first = operands.back();
        operands.back() = kStepOneResult + stepCount;
        steps[stepCount++] = PlayedStep{first, token.op, second};
    }
    // Three steps leaving exactly one value mean all four cards were used.
    if (stepCount != 3 || operands.size() != 1) return std::nullopt;
    return steps;
}

namespace {

int operatorPrecedence(char op) {
    return op == '*' || op == '/' ? 1 : 0;
}

struct Written {
    std::string text;
    int precedence;  // 2 for a number
};

Written write(const Hand& hand, const PlayedSteps& steps, int operand) {
    // A card is written as its value, with precedence 2, so it never takes parentheses.
    if (operand < kStepOneResult) return {std::to_string(hand[operand]), 2};
    const PlayedStep& step = steps[operand - kStepOneResult];
    const int precedence = operatorPrecedence(step.op);
    Written left = write(hand, steps, step.first);
    Written right = write(hand, steps, step.second);
    // A left operand of the same level needs no parentheses, because evaluation runs left to
    // right.
    if (left.precedence < precedence) left.text = "(" + left.text + ")";
    // Operators of one level apply from left to right, so a right operand of the same level
    // keeps its parentheses after '-' and '/', where the order matters.
    const bool ordered = step.op == '-' || step.op == '/';
    if (right.precedence < precedence || (right.precedence == precedence && ordered))
        right.text = "(" + right.text + ")";
    return {left.text + step.op + right.text, precedence};
}

}  // namespace

std::string textFromSteps(const Hand& hand, const PlayedSteps& steps) {
    // The result slot of step three is the root of the tree.
    return write(hand, steps, kStepOneResult + 2).text;
}
