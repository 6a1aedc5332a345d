/*
 * Tests the challenge flow over a ChallengeState: the progress and count texts, building each
 * level's pool from a profile's flag text at start, booking the question left by Next, and the
 * bookkeeping at challenge end. loadedState builds a state as loading a profile leaves it, with
 * every flag character '1' and every left count at the level size. startChallenge runs the start
 * steps in the order these tests rely on. expectPoolAccountedFor checks the invariant that ties
 * the working list, the skipped list, the table question and the solved flags together. Tests that
 * deal install a FixedClock, so each dealt question is repeatable.
 */
#include "core/game/ChallengeCourse.h"
#include "core/game/ChallengeTexts.h"
#include "core/game/QuestionSteps.h"
#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Test literals are UTF-8, so the Chinese expected texts must go through fromUtf8 before they are
// compared with a QString.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Distinct texts "12" + four values; the values only matter where a test plays them.
QuestionList bankTexts(int count) {
    // The values k % 13, k / 13 % 13 and k / 169 fix k uniquely for every level size used here, so
    // no two texts of a level are equal and lookups by text are unambiguous. For example, k = 170
    // gives "122b1b2b2".
    QuestionList texts;
    for (int k = 0; k < count; ++k)
        texts.push_back("12" + std::to_string(1 + k % 13) + "b" + std::to_string(1 + k / 13 % 13) +
                        "b" + std::to_string(1 + k / 169) + "b" + std::to_string(2));
    return texts;
}

// The bank loaded and profile p's texts as LoadProfile leaves them.
ChallengeState loadedState(int profile, int level) {
    ChallengeState s;
    s.currentProfile = profile;
    s.currentLevel = level;
    for (int L = 0; L < kLevelCount; ++L) {
        // levelList starts as a full copy of levelMaster, as it is before any pool has been built.
        s.levelMaster[static_cast<std::size_t>(L)] = bankTexts(levelSize(L));
        s.levelList[static_cast<std::size_t>(L)] = s.levelMaster[static_cast<std::size_t>(L)];
    }
    ProfileProgress& p = s.progress[static_cast<std::size_t>(profile)];
    for (int L = 0; L < kLevelCount; ++L) {
        // There is one flag character per level position, and '1' marks a question not yet solved,
        // so a flag's length equals levelSize(L).
        p.flag(L) = QString(levelSize(L), QLatin1Char('1'));
        p.left(L) = levelSize(L);
    }
    return s;
}

// Reset clears the last run's fields, then the texts are formatted, then buildPools replaces each
// working list with its pool. Only after that does dealQuestion draw from the working list, which
// moves drawOffset from 10 to 20.
void startChallenge(ChallengeState& s, Clock& clock) {
    resetChallengeFields(s);
    formatProgressTexts(s);
    buildPools(s);
    setStartCountText(s);
    dealQuestion(s, clock);
}

// Every pool question is in exactly one place: the working list, the skipped list, the
// table, or solved.
void expectPoolAccountedFor(const ChallengeState& s) {
    const auto L = static_cast<std::size_t>(s.currentLevel);
    const ProfileProgress& p = s.progress[static_cast<std::size_t>(s.currentProfile)];
    // poolIndex(level)[k] gives the level position of pool entry k, so that flag character tells
    // whether the question is solved. The table question counts as its own place and is not
    // checked against its flag as well.
    for (std::size_t k = 0; k < s.poolList[L].size(); ++k) {
        const std::string& text = s.poolList[L][k];
        const int places =
            static_cast<int>(std::count(s.levelList[L].begin(), s.levelList[L].end(), text)) +
            static_cast<int>(std::count(s.skippedList[L].begin(), s.skippedList[L].end(), text)) +
            (text == s.questionText ? 1 : 0) +
            (text != s.questionText &&
                     p.flag(s.currentLevel)[p.poolIndex(s.currentLevel)[k]] == QLatin1Char('0')
                 ? 1
                 : 0);
        EXPECT_EQ(places, 1) << text;
    }
}

