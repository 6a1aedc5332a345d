/*
 * Solves a query by brute force over every ordering, operator triple and bracketing, writing each
 * candidate as text and parsing it. Texts worth 24 are counted, kept once each, and then
 * simplified twice.
 */
#include "core/solver/ReferenceSolver.h"

#include "core/solver/EvaluateInfix.h"
#include "core/solver/ReduceParentheses.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

// The ten bracketings; A to D stand for the numbers, 1 to 3 for the operators.
constexpr const char* kShapeTemplates[10] = {
    "(A1B)2C3D",   "A1(B2C)3D",   "A1B2(C3D)",   "(A1B2C)3D",   "A1(B2C3D)",
    "((A1B)2C)3D", "(A1(B2C))3D", "A1((B2C)3D)", "A1(B2(C3D))", "(A1B)2(C3D)",
};

// Letters index the row and digits index the triple; parentheses are copied as they are.
std::string fillTemplate(const char* shape, const Hand& row, const OperatorTriple& ops) {
    std::string text;
    text.reserve(20);
    for (const char* p = shape; *p != '\0'; ++p) {
        if (*p >= 'A' && *p <= 'D') {
            text += std::to_string(row[*p - 'A']);
        } else if (*p >= '1' && *p <= '3') {
            text += ops[*p - '1'];
        } else {
            text += *p;
        }
    }
    return text;
}

}  // namespace

SolveResult solveQueryReference(const Hand& numbers) {
    const std::array<OperatorTriple, 64> triples = operatorTriples();
    SolveResult result;
    std::vector<std::string> distinct;
    for (const Hand& row : arrangeNumbers(numbers)) {
        for (const OperatorTriple& ops : triples) {
            for (const char* shape : kShapeTemplates) {
                std::string text = fillTemplate(shape, row, ops);
                if (!isWorth24(EvaluateInfix(text))) continue;
                // Every matching candidate counts, including repeated texts from equal cards or
                // different orderings.
                ++result.hits;
                if (std::find(distinct.begin(), distinct.end(), text) == distinct.end()) {
                    distinct.push_back(std::move(text));
                }
            }
        }
    }
    std::deque<std::string> queue(distinct.begin(), distinct.end());
    ReduceParentheses(queue);
    // A pass removes at most one pair from each text, so the second pass can strip the remaining
    // pair of a doubly bracketed shape.
    ReduceParentheses(queue);
    result.lines.assign(queue.begin(), queue.end());
    return result;
}
