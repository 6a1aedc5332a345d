#pragma once

#include "core/bank/FourCardHands.h"

#include <string>
#include <vector>

// One row of table data24: the question text and its level code.
struct BankRow {
    std::string text;
    std::string level;
    friend bool operator==(const BankRow&, const BankRow&) = default;
};

// Level of a difficulty rank 1..1362: the first 598 ranks are level 0, the next 479 level 1,
// the rest level 2.
int levelOfRank(int rank);

// The skipped prefix of a question text: two digits in levels 0 and 1; three digits in level 2,
// or two when the first digit is 9. Fixed by the level and the rank.
std::string questionPrefix(int level, int rank);

// The cards of an ascending hand in the order the question shows them: one of the 24
// arrangements, chosen from the hand and its rank.
Hand arrangeCards(const Hand& hand, int rank);

// The bank's rows in the order they are stored: level 0, 1, 2, each from easiest to hardest.
// rankedHands holds every hand in rank order, its cards in any order. Throws std::runtime_error
// unless they are exactly the hands that make 24, each once.
std::vector<BankRow> buildBankRows(const std::vector<Hand>& rankedHands);