TEST(ChallengeTexts, progressPercentIsFormattedFromTheLeftCount) {
    struct Case {
        int level, left;
        const char* text;
    };
    // The percent is the solved share of the level size, with two decimals and a blank before %.
    // Level 0 has 598 questions, so 596 left gives 2/598 = 0.33 %. Level 1 has 479 questions, so
    // 399 left gives 80/479 = 16.70 %.
    const Case cases[] = {
        {0, 596, "阶段进度：0.33 %"},  {0, 597, "阶段进度：0.17 %"}, {1, 399, "阶段进度：16.70 %"},
        {0, 299, "阶段进度：50.00 %"}, {2, 285, "阶段进度：0.00 %"}, {2, 0, "阶段进度：100.00 %"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatProgressPercent(c.level, c.left), utf8(c.text));
}

TEST(ChallengeTexts, perProfileAndLevelTextsDifferByOneBlank) {
    const char* plain = "本次完成：1 ";
    const char* spaced = "本次完成： 1 ";
    for (int profile = 0; profile < kProfileCount; ++profile) {
        for (int level = 0; level < kLevelCount; ++level) {
            // Level 1's count text has an extra blank after the colon for every profile except 7.
            const bool blank = level == 1 && profile != 7;
            EXPECT_EQ(formatChallengeCount(challengeCountFormat(profile, level), 1),
                      utf8(blank ? spaced : plain))
                << profile << level;
            // The restart percentage drops the blank before % only for level 1 of profiles 0 to 2
            // and level 2 of profile 1.
            const bool tight = (level == 1 && profile <= 2) || (level == 2 && profile == 1);
            EXPECT_EQ(restartPercentText(profile, level),
                      utf8(tight ? "阶段进度：0.00%" : "阶段进度：0.00 %"))
                << profile << level;
        }
    }
}

TEST(ChallengeTexts, levelTextsKeepTheirBlanksAndQuestionMarks) {
    // These are the characters strictly between the first 题 and the first 三 of the status text,
    // for levels 0, 1 and 2.
    const int middleBlanks[] = {17, 16, 14};
    for (int level = 0; level < kLevelCount; ++level) {
        const QString status = utf8(levelTexts(level).statusText);
        const qsizetype end = status.indexOf(QStringLiteral("题")) + 1;
        EXPECT_EQ(status.indexOf(QStringLiteral("三")) - end, middleBlanks[level]);
        EXPECT_TRUE(status.startsWith(QStringLiteral("  ")));
        EXPECT_TRUE(status.endsWith(utf8("三 个 阶 段 共 1362 题")));
        // Level 0 ends its restart question with an ASCII '?', and levels 1 and 2 end it with the
        // full-width '？'.
        EXPECT_EQ(utf8(levelTexts(level).restartQuestion).back(),
                  level == 0 ? QChar(u'?') : QChar(u'？'));
    }
    EXPECT_EQ(utf8(levelTexts(2).levelLabel), utf8("难度：高 级"));
}

TEST(ChallengeStart, poolHoldsTheUnsolvedQuestionsInLevelOrder) {
    ChallengeState s = loadedState(0, 0);
    ProfileProgress& p = s.progress[0];
    // Positions 0 and 5 are solved, so the pool skips them and poolIndexEasy maps pool positions
    // to level positions 1, 2, 3, 4, 6.
    p.flagEasy[0] = QLatin1Char('0');
    p.flagEasy[5] = QLatin1Char('0');
    p.leftEasy = 596;
    // An empty flag text comes back from buildPools as 479 '1's, and the whole level goes into the
    // pool.
    p.flagMid.clear();  // value missing in the store
    p.leftMid = 0;
    // When all of level 2 is solved, both its pool and its working list are empty.
    p.flagDif = QString(285, QLatin1Char('0'));
    p.leftDif = 0;

    resetChallengeFields(s);
    formatProgressTexts(s);
    buildPools(s);

    EXPECT_EQ(s.poolList[0].size(), 596u);
    EXPECT_EQ(s.poolList[0][0], s.levelMaster[0][1]);
    EXPECT_EQ(s.poolList[0][2], s.levelMaster[0][3]);
    EXPECT_EQ(std::vector<int>(p.poolIndexEasy.begin(), p.poolIndexEasy.begin() + 5),
              (std::vector<int>{1, 2, 3, 4, 6}));
    // After buildPools, poolPosEasy equals the pool size, 596, while nothing of the level has been
    // dealt.
    EXPECT_EQ(s.poolPosEasy, 596);
    EXPECT_EQ(s.levelList[0], s.poolList[0]);
    EXPECT_EQ(s.progressPercentText[0], utf8("阶段进度：0.33 %"));

    EXPECT_EQ(p.flagMid, QString(479, QLatin1Char('1')));
    EXPECT_EQ(s.poolList[1], s.levelMaster[1]);
    EXPECT_TRUE(s.poolList[2].empty());
    EXPECT_TRUE(s.levelList[2].empty());
}

TEST(ChallengeStart, startClearsWhatTheLastChallengeLeft) {
    ChallengeState s = loadedState(1, 1);
    // This is set on every profile so the test checks that reset also clears counters of profiles
    // other than the current one.
    for (ProfileProgress& p : s.progress) p.solvedNowMid = 4;
    s.skippedList[1] = {
        "12"
        "1b1b1b1"};
    s.solvedLog = QStringLiteral("old");
    s.currentLeftDif = 3;
    s.progressSaved = true;

    // No pools are built and nothing is dealt here, so drawOffset stays at the reset value of 10.
    resetChallengeFields(s);
    setStartCountText(s);

    EXPECT_TRUE(s.challengeRunning);
    EXPECT_FALSE(s.progressSaved);
    for (const ProfileProgress& p : s.progress) EXPECT_EQ(p.solvedNowMid, 0);
    EXPECT_TRUE(s.skippedList[1].empty());
    EXPECT_EQ(s.currentLeftDif, 0);
    EXPECT_EQ(s.drawOffset, 10);
    EXPECT_EQ(s.timesSignText, QStringLiteral(" × "));
    EXPECT_EQ(s.divideSignText, QStringLiteral(" ÷ "));
    // The log starts with a header of 20 blanks and the tag, then a blank line, all with CRLF
    // endings.
    EXPECT_EQ(s.solvedLog, QString(20, QLatin1Char(' ')) + QStringLiteral("<Brevarre>\r\n \r\n"));
    // Start always shows the count without the blank, also where Next adds one.
    EXPECT_EQ(s.challengeCountText[1], utf8("本次完成：0 "));
}

TEST(ChallengeStart, restartedLevelShowsItsFixedPercentage) {
    ChallengeState s = loadedState(1, 2);
    // Profile 1 at level 2 is one of the cases with no blank before %.
    setRestartPercentText(s);
    EXPECT_EQ(s.progressPercentText[2], utf8("阶段进度：0.00%"));
}

TEST(ChallengeStart, secondStartBuildsThePoolsAfresh) {
    FixedClock clock(1700000000u);
    ChallengeState s = loadedState(0, 0);
    startChallenge(s, clock);
    // The value is 10 from reset plus 10 for the first deal.
    EXPECT_EQ(s.drawOffset, 20);
    // Position 10 is marked solved during the first run. The flag survives the end, so the next
    // pool must leave it out.
    s.progress[0].flagEasy[10] = QLatin1Char('0');
    clearChallengeTable(s);
    bookEndOfChallenge(s);
    finishChallengeEnd(s);
    // Ending sets drawOffset to 100 and puts every working list back to its master list.
    EXPECT_EQ(s.drawOffset, 100);
    EXPECT_EQ(s.levelList, s.levelMaster);

    startChallenge(s, clock);

    EXPECT_EQ(s.drawOffset, 20);
    // Leaving out solved position 10 gives 598 − 1 = 597 pool entries. One of them is on the
    // table, so 596 stay in the working list.
    EXPECT_EQ(s.poolList[0].size(), 597u);
    EXPECT_EQ(std::count(s.poolList[0].begin(), s.poolList[0].end(), s.levelMaster[0][10]), 0);
    EXPECT_EQ(s.levelList[0].size(), 596u);
    expectPoolAccountedFor(s);
}

TEST(NextQuestion, solvedQuestionIsCountedAndItsTextsRefreshed) {
    ChallengeState s = loadedState(0, 1);
    // When the solved question is counted, 400 left drops to 399, which gives 80/479 = 16.70 %.
    s.progress[0].leftMid = 400;
    s.levelList[1] = {
        "12"
        "5b5b5b5"};
    s.questionText =
        "12"
        "1b2b3b4";
    s.questionLabel = QStringLiteral("label");
    s.card = {1, 2, 3, 4};
    // A right answer on the table makes Next count the question instead of setting it aside.
    s.questionSolved = true;
    s.drawOffset = 20;

    const NextBooking booking = bookLeavingQuestion(s);

    EXPECT_TRUE(booking.counted);
    EXPECT_FALSE(booking.levelFinished);
    EXPECT_EQ(s.progress[0].leftMid, 399);
    EXPECT_EQ(s.progress[0].solvedNowMid, 1);
    EXPECT_EQ(s.challengeCountText[1], utf8("本次完成： 1 "));
    EXPECT_EQ(s.progressPercentText[1], utf8("阶段进度：16.70 %"));
    EXPECT_FALSE(s.questionSolved);
    EXPECT_TRUE(s.skippedList[1].empty());
    EXPECT_TRUE(s.questionLabel.isEmpty());
    EXPECT_EQ(s.card, (std::array<int, 4>{}));
    // Booking Next takes drawOffset back from 20 to 10.
    EXPECT_EQ(s.drawOffset, 10);
    // 479 equals the number of '1's in flagMid, and this test clears none of them.
    EXPECT_EQ(s.unsolvedCount, 479);
}

TEST(NextQuestion, unsolvedQuestionIsSetAsideOnceAndNotCounted) {
    ChallengeState s = loadedState(0, 0);
    s.levelList[0] = {
        "12"
        "5b5b5b5"};
    s.questionText =
        "12"
        "1b2b3b4";
    s.challengeCountText[0] = QStringLiteral("count");
    s.progressPercentText[0] = QStringLiteral("percent");

    // The same table question is booked twice, and the skipped list must still hold it only once.
    EXPECT_FALSE(bookLeavingQuestion(s).counted);
    EXPECT_FALSE(bookLeavingQuestion(s).counted);

    EXPECT_EQ(s.skippedList[0], QuestionList{"12"
                                             "1b2b3b4"});
    // An unsolved question leaves the left count at 598 and does not touch the count or percent
    // texts.
    EXPECT_EQ(s.progress[0].leftEasy, 598);
    EXPECT_EQ(s.progress[0].solvedNowEasy, 0);
    EXPECT_EQ(s.challengeCountText[0], QStringLiteral("count"));
    EXPECT_EQ(s.progressPercentText[0], QStringLiteral("percent"));
}

TEST(NextQuestion, skippedQuestionsComeBackInTheOrderTheyWereLeft) {
    FixedClock clock(1700002573u);
    ChallengeState s = loadedState(0, 0);
    // Only two pool questions remain: the first was already skipped, the second is on the table,
    // and the working list is empty.
    s.poolList[0] = {
        "12"
        "1b1b1b8",
        "12"
        "2b2b2b3"};
    s.levelList[0].clear();
    s.skippedList[0] = {
        "12"
        "1b1b1b8"};
    s.questionText =
        "12"
        "2b2b2b3";

    // With the working list empty, booking puts the skipped questions back in the order they were
    // left, with the table question after them.
    const NextBooking booking = bookLeavingQuestion(s);

    EXPECT_FALSE(booking.levelFinished);
    EXPECT_EQ(s.levelList[0], (QuestionList{"12"
                                            "1b1b1b8",
                                            "12"
                                            "2b2b2b3"}));
    EXPECT_TRUE(s.skippedList[0].empty());
    // A two-entry list always gives its first entry, so the skipped question returns first.
    // poolPosEasy 0 is its index in poolList.
    dealQuestion(s, clock);
    EXPECT_EQ(s.questionText,
              "12"
              "1b1b1b8");
    EXPECT_EQ(s.questionLabel, QStringLiteral("     1- 1- 1- 8:    "));
    EXPECT_EQ(s.poolPosEasy, 0);
}

TEST(NextQuestion, theOnlyUnsolvedQuestionIsDealtAgainAtOnce) {
    FixedClock clock(42);
    ChallengeState s = loadedState(0, 2);
    // Only the last position of level 2 is unsolved.
    s.progress[0].flagDif = QString(284, QLatin1Char('0')) + QLatin1Char('1');
    s.poolList[2] = {
        "123"
        "1b5b5b5"};
    s.levelList[2].clear();
    s.questionText =
        "123"
        "1b5b5b5";

    // A lone unsolved question does not finish the level. Booking puts it back, the deal takes it
    // out again, and both lists are left empty.
    EXPECT_FALSE(bookLeavingQuestion(s).levelFinished);
    dealQuestion(s, clock);

    EXPECT_EQ(s.questionText,
              "123"
              "1b5b5b5");
    // The card values are read from the text after its "123" prefix.
    EXPECT_EQ(s.card, (std::array<int, 4>{1, 5, 5, 5}));
    EXPECT_TRUE(s.levelList[2].empty());
    EXPECT_TRUE(s.skippedList[2].empty());
}

TEST(NextQuestion, solvingTheLastQuestionCountsItThenFinishesTheLevel) {
    ChallengeState s = loadedState(0, 0);
    s.poolList[0] = {"121b2b3b4"};
    s.levelList[0].clear();
    s.progress[0].flagEasy = QString(598, QLatin1Char('0'));
    s.progress[0].flagEasy[9] = QLatin1Char('1');
    s.progress[0].leftEasy = 1;
    // Pool position 0 maps to level position 9, the only flag still '1'.
    s.progress[0].poolIndexEasy[0] = 9;
    s.questionText = "121b2b3b4";
    s.card = {1, 2, 3, 4};
    // The clicks make (1 + 2) + 3, then × 4 = 24, a right answer that counts.
    takeOperand(s, OperandSource::Card1);
    takeOperator(s, '+');
    takeOperand(s, OperandSource::Card2);
    takeOperand(s, OperandSource::Step1Result);
    takeOperator(s, '+');
    takeOperand(s, OperandSource::Card3);
    takeOperand(s, OperandSource::Step2Result);
    takeOperator(s, '*');
    ASSERT_TRUE(takeOperand(s, OperandSource::Card4).answer->counted);
    MarkSolved(s, 0, 0);  // as a challenge books a right answer

    // The question is counted before the level is declared finished: leftEasy goes from 1 to 0 and
    // the percent reaches 100.00 %.
    const NextBooking booking = bookLeavingQuestion(s);

    EXPECT_TRUE(booking.counted);
    EXPECT_TRUE(booking.levelFinished);
    EXPECT_EQ(s.progress[0].leftEasy, 0);
    EXPECT_EQ(s.progressPercentText[0], utf8("阶段进度：100.00 %"));
    EXPECT_TRUE(s.skippedList[0].empty());
    EXPECT_EQ(s.questionText, "121b2b3b4") << "the finished question's text stays";
}

TEST(NextQuestion, dealtQuestionStartsWithAFreshStepState) {
    ChallengeState s;
    s.operandAvailable = {0, 0, 1, 0, 1, 1};
    s.operandCount = 4;
    s.stepOperandCount = 1;
    s.firstOperand = Fraction{3, 4};
    s.resultText = QStringLiteral("3/4");
    s.step1Text = s.cardAText = s.operandOrder = QStringLiteral("x");
    s.step1ResultFirst = true;
    s.answerState = 0;

    // Every step field returns to its default-constructed value, and answerState goes back to -1,
    // its value before any answer.
    prepareDealtQuestion(s);

    const ChallengeState fresh;
    EXPECT_EQ(s.operandAvailable, fresh.operandAvailable);
    EXPECT_EQ(s.operandCount, 0);
    EXPECT_EQ(s.stepOperandCount, 0);
    EXPECT_EQ(s.firstOperand, Fraction{});
    EXPECT_TRUE(s.resultText.isEmpty());
    EXPECT_TRUE(s.step1Text.isEmpty() && s.cardAText.isEmpty() && s.operandOrder.isEmpty());
    EXPECT_FALSE(s.step1ResultFirst);
    EXPECT_EQ(s.answerState, -1);
}

TEST(ChallengeEnd, solvedQuestionOnTheTableIsCountedOnce) {
    FixedClock clock(7);
    ChallengeState s = loadedState(3, 1);
    // Division sign and card face are set so the test can check what End copies into the shown
    // fields.
    s.divisionSign = 0;
    s.cardFace = 0;
    startChallenge(s, clock);
    s.skippedList[1] = {
        "12"
        "9b9b9b9"};
    // A right answer is still on the table at End, with operandCount left over from the steps. End
    // must count the question and clear the count.
    s.questionSolved = true;
    s.operandCount = 3;

    clearChallengeTable(s);
    bookEndOfChallenge(s);
    finishChallengeEnd(s);

    EXPECT_EQ(s.progress[3].solvedNowMid, 1);
    // 479 − 1: bookEndOfChallenge counts the table question exactly once.
    EXPECT_EQ(s.progress[3].leftMid, 478);
    EXPECT_FALSE(s.questionSolved);
    EXPECT_FALSE(s.allLevelsDone);
    EXPECT_FALSE(s.challengeRunning);
    // End saves progress and leaves every working list as its master list with no skipped entries,
    // ready for the next start.
    EXPECT_TRUE(s.progressSaved);
    EXPECT_EQ(s.levelList, s.levelMaster);
    for (const QuestionList& skipped : s.skippedList) EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(s.unsolvedCount, 0);
    EXPECT_EQ(s.card, (std::array<int, 4>{}));
    EXPECT_TRUE(s.questionLabel.isEmpty());
    EXPECT_TRUE(s.solvedLog.isEmpty());
    EXPECT_EQ(s.drawOffset, 100);
    EXPECT_EQ(s.answerState, -1);
    EXPECT_EQ(s.poolPosMid, 0);
    EXPECT_EQ(s.operandCount, 0);
    EXPECT_EQ(s.shownLevel, 1);
    EXPECT_EQ(s.shownDivisionSign, 0);
    EXPECT_EQ(s.shownCardFace, 0);
}

TEST(ChallengeEnd, allLevelsDoneOnlyWhenNoTextHoldsAOne) {
    struct Case {
        int unsolvedLevel;  // -1: none
        bool done;
    };
    // -1 sets every flag to '0'. Any other value keeps one level all '1', which must block
    // allLevelsDone.
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{1, false}, Case{2, false}}) {
        ChallengeState s = loadedState(5, 0);
        ProfileProgress& p = s.progress[5];
        for (int L = 0; L < kLevelCount; ++L)
            p.flag(L) = QString(levelSize(L), QLatin1Char(L == c.unsolvedLevel ? '1' : '0'));
        bookEndOfChallenge(s);
        EXPECT_EQ(s.allLevelsDone, c.done) << c.unsolvedLevel;
    }
}

