/*
 * Turns a ranking of hands into bank rows. buildBankRows sorts each hand and checks the ranking
 * against the hands that make 24, then gives each hand a level from its rank, a prefix from level
 * and rank, and a card order from hand and rank. The helpers depend only on their arguments and
 * the level sizes.
 */
#include "core/bank/BankBuilder.h"

#include "core/bank/ExactTwentyFour.h"
#include "core/state/Level.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// The 24 orders of four positions, in lexicographic order.
std::vector<std::array<int, 4>> allArrangements() {
    std::vector<std::array<int, 4>> orders;
    std::array<int, 4> order = {0, 1, 2, 3};
    // The do-while stores {0,1,2,3} before the first step; next_permutation returns false after
    // 3,2,1,0, which leaves 24 orders.
    do orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

std::string formatQuestion(const std::string& prefix, const Hand& cards) {
    std::string text = prefix;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // For example, prefix "47" and cards 3,8,3,8 give "473b8b3b8".
        if (i > 0) text += 'b';
        text += std::to_string(cards[i]);
    }
    return text;
}

void checkIsSolvableSet(const std::vector<Hand>& rankedHands) {
    std::set<Hand> solvable;
    for (const Hand& hand : allFourCardHands())
        if (makesTwentyFour(hand)) solvable.insert(hand);
    if (solvable.size() != static_cast<std::size_t>(kBankSize))
        throw std::runtime_error("found " + std::to_string(solvable.size()) +
                                 " hands that make 24, expected " + std::to_string(kBankSize));

    // Each ranked hand must be solvable and unique, and their count must match, so the ranking is
    // exactly the solvable set.
    std::set<Hand> seen;
    for (std::size_t i = 0; i < rankedHands.size(); ++i) {
        const Hand& hand = rankedHands[i];
        const std::string name =
            "rank " + std::to_string(i + 1) + " (" + formatQuestion("", hand) + ")";
        if (!solvable.count(hand)) throw std::runtime_error(name + " does not make 24");
        if (!seen.insert(hand).second) throw std::runtime_error(name + " is ranked twice");
    }
    if (seen.size() != solvable.size())
        throw std::runtime_error("the ranking holds " + std::to_string(seen.size()) + " of the " +
                                 std::to_string(solvable.size()) + " hands that make 24");
}

}  // namespace

int levelOfRank(int rank) {
    int last = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        // Sizes add up. If level 0 holds 598, rank 598 is level 0 and rank 599 is level 1. Ranks
        // of 0 or below also give level 0.
        last += levelSize(level);
        if (rank <= last) return level;
    }
    throw std::out_of_range("rank " + std::to_string(rank) + " beyond the bank");
}

std::string questionPrefix(int level, int rank) {
    // Always two digits, 10 to 99. For example, level 0 rank 1 gives 37 % 90 + 10 = 47.
    if (level < 2) return std::to_string((rank * 37 + level * 11) % 90 + 10);
    // Always 100 to 999. For example, rank 16 gives 848 + 100 = 948, which becomes "94".
    const int digits = (rank * 53) % 900 + 100;
    // A level-2 text starting with '9' is read with a two-character prefix.
    return std::to_string(digits >= 900 ? digits / 10 : digits);
}

Hand arrangeCards(const Hand& hand, int rank) {
    static const std::vector<std::array<int, 4>> arrangements = allArrangements();
    // For example, hand 1,2,3,4 at rank 1 gives mix 73, and 73 % 24 = 1 picks order 0,1,3,2, so
    // the cards are 1,2,4,3.
    const int mix = rank * 7 + hand[0] + 3 * hand[1] + 5 * hand[2] + 11 * hand[3];
    const auto& order = arrangements[static_cast<std::size_t>(mix) % arrangements.size()];
    Hand cards{};
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = hand[static_cast<std::size_t>(order[i])];
    return cards;
}

std::vector<BankRow> buildBankRows(const std::vector<Hand>& rankedHands) {
    // Sorting lets hands given in any card order match the ascending hands of allFourCardHands.
    std::vector<Hand> hands = rankedHands;
    for (Hand& hand : hands) std::sort(hand.begin(), hand.end());
    checkIsSolvableSet(hands);
    std::vector<BankRow> rows;
    rows.reserve(hands.size());
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        const int level = levelOfRank(rank);
        rows.push_back({formatQuestion(questionPrefix(level, rank), arrangeCards(hands[i], rank)),
                        std::to_string(level)});
    }
    // Ranks already run level by level, so rank order is also the stored order.
    return rows;
}
