#include "core/bank/BankBuilder.h"
#include "core/bank/ExactTwentyFour.h"
#include "core/bank/QuestionValues.h"
#include "core/bank/RankedHands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// The solvable hands in the order of the full set, standing in for a ranking.
std::vector<Hand> solvableHands() {
    std::vector<Hand> hands;
    for (const Hand& hand : allFourCardHands())
        if (makesTwentyFour(hand)) hands.push_back(hand);
    return hands;
}

}  // namespace

// Ranks map onto levels by the level sizes 598, 479 and 285.
TEST(BankBuilder, levelOfRankFollowsTheLevelSizes) {
    const std::pair<int, int> cases[] = {{1, 0},    {598, 0},  {599, 1},
                                         {1077, 1}, {1078, 2}, {1362, 2}};
    for (const auto& [rank, level] : cases) EXPECT_EQ(levelOfRank(rank), level) << rank;
    EXPECT_THROW(levelOfRank(1363), std::out_of_range);
}

// Every prefix the builder makes is one the reading rule skips exactly, in every level.
TEST(BankBuilder, prefixesAreSkippedByTheReadingRule) {
    int nineStarts = 0;
    for (int rank = 1; rank <= 1362; ++rank) {
        for (int level = 0; level < 3; ++level) {
            const std::string prefix = questionPrefix(level, rank);
            const bool shortLevel2 = level == 2 && prefix[0] == '9';
            EXPECT_EQ(prefix.size(), level < 2 || shortLevel2 ? 2u : 3u) << prefix;
            EXPECT_EQ(readQuestionValues(prefix + "10b2b13b1", level), (std::array{10, 2, 13, 1}))
                << prefix << " level " << level;
            nineStarts += shortLevel2;
        }
    }
    EXPECT_GT(nineStarts, 0);
}

// A question shows its hand's cards, not always in ascending order.
TEST(BankBuilder, arrangeCardsPermutesTheHand) {
    int ascending = 0, total = 0;
    for (const Hand& hand : solvableHands()) {
        const int rank = ++total;
        Hand shown = arrangeCards(hand, rank);
        ascending += std::is_sorted(shown.begin(), shown.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, hand);
    }
    EXPECT_LT(ascending, total / 4);
}

// The rows come in rank order, each with the level its rank gives.
TEST(BankBuilder, buildsRowsInRankOrder) {
    std::vector<Hand> ranked = solvableHands();
    std::reverse(ranked.begin(), ranked.end());
    ranked[0] = {ranked[0][3], ranked[0][1], ranked[0][2], ranked[0][0]};  // any card order
    const std::vector<BankRow> rows = buildBankRows(ranked);
    ASSERT_EQ(rows.size(), ranked.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int level = levelOfRank(static_cast<int>(i) + 1);
        ASSERT_EQ(rows[i].level, std::to_string(level));
        const std::array<int, 4> values = readQuestionValues(rows[i].text, level);
        Hand shown(values), expected = ranked[i];
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(shown, expected) << rows[i].text;
    }
    EXPECT_EQ(buildBankRows(ranked), rows);
}

// A ranking that is not exactly the solvable hands, each once, is refused.
TEST(BankBuilder, refusesARankingThatIsNotTheSolvableSet) {
    const std::vector<Hand> solvable = solvableHands();
    std::vector<Hand> missing(solvable.begin() + 1, solvable.end());
    std::vector<Hand> twice = solvable;
    twice.back() = twice.front();
    std::vector<Hand> unsolvable = solvable;
    unsolvable.back() = {1, 1, 1, 1};
    std::vector<Hand> extra = solvable;
    extra.push_back({1, 1, 1, 1});
    for (const auto* ranked : {&missing, &twice, &unsolvable, &extra})
        EXPECT_THROW(buildBankRows(*ranked), std::runtime_error);
}

// The ranking file: comment and header skipped, hands sorted, ranks in sequence.
TEST(RankedHands, readsHandsInRankOrder) {
    std::istringstream in(
        "# where the figures come from\nRank,Puzzles\n1,1 1 4 6\r\n2,11 1 1 11,4.4\n");
    EXPECT_EQ(readRankedHands(in), (std::vector<Hand>{{1, 1, 4, 6}, {1, 1, 11, 11}}));
}

TEST(RankedHands, refusesLinesItCannotRead) {
    const char* const cases[] = {
        "2,1 1 4 6\n",             // rank out of sequence
        "1,1 1 4 6\n1,1 1 3 8\n",  // rank repeated
        "x,1 1 4 6\n",             // rank not a number
        "1x,1 1 4 6\n",
        "1,1 1 4\n",      // three cards
        "1,1 1 4 6 7\n",  // five cards
        "1,0 1 4 6\n",    // card out of range
        "1,1 1 4 14\n",
        "1\n",  // no hand
    };
    for (const char* text : cases) {
        std::istringstream in(text);
        EXPECT_THROW(readRankedHands(in), std::runtime_error) << text;
    }
}
