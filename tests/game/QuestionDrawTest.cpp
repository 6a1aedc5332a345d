/*
 * Tests drawing a question from a level's working list. The clock's calendar seconds give a value
 * r, and drawnEntryIndex turns r, the last index and drawOffset into an entry. DrawQuestion
 * removes that text from the working list, records its pool position, and reads the card and label
 * from it. drawOffset grows by 10 with each draw.
 */
#include "core/game/QuestionDraw.h"
#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Beginner texts "12" + four values joined by 'b', all distinct.
QuestionList beginnerTexts(int count) {
    QuestionList texts;
    for (int k = 0; k < count; ++k) {
        texts.push_back("12" + std::to_string(1 + k % 13) + "b" + std::to_string(1 + k / 2 % 13) +
                        "b" + std::to_string(1 + k / 3 % 13) + "b" +
                        std::to_string(1 + k / 5 % 13));
    }
    return texts;
}

ChallengeState stateWithPool(const QuestionList& pool, int level = 0) {
    // The working list equals the pool, and drawOffset starts at 10 as a challenge reset leaves
    // it.
    ChallengeState s;
    s.poolList[static_cast<std::size_t>(level)] = pool;
    s.levelList[static_cast<std::size_t>(level)] = pool;
    s.drawOffset = 10;
    return s;
}

