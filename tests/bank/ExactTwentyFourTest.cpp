#include "core/bank/ExactTwentyFour.h"
#include "core/bank/FourCardHands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The set of hands: every multiset of four cards 1..13 exactly once, each ascending.
TEST(FourCardHands, listsEachMultisetOnceAscending) {
    const std::vector<Hand> hands = allFourCardHands();
    EXPECT_EQ(hands.size(), 1820u);
    EXPECT_EQ(std::set<Hand>(hands.begin(), hands.end()).size(), hands.size());
    for (const Hand& hand : hands) {
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end()));
        EXPECT_GE(hand.front(), 1);
        EXPECT_LE(hand.back(), 13);
    }
}

// Of the 1820 hands exactly 1362 make 24.
TEST(ExactTwentyFour, splitsAllHandsIntoSolvableAndNot) {
    const std::vector<Hand> hands = allFourCardHands();
    const auto solvable = std::count_if(hands.begin(), hands.end(), makesTwentyFour);
    EXPECT_EQ(solvable, 1362);
    EXPECT_EQ(static_cast<long>(hands.size()) - solvable, 458);
}

// Known hands, including those that need a fraction on the way and those that need a negative.
TEST(ExactTwentyFour, decidesKnownHands) {
    struct Case {
        std::array<int, 4> values;
        bool makes24;
    };
    const Case cases[] = {
        {{3, 3, 8, 8}, true},  // 8 / (3 - 8 / 3)
        {{1, 5, 5, 5}, true},  // 5 * (5 - 1 / 5)
        {{1, 4, 5, 6}, true},  // 4 / (1 - 5 / 6)
        {{3, 3, 7, 7}, true},  // 7 * (3 + 3 / 7)
        {{8, 3, 3, 8}, true},  // order of the values does not matter
        {{1, 1, 1, 1}, false},     {{1, 1, 1, 2}, false},
        {{13, 13, 13, 13}, false}, {{2, 2, 2, 9}, true},  // (9 + 2) * 2 + 2
        {{4, 4, 10, 10}, true},                           // (10 * 10 - 4) / 4
        {{1, 6, 11, 13}, true},                           // one of the hardest of the ranking
    };
    for (const Case& c : cases)
        EXPECT_EQ(makesTwentyFour(c.values), c.makes24)
            << c.values[0] << ' ' << c.values[1] << ' ' << c.values[2] << ' ' << c.values[3];
}
