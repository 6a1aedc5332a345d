#include "core/bank/QuestionValues.h"

#include <gtest/gtest.h>

#include <climits>

// A question text reads as its four card values after the level's prefix, like atol per value.
TEST(QuestionValues, readsTextsByTheLevelsPrefixRule) {
    struct Case {
        std::string text;
        int level;
        std::array<int, 4> values;
    };
    const Case cases[] = {
        {"123b3b8b8", 0, {3, 3, 8, 8}},
        {"9913b12b1b10", 1, {13, 12, 1, 10}},  // '9' means nothing below level 2
        {"951b5b5b5", 2, {1, 5, 5, 5}},        // '9' in level 2: two-character prefix
        {"1231b5b5b5", 2, {1, 5, 5, 5}},       // three-character prefix
        {"1213b5b5b5", 2, {3, 5, 5, 5}},       // two characters not starting with '9' lose a digit
        {"12", 0, {0, 0, 0, 0}},               // prefix only
        {"", 2, {0, 0, 0, 0}},
        {"9", 2, {0, 0, 0, 0}},
        {"1", 0, {0, 0, 0, 0}},
        {"12xyz", 0, {0, 0, 0, 0}},  // no digits at all
        {"12bbbb", 1, {0, 0, 0, 0}},
        {"124", 0, {4, 0, 0, 0}},  // no separator
        {"123b4", 0, {3, 4, 0, 0}},
        {"127x2b3yb4b5b6", 0, {7, 3, 4, 5}},  // digits up to the first non-digit; rest ignored
        {"12 7b-3b+4b 5", 0, {7, -3, 4, 5}},  // leading blanks and signs as atol reads them
        {"1299999999999b1b2b3", 0, {INT_MAX, 1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readQuestionValues(c.text, c.level), c.values)
            << '"' << c.text << "\" level " << c.level;
}
