#pragma once

#include "core/bank/FourCardHands.h"

#include <istream>
#include <vector>

// Reads the difficulty ranking: lines "rank,a b c d,..." with ranks 1, 2, 3, ... in order.
// Lines starting with '#' and the header line "Rank,..." are skipped. Returns the hands in
// rank order (element i has rank i + 1), each sorted ascending. Throws std::runtime_error,
// naming the line, on a line it cannot read or a rank out of sequence.
std::vector<Hand> readRankedHands(std::istream& in);
