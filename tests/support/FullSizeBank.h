#pragma once

#include "core/bank/BankBuilder.h"
#include "core/bank/ExactTwentyFour.h"
#include "core/bank/FourCardHands.h"
#include "core/state/Level.h"

#include <string>
#include <vector>

// The rows of a bank of the game's size: the given rows first, in their order, then each
// level filled up to its 598, 479 or 285 questions with hands that make 24. The filling rows
// carry a prefix of 7s, which no given row uses, so none of them repeats a given row.
inline std::vector<BankRow> fullSizeBankRows(std::vector<BankRow> rows) {
    static const std::vector<Hand> solvable = [] {
        std::vector<Hand> hands;
        for (const Hand& hand : allFourCardHands())
            if (makesTwentyFour(hand)) hands.push_back(hand);
        return hands;
    }();
    for (int level = 0; level < kLevelCount; ++level) {
        const std::string code = std::to_string(level);
        int count = 0;
        for (const BankRow& row : rows) count += row.level == code ? 1 : 0;
        const std::string prefix = level == 2 ? "777" : "77";
        for (std::size_t i = 0; count < levelSize(level); ++i, ++count) {
            const Hand& hand = solvable.at(i);
            rows.push_back({prefix + std::to_string(hand[0]) + "b" + std::to_string(hand[1]) + "b" +
                                std::to_string(hand[2]) + "b" + std::to_string(hand[3]),
                            code});
        }
    }
    return rows;
}
