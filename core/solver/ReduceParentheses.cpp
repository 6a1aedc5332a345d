/*
 * Simplifies solution texts by removing one pair of parentheses whenever the result is still worth
 * 24, and drops repeated texts.
 */
#include "core/solver/ReduceParentheses.h"

#include "core/solver/EvaluateInfix.h"

#include <algorithm>
#include <vector>

std::string removeFirstParenthesisPair(std::string_view text) {
    std::string reduced(text);
    const std::size_t open = reduced.find('(');
    if (open == std::string::npos) return reduced;
    const std::size_t firstClose = reduced.find(')');
    // In "((1+2)*3)*4" a second '(' comes before the first ')', so the first '(' is paired with
    // the last ')'.
    const bool nested = reduced.find('(', open + 1) < firstClose;
    reduced.erase(open, 1);
    // The search runs after the erase, so its positions refer to the shortened text.
    const std::size_t close = nested ? reduced.rfind(')') : reduced.find(')');
    if (close != std::string::npos) reduced.erase(close, 1);
    return reduced;
}

void ReduceParentheses(std::deque<std::string>& resultQueue) {
    std::vector<std::string> distinct;
    auto keep = [&distinct](std::string text) {
        if (std::find(distinct.begin(), distinct.end(), text) == distinct.end()) {
            distinct.push_back(std::move(text));
        }
    };
    while (!resultQueue.empty()) {
        std::string text = std::move(resultQueue.front());
        resultQueue.pop_front();
        if (text.find('(') == std::string::npos) {
            keep(std::move(text));
            continue;
        }
        std::string reduced = removeFirstParenthesisPair(text);
        // The original text is kept when the shorter text no longer counts as 24.
        keep(isWorth24(EvaluateInfix(reduced)) ? std::move(reduced) : std::move(text));
    }
    resultQueue.assign(std::make_move_iterator(distinct.begin()),
                       std::make_move_iterator(distinct.end()));
}
