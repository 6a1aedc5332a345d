#pragma once

#include "core/state/Hand.h"

#include <array>

using OperatorTriple = std::array<char, 3>;

// The operator alphabet; its order is the order of enumeration.
inline constexpr char kOperatorAlphabet[] = "+-*/";

// All 24 arrangements of the hand by the swap recursion, starting from the given order; equal
// numbers give equal rows, and all of them are kept.
std::array<Hand, 24> arrangeNumbers(const Hand& numbers);

// All 64 operator triples in the alphabet's lexicographic order, the first operator varying
// slowest: "+++", "++-", "++*", "++/", "+-+", ..., "///".
std::array<OperatorTriple, 64> operatorTriples();
