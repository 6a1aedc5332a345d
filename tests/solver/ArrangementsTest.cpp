#include "core/solver/Arrangements.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// The swap recursion fixes the order of the 24 rows, and so the order of the solver's lines.
TEST(ArrangeNumbers, listsTheSwapRecursionOrder) {
    const std::string expected =
        "abcd abdc acbd acdb adcb adbc bacd badc bcad bcda bdca bdac "
        "cbad cbda cabd cadb cdab cdba dbca dbac dcba dcab dacb dabc";
    std::string actual;
    for (const Hand& row : arrangeNumbers({1, 2, 3, 4})) {
        if (!actual.empty()) actual += ' ';
        for (int n : row) actual += static_cast<char>('a' + n - 1);
    }
    EXPECT_EQ(actual, expected);
}

TEST(ArrangeNumbers, keepsEveryRowOfRepeatedNumbers) {
    for (const Hand& row : arrangeNumbers({6, 6, 6, 6})) EXPECT_EQ(row, (Hand{6, 6, 6, 6}));
    int rowsStartingWith5 = 0;
    for (const Hand& row : arrangeNumbers({1, 5, 5, 5})) rowsStartingWith5 += row[0] == 5;
    EXPECT_EQ(rowsStartingWith5, 18);
}

// All 64 triples, in the alphabet's lexicographic order with the first operator slowest.
TEST(OperatorTriples, runsThroughTheAlphabetFirstOperatorSlowest) {
    std::vector<std::string> texts;
    for (const OperatorTriple& t : operatorTriples()) texts.emplace_back(t.begin(), t.end());
    EXPECT_EQ(texts[0], "+++");
    EXPECT_EQ(texts[1], "++-");
    EXPECT_EQ(texts[3], "++/");
    EXPECT_EQ(texts[4], "+-+");
    EXPECT_EQ(texts[16], "-++");
    EXPECT_EQ(texts[63], "///");
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 64u);
}
