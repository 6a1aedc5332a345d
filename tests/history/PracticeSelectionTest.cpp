#include "HistoryRows.h"
#include "core/history/HistoryStore.h"
#include "core/history/HumanFigureRows.h"
#include "core/history/PracticeSelection.h"
#include "support/TempDataHome.h"

#include <gtest/gtest.h>

namespace {

using Q = QuestionOutcome;

std::vector<HistoryRecord> practiceHistory() {
    return {
        played(6, 1, {3, 3, 8, 8}, Q::Wrong, 50'000),
        played(6, 0, {1, 1, 4, 6}, Q::Right, 8'800),     // twice the people's 4.4 s
        played(6, 2, {1, 4, 5, 6}, Q::Skipped, 9'000),   // people: 195.91 s
        played(6, 2, {2, 3, 5, 12}, Q::Right, 103'945),  // half the people's 207.89 s
        played(6, 0, {1, 2, 3, 4}, Q::Wrong, 7'000),
        played(6, 0, {1, 2, 3, 4}, Q::Right, 10'200),   // twice the people's 5.1 s
        played(6, 1, {1, 5, 5, 5}, Q::Skipped, 2'000),  // people: 45.49 s
        played(6, 2, {1, 3, 4, 6}, Q::Unanswered, 1'000),
        played(6, 1, {4, 9, 10, 13}, Q::Right, 40'000),  // people: 11.28 s
        played(6, 1, {3, 3, 8, 8}, Q::Skipped, 3'000),
        played(0, 0, {1, 4, 4, 9}, Q::Skipped, 3'000),
    };
}

std::vector<std::string> texts(const std::vector<PracticeHand>& hands) {
    std::vector<std::string> result;
    for (const PracticeHand& hand : hands) result.push_back(hand.questionText);
    return result;
}

}  // namespace

// Missed questions never solved come first (most misses, then those people solve fastest),
// then solved ones by how much slower than people the player was; a question only left at
// the end of a challenge, and other profiles' questions, are never chosen.
TEST(PracticeSelection, hardestQuestionsRelativeToPeopleFirst) {
    const auto hands = practiceHands(practiceHistory(), 6);
    EXPECT_EQ(texts(hands),
              (std::vector<std::string>{"123b3b8b8", "121b5b5b5", "121b4b5b6", "124b9b10b13",
                                        "121b2b3b4", "121b1b4b6", "122b3b5b12"}));
    ASSERT_EQ(hands.size(), 7u);
    EXPECT_EQ(hands[0].misses, 2);
    EXPECT_FALSE(hands[0].everSolved);
    EXPECT_EQ(hands[0].timeRatio, std::nullopt);
    EXPECT_EQ(hands[0].level, 1);
    EXPECT_EQ(hands[0].cards, (std::array<int, 4>{3, 3, 8, 8}));
    EXPECT_DOUBLE_EQ(*hands[4].timeRatio, 2.0);
    EXPECT_EQ(hands[4].misses, 1);
    EXPECT_DOUBLE_EQ(*hands[5].timeRatio, 2.0);
    EXPECT_DOUBLE_EQ(*hands[6].timeRatio, 0.5);
}

// A round takes at most the number asked for, the hardest ones; by default ten.
TEST(PracticeSelection, roundIsCutToItsSize) {
    EXPECT_EQ(texts(practiceHands(practiceHistory(), 6, 3)),
              (std::vector<std::string>{"123b3b8b8", "121b5b5b5", "121b4b5b6"}));
    std::vector<HistoryRecord> many;
    for (int k = 0; k < 12; ++k)
        many.push_back(
            played(2, 1, kHumanFigureRows[static_cast<std::size_t>(k)].cards, Q::Skipped, 1'000));
    EXPECT_EQ(practiceHands(many, 2).size(), static_cast<std::size_t>(kPracticeRoundSize));
    EXPECT_TRUE(practiceHands(practiceHistory(), 3).empty());
}

// The grouped query of the file chooses, level by level, what the rows read back choose.
TEST(PracticeSelection, fileChoosesAsTheRowsDo) {
    TempDataHome home;
    HistoryStore store;
    EXPECT_EQ(store.practiceHands(6, 0), std::vector<PracticeHand>{});
    std::vector<HistoryRecord> rows = practiceHistory();
    // Solved twice more: the median of three solve times decides its rank.
    rows.push_back(played(6, 1, {4, 9, 10, 13}, Q::Right, 5'000));
    rows.push_back(played(6, 1, {4, 9, 10, 13}, Q::Right, 90'000));
    // Right only after the whole solution was shown: a miss, and no solve time.
    HistoryRecord shown = played(6, 2, {1, 1, 4, 6}, Q::Right, 1'000);
    shown.hintRung = kWholeSolutionRung;
    rows.push_back(shown);
    for (const HistoryRecord& q : rows) ASSERT_TRUE(store.record(q));
    for (int level = 0; level < 3; ++level) {
        std::vector<HistoryRecord> atLevel;
        for (const HistoryRecord& q : rows)
            if (q.level == level) atLevel.push_back(q);
        const auto chosen = store.practiceHands(6, level);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_FALSE(chosen->empty());
        EXPECT_EQ(*chosen, practiceHands(atLevel, 6)) << level;
    }
}

// A hand answered right only after its whole solution was shown was missed, not solved.
TEST(PracticeSelection, aShownSolutionIsAMiss) {
    HistoryRecord shown = played(6, 0, {1, 1, 4, 6}, Q::Right, 2'000);
    shown.hintRung = 3;
    const auto hands = practiceHands({shown}, 6);
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0].misses, 1);
    EXPECT_FALSE(hands[0].everSolved);
    EXPECT_EQ(hands[0].timeRatio, std::nullopt);
}
