#pragma once

#include "core/solver/ParenPattern.h"

#include <array>
#include <cstdint>
#include <vector>

// The five ways three operators can bind four numbers in a row a o1 b o2 c o3 d. Every
// candidate text, however it is bracketed, is evaluated as one of these trees.
enum EvaluationTree : int {
    kTreeLeftChain = 0,   // ((a o1 b) o2 c) o3 d
    kTreeLeftInner = 1,   // (a o1 (b o2 c)) o3 d
    kTreeRightInner = 2,  // a o1 ((b o2 c) o3 d)
    kTreeRightChain = 3,  // a o1 (b o2 (c o3 d))
    kTreePairs = 4,       // (a o1 b) o2 (c o3 d)
};
inline constexpr int kTreeCount = 5;
inline constexpr int kShapeCount = 10;
inline constexpr int kNoPattern = -1;

// What the bracketings mean, worked out once by running the text rules themselves (the
// infix parser and the parenthesis removal) on sample texts, so that the fast solver can
// reason about patterns instead of texts.
struct ShapeTables {
    // Patterns 0 to 9 are the ten candidate shapes; the rest are what the parenthesis removal
    // makes of them.
    std::vector<ParenPattern> patterns;
    // The pattern left after removing the first pair of parentheses; kNoPattern when there is
    // no "(".
    std::vector<int> reducedPattern;
    // The tree the parser builds for a pattern under each operator triple.
    std::vector<std::array<std::uint8_t, 64>> treeOf;
    // Per triple and tree, the bit set of candidate shapes that parse to that tree.
    std::array<std::array<std::uint16_t, kTreeCount>, 64> shapesByTree{};
};

const ShapeTables& getShapeTables();
