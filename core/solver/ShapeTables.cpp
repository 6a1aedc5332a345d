#include "core/solver/ShapeTables.h"

#include "core/solver/EvaluateInfix.h"
#include "core/solver/ReduceParentheses.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The ten bracketings in candidate order.
constexpr ParenPattern kShapes[kShapeCount] = {
    {{1, 0, 0, 0}, {0, 1, 0, 0}},  // (a o1 b) o2 c o3 d
    {{0, 1, 0, 0}, {0, 0, 1, 0}},  // a o1 (b o2 c) o3 d
    {{0, 0, 1, 0}, {0, 0, 0, 1}},  // a o1 b o2 (c o3 d)
    {{1, 0, 0, 0}, {0, 0, 1, 0}},  // (a o1 b o2 c) o3 d
    {{0, 1, 0, 0}, {0, 0, 0, 1}},  // a o1 (b o2 c o3 d)
    {{2, 0, 0, 0}, {0, 1, 1, 0}},  // ((a o1 b) o2 c) o3 d
    {{1, 1, 0, 0}, {0, 0, 2, 0}},  // (a o1 (b o2 c)) o3 d
    {{0, 2, 0, 0}, {0, 0, 1, 1}},  // a o1 ((b o2 c) o3 d)
    {{0, 1, 1, 0}, {0, 0, 0, 2}},  // a o1 (b o2 (c o3 d))
    {{1, 0, 1, 0}, {0, 1, 0, 1}},  // (a o1 b) o2 (c o3 d)
};

// Single-digit stand-ins: only the positions of numbers and operators matter here.
constexpr Hand kSampleRow = {1, 2, 3, 4};

bool hasParentheses(const ParenPattern& pattern) {
    return std::any_of(pattern.opens.begin(), pattern.opens.end(), [](int n) { return n > 0; });
}

// The postfix order of numbers (N) and operators (O) tells the tree apart.
EvaluationTree treeOfPostfix(const std::vector<PostfixToken>& postfix) {
    std::string signature;
    for (const PostfixToken& token : postfix) signature += token.op == 0 ? 'N' : 'O';
    if (signature == "NNONONO") return kTreeLeftChain;
    if (signature == "NNNOONO") return kTreeLeftInner;
    if (signature == "NNNONOO") return kTreeRightInner;
    if (signature == "NNNNOOO") return kTreeRightChain;
    if (signature == "NNONNOO") return kTreePairs;
    throw std::logic_error("unexpected postfix form " + signature);
}

int findOrAddPattern(std::vector<ParenPattern>& patterns, const ParenPattern& pattern) {
    const auto found = std::find(patterns.begin(), patterns.end(), pattern);
    if (found != patterns.end()) return static_cast<int>(found - patterns.begin());
    patterns.push_back(pattern);
    return static_cast<int>(patterns.size()) - 1;
}

ShapeTables buildShapeTables() {
    ShapeTables tables;
    tables.patterns.assign(std::begin(kShapes), std::end(kShapes));
    const std::array<OperatorTriple, 64> triples = operatorTriples();

    // The pattern list grows while it is walked, until removal yields nothing new.
    for (std::size_t p = 0; p < tables.patterns.size(); ++p) {
        const ParenPattern pattern = tables.patterns[p];
        int reduced = kNoPattern;
        if (hasParentheses(pattern)) {
            const std::string text = writeExpression(kSampleRow, triples[0], pattern);
            reduced = findOrAddPattern(tables.patterns,
                                       readParenPattern(removeFirstParenthesisPair(text)));
        }
        tables.reducedPattern.push_back(reduced);

        std::array<std::uint8_t, 64> trees{};
        for (int t = 0; t < 64; ++t) {
            const std::string text = writeExpression(kSampleRow, triples[t], pattern);
            trees[t] = static_cast<std::uint8_t>(treeOfPostfix(infixToPostfix(text)));
        }
        tables.treeOf.push_back(trees);
    }

    for (int k = 0; k < kShapeCount; ++k) {
        for (int t = 0; t < 64; ++t) {
            tables.shapesByTree[t][tables.treeOf[k][t]] |= static_cast<std::uint16_t>(1u << k);
        }
    }
    return tables;
}

}  // namespace

const ShapeTables& getShapeTables() {
    static const ShapeTables tables = buildShapeTables();
    return tables;
}