TEST(QuestionReset, resetKeepsTheDealAndWhatWasAlreadyRecorded) {
    ChallengeState s;
    s.card = {1, 3, 4, 6};
    s.questionLabel = QStringLiteral("label");
    s.questionSolved = true;
    s.solvedLog = QStringLiteral("line\r\n");
    // The clicks make 3 ÷ 4, then take 1 and '-' and stop, leaving one finished step and half of a
    // second.
    takeOperand(s, OperandSource::Card2);
    takeOperator(s, '/');
    takeOperand(s, OperandSource::Card3);
    takeOperand(s, OperandSource::Card1);
    takeOperator(s, '-');
    s.answerState = 0;

    resetQuestionState(s);

    // Only the four card slots are open again; both step-result slots are closed.
    EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(s.operandCount, 0);
    EXPECT_EQ(s.stepOperandCount, 0);
    EXPECT_EQ(s.step1Result, Fraction{});
    EXPECT_EQ(s.firstOperand, Fraction{});
    EXPECT_TRUE(s.step1Text.isEmpty());
    EXPECT_TRUE(s.cardAText.isEmpty());
    EXPECT_TRUE(s.step2OpText.isEmpty());
    EXPECT_TRUE(s.operandOrder.isEmpty());
    EXPECT_EQ(s.answerState, -1);
    EXPECT_EQ(s.card, (std::array<int, 4>{1, 3, 4, 6}));
    // The last chosen operator survives reset; only operands and step texts are cleared.
    EXPECT_EQ(s.currentOp, '-');
    EXPECT_TRUE(s.questionSolved);
    EXPECT_EQ(s.questionLabel, QStringLiteral("label"));
    EXPECT_EQ(s.solvedLog, QStringLiteral("line\r\n"));
}

}  // namespace