TEST(QuestionDraw, generatorFollowsTheDrawSequence) {
    // Seed 1 gives the classic sequence of this generator.
    DrawGenerator generator(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(generator.next(), value);
}

TEST(QuestionDraw, offsetAppliesOnlyWhileTheEntryStaysInTheList) {
    struct Case {
        int r, n, expectedEntry;
    };
    // n is the last index of the working list, and the offset is added to i only while the sum
    // stays within n. A larger r gives a larger i, up to n − 1 at r = 32767.
    const Case cases[] = {
        {4096, 24, 23},                    // i = 3: 3 + 20 <= 24
        {5461, 24, 23},                    // still i = 3
        {13655, 24, 10},                   // i = 10: 30 is past the end
        {0, 24, 20},     {32767, 24, 23},  // i = 23
        {32767, 1, 0},                     // two entries: always the first
        {0, 1, 0},       {32767, 0, 0},    // one entry: always it
        {32767, 20, 19},                   // 21 entries: the last one is never drawn
        {0, 20, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawnEntryIndex(c.r, c.n, 20), c.expectedEntry) << c.r << " " << c.n;
}

TEST(QuestionDraw, clockSecondsChooseTheEntry) {
    // 1700002573 gives r = 4097 (i = 3), 1700005500 gives r = 13655 (i = 10).
    const QuestionList pool = beginnerTexts(25);
    struct Case {
        std::uint32_t seconds;
        std::size_t entry;
    };
    // Each case gets its own clock and a fresh 25-entry list (n = 24). One draw removes one entry
    // and adds 10 to drawOffset.
    for (const Case c : {Case{1700002573u, 23}, Case{1700005500u, 10}}) {
        FixedClock clock(c.seconds);
        ChallengeState s = stateWithPool(pool);
        DrawQuestion(s, 0, clock);
        EXPECT_EQ(s.questionText, pool[c.entry]);
        EXPECT_EQ(s.poolPosEasy, static_cast<int>(c.entry));
        EXPECT_EQ(s.drawOffset, 20);
        EXPECT_EQ(s.levelList[0].size(), 24u);
    }
}

TEST(QuestionDraw, shortListsGiveTheirFirstEntry) {
    // These seconds run from 0 to the uint32 maximum. With two entries left, then one, the first
    // entry is taken whatever r is.
    for (std::uint32_t seconds : {0u, 1700002573u, 4294967295u}) {
        FixedClock clock(seconds);
        ChallengeState s = stateWithPool({"12"
                                          "1b1b1b8",
                                          "12"
                                          "2b2b2b3",
                                          "12"
                                          "3b3b8b8"},
                                         1);
        s.levelList[1] = {
            "12"
            "2b2b2b3",
            "12"
            "1b1b1b8"};  // skipped B then A put back
        DrawQuestion(s, 1, clock);
        EXPECT_EQ(s.questionText,
                  "12"
                  "2b2b2b3");
        // poolPosMid is the entry's index in poolList, not in the working list.
        EXPECT_EQ(s.poolPosMid, 1);
        DrawQuestion(s, 1, clock);
        EXPECT_EQ(s.questionText,
                  "12"
                  "1b1b1b8");
        EXPECT_EQ(s.poolPosMid, 0);
        EXPECT_TRUE(s.levelList[1].empty());
        EXPECT_EQ(s.drawOffset, 30);
    }
}

TEST(QuestionDraw, storedSequenceOfDrawsForFixedSeconds) {
    // Changes to the generator, the index rule or the removal change these deals.
    struct Deal {
        std::uint32_t seconds;
        const char* text;
        int poolPos;
        std::array<int, 4> card;
    };
    const Deal deals[] = {
        {1700000000u, "1213b7b13b8", 38, {13, 7, 13, 8}},
        {1700000000u, "1212b6b13b8", 37, {12, 6, 13, 8}},
        {1700000001u, "1211b6b13b8", 36, {11, 6, 13, 8}},
        {4294967295u, "128b11b7b5", 20, {8, 11, 7, 5}},
        {0u, "129b11b8b5", 21, {9, 11, 8, 5}},
        {31536000u, "128b4b12b7", 33, {8, 4, 12, 7}},
    };
    FixedClock clock(0);
    ChallengeState s = stateWithPool(beginnerTexts(45));
    for (const Deal& d : deals) {
        clock.set(d.seconds);
        // drawOffset is reset each time, so only the seconds and the shrinking list change the
        // deal. The same seconds twice still give a different text, because the first text is
        // gone.
        s.drawOffset = 10;
        DrawQuestion(s, 0, clock);
        EXPECT_EQ(s.questionText, d.text);
        EXPECT_EQ(s.poolPosEasy, d.poolPos);
        // The card is the four numbers after the "12" prefix, so "1213b7b13b8" gives {13, 7, 13,
        // 8}.
        EXPECT_EQ(s.card, d.card);
    }
    // One entry is removed per deal: 45 − 6 = 39.
    EXPECT_EQ(s.levelList[0].size(), 45u - std::size(deals));
}

TEST(QuestionDraw, removesEveryEqualEntryAndReadsTheLevelsPrefix) {
    FixedClock clock(0);
    ChallengeState s = stateWithPool({"95"
                                      "1b5b5b5",
                                      "123"
                                      "2b3b4b6"},
                                     2);
    s.levelList[2] = {
        "95"
        "1b5b5b5",
        "123"
        "2b3b4b6",
        "95"
        "1b5b5b5"};
    // Every copy of the drawn text leaves the working list, duplicate included, and the card is
    // read past the "95" prefix.
    DrawQuestion(s, 2, clock);
    EXPECT_EQ(s.questionText,
              "95"
              "1b5b5b5");
    EXPECT_EQ(s.card, (std::array<int, 4>{1, 5, 5, 5}));
    EXPECT_EQ(s.poolPosDif, 0);
    EXPECT_EQ(s.levelList[2], QuestionList{"123"
                                           "2b3b4b6"});
}

TEST(QuestionDraw, emptyWorkingListDrawsNothing) {
    FixedClock clock(0);
    ChallengeState s = stateWithPool({});
    s.questionText =
        "12"
        "1b2b3b4";
    s.card = {1, 2, 3, 4};
    // An empty list leaves the table question, the card and drawOffset untouched.
    DrawQuestion(s, 0, clock);
    EXPECT_EQ(s.questionText,
              "12"
              "1b2b3b4");
    EXPECT_EQ(s.card, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.drawOffset, 10);
}

TEST(QuestionDraw, labelGivesEveryNumberTwoCharacters) {
    struct Case {
        std::array<int, 4> card;
        const char* label;
    };
    const Case cases[] = {
        {{3, 8, 12, 5}, "     3- 8-12- 5:    "},  {{12, 1, 10, 7}, "    12- 1-10- 7:    "},
        {{1, 2, 3, 4}, "     1- 2- 3- 4:    "},   {{10, 11, 12, 13}, "    10-11-12-13:    "},
        {{13, 13, 9, 9}, "    13-13- 9- 9:    "},
    };
    // The label is four blanks, then each value right-aligned in two characters joined by '-',
    // then ':' and four blanks.
    for (const Case& c : cases) EXPECT_EQ(questionLabelFor(c.card), QString::fromLatin1(c.label));
}

}  // namespace
