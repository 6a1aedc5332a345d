/*
 * Drives the step-by-step answer building through clicks: each click takes a card or a step result
 * as an operand, or picks an operator. Every two operands finish a step, and three steps finish
 * the question. On the sixth operand the answer is checked and a bracketed formula is built from
 * the order in which cards and step results were taken. A right answer is marked in the profile's
 * flag text and appended to the log. tableWith sets up a dealt level-0 question, and play replays
 * a click string, booking counted answers through MarkSolved.
 */
#include "core/game/AnswerCheck.h"
#include "core/game/QuestionSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A question of level 0 on the table for profile 0, dealt from pool position 2, which is
// level position 7 of the beginner text.
ChallengeState tableWith(std::array<int, 4> card, int divisionSign = 1) {
    ChallengeState s;
    s.card = card;
    s.divisionSign = divisionSign;
    s.questionLabel = QStringLiteral("     1- 2- 3- 4:    ");
    // All 598 beginner questions are unsolved. Pool position 2 maps to level position 7, so a
    // right answer clears flagEasy[7].
    s.progress[0].flagEasy = QString(598, QLatin1Char('1'));
    s.progress[0].poolIndexEasy[2] = 7;
    s.poolPosEasy = 2;
    // currentLeftEasy counts down as questions are marked, while leftEasy stays at its default
    // until Next or End books it.
    s.currentLeftEasy = 598;
    return s;
}

// Plays clicks: '1'..'4' the cards in table order, 'C' and 'D' the step results, and the
// operators "+-*/", and books a right answer that counts as a challenge does. Returns the
// outcome of the click that finished the question.
OperandTaken play(ChallengeState& s, const std::string& clicks) {
    OperandTaken last;
    for (char c : clicks) {
        // '1' to '4' become OperandSource 0 to 3 by offset, so Card1 to Card4 must be the first
        // four enumerators.
        if (c >= '1' && c <= '4')
            last = takeOperand(s, static_cast<OperandSource>(c - '1'));
        else if (c == 'C')
            last = takeOperand(s, OperandSource::Step1Result);
        else if (c == 'D')
            last = takeOperand(s, OperandSource::Step2Result);
        else
            takeOperator(s, c);
    }
    // Only counted answers are marked, so a wrong answer leaves progress alone.
    if (last.answer && last.answer->counted) MarkSolved(s, s.currentProfile, s.currentLevel);
    return last;
}

TEST(Play, everyOperandOrderGivesItsBracketedFormula) {
    // Step 1 keeps its two blanks around the sign, later steps have one; no bracket is ever
    // dropped. The first three letters of the order are known before the last click.
    struct Case {
        std::array<int, 4> card;
        int divisionSign;
        const char* clicks;
        const char* order;
        bool right;
        const char* formula;
    };
    // In the order, A and B are the cards taken after step 1, and C and D are the step-1 and
    // step-2 results, listed as taken in steps 2 and 3. For example, "2/31-C4/D" does 3 ÷ 4, then
    // 1 − C, then 6 ÷ D, giving ACBD and 6 ÷ 1/4 = 24. divisionSign 0 prints * and /, and 1 prints
    // × and ÷.
    const Case cases[] = {
        {{1, 2, 3, 4}, 1, "1+2C+3D*4", "CADB", true, "((1  +  2) + 3) × 4 = 24"},
        {{1, 2, 3, 4}, 1, "1+2C+3D-4", "CADB", false, "((1  +  2) + 3) - 4 = 2"},
        {{1, 3, 4, 6}, 1, "2/31-C4/D", "ACBD", true, "6 ÷ (1 - (3  ÷  4)) = 24"},
        {{1, 3, 4, 6}, 1, "2/31-CD/4", "ACDB", false, "(1 - (3  ÷  4)) ÷ 6 = 1/24"},
        {{1, 2, 3, 4}, 1, "1*23*4C*D", "ABCD", true, "(1  ×  2) × (3 × 4) = 24"},
        {{1, 2, 3, 4}, 1, "1*23*4D*C", "ABDC", true, "(3 × 4) × (1  ×  2) = 24"},
        {{1, 2, 3, 4}, 1, "1+2C+34*D", "CABD", true, "4 × ((1  +  2) + 3) = 24"},
        {{1, 2, 3, 4}, 1, "1+23+CD*4", "ACDB", true, "(3 + (1  +  2)) × 4 = 24"},
        {{8, 3, 8, 3}, 0, "1/23*CD-4", "ACDB", false, "(8 * (8  /  3)) - 3 = 55/3"},
        {{8, 3, 1, 3}, 0, "3/2C-41*D", "CABD", false, "8 * ((1  /  3) - 3) = -64/3"},
        {{1, 1, 4, 6}, 0, "1-23*4C-D", "ABCD", false, "(1  -  1) - (4 * 6) = -24"},
        {{1, 3, 8, 1}, 0, "1/24*C3/D", "ACBD", true, "8 / (1 * (1  /  3)) = 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        ChallengeState s = tableWith(c.card, c.divisionSign);
        const std::string clicks = c.clicks;
        // Everything but the last click is played, so the sixth operand alone completes the
        // question.
        play(s, clicks.substr(0, clicks.size() - 1));
        EXPECT_EQ(s.operandOrder, QString::fromLatin1(c.order).left(3));

        const OperandTaken last = play(s, clicks.substr(clicks.size() - 1));

        ASSERT_TRUE(last.answer.has_value());
        // The final click is the sixth operand: two per step over three steps.
        EXPECT_EQ(last.operandNumber, 6);
        EXPECT_EQ(last.answer->formula, QString::fromUtf8(c.formula));
        EXPECT_EQ(last.answer->right, c.right);
        // answerState is 1 for a right answer and 0 for a wrong one, and questionSolved follows
        // right.
        EXPECT_EQ(s.answerState, c.right ? 1 : 0);
        EXPECT_EQ(s.questionSolved, c.right);
    }
}

TEST(Play, formulaShapesFollowTheOperandOrder) {
    struct Case {
        const char* order;
        const char* formula;
    };
    const Case cases[] = {
        {"ABCD", "(S1)o3(ao2b) = R"},
        {"ABDC", "(ao2b)o3(S1) = R"},
        {"CABD", "bo3((S1)o2a) = R"},
        {"CADB", "((S1)o2a)o3b = R"},
        {"ACBD", "bo3(ao2(S1)) = R"},
        {"ACDB", "(ao2(S1))o3b = R"},
        {"ABAB", ""},
    };
    // Short marker texts make each order's bracket shape readable. An order outside the six known
    // ones, such as ABAB, yields an empty formula.
    ChallengeState s;
    s.step1Text = QStringLiteral("S1");
    s.cardAText = QStringLiteral("a");
    s.cardBText = QStringLiteral("b");
    s.step2OpText = QStringLiteral("o2");
    s.step3OpText = QStringLiteral("o3");
    s.resultText = QStringLiteral("R");
    for (const Case& c : cases) {
        s.operandOrder = QString::fromLatin1(c.order);
        EXPECT_EQ(buildFormula(s), QString::fromLatin1(c.formula)) << c.order;
    }
}

TEST(Play, rightAnswerMarksTheProgressAndLogsOneLine) {
    ChallengeState s = tableWith({1, 2, 3, 4});
    s.solvedLog = QStringLiteral("header\r\n");

    play(s, "1+2C+3D*4");

    // The pool position 2 maps through poolIndexEasy to level position 7.
    EXPECT_EQ(s.progress[0].flagEasy[7], QLatin1Char('0'));
    EXPECT_EQ(CountOnes(s.progress[0].flagEasy), 597);
    EXPECT_EQ(s.currentLeftEasy, 597);
    EXPECT_EQ(s.progress[0].leftEasy, 0) << "the left count waits for Next or End";
    // The log line is the question label, then the formula, then CRLF.
    EXPECT_EQ(s.solvedLog,
              QString::fromUtf8("header\r\n     1- 2- 3- 4:    ((1  +  2) + 3) × 4 = 24\r\n"));
    // The question is finished: nothing of its bookkeeping is left for a replay.
    EXPECT_EQ(s.operandCount, 0);
    EXPECT_TRUE(s.formulaText.isEmpty());
    EXPECT_TRUE(s.operandOrder.isEmpty());
    EXPECT_TRUE(s.step1Text.isEmpty());
    EXPECT_FALSE(s.step1ResultFirst || s.step1ResultSecond || s.step2ResultFirst);
    // After a right answer all six operand slots close and the step state clears, so more clicks
    // cannot replay the question.
    EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(Play, wrongAnswerChangesNeitherProgressNorLog) {
    ChallengeState s = tableWith({1, 2, 3, 4});
    s.solvedLog = QStringLiteral("header\r\n");

    const OperandTaken last = play(s, "1+2C+3D-4");

    EXPECT_EQ(last.answer->formula, QStringLiteral("((1  +  2) + 3) - 4 = 2"));
    // All 598 flags are still '1', so nothing was marked.
    EXPECT_EQ(CountOnes(s.progress[0].flagEasy), 598);
    EXPECT_EQ(s.currentLeftEasy, 598);
    EXPECT_EQ(s.solvedLog, QStringLiteral("header\r\n"));
    EXPECT_FALSE(s.questionSolved);
}

TEST(Play, solvingTheSameQuestionTwiceLogsTwiceAndMarksOnce) {
    ChallengeState s = tableWith({1, 2, 3, 4});
    play(s, "1+2C+3D*4");
    const QString afterFirst = s.progress[0].flagEasy;

    // A second right answer on the same question leaves the flag and currentLeftEasy as they were
    // after the first, but the log gets the line again.
    resetQuestionState(s);
    play(s, "1+2C+3D*4");

    EXPECT_EQ(s.progress[0].flagEasy, afterFirst);
    EXPECT_EQ(s.currentLeftEasy, 597);
    const QString line = QString::fromUtf8("     1- 2- 3- 4:    ((1  +  2) + 3) × 4 = 24\r\n");
    EXPECT_EQ(s.solvedLog, line + line);
}

TEST(Play, operandsAreOfferedOnlyAsTheStepsAllow) {
    ChallengeState s = tableWith({1, 2, 3, 4});
    // Slots 0 to 3 are the cards, 4 is the step-1 result and 5 is the step-2 result; 1 means the
    // slot may be taken.
    const std::array<int, 6> dealt{1, 1, 1, 1, 0, 0};
    EXPECT_EQ(s.operandAvailable, dealt);

    OperandTaken t = play(s, "2");
    EXPECT_EQ(t.operandNumber, 1);
    EXPECT_FALSE(t.stepCompleted);
    EXPECT_EQ(s.firstOperand, (Fraction{2, 1}));
    EXPECT_EQ(s.stepOperandCount, 1);

    t = play(s, "+3");
    EXPECT_TRUE(t.stepCompleted);
    EXPECT_EQ(s.stepText, QStringLiteral("2  +  3"));
    EXPECT_EQ(s.step1Text, s.stepText);
    EXPECT_EQ(s.resultText, QStringLiteral("5"));
    EXPECT_EQ(s.step1Result, (Fraction{5, 1}));
    // Cards 2 and 3 are used up, and the step-1 result 5 opens slot 4.
    EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(s.stepOperandCount, 0);
    EXPECT_TRUE(s.step2OpText.isEmpty()) << "step 1 keeps its operator in its text only";

    t = play(s, "1*C");
    EXPECT_EQ(t.operandNumber, 4);
    EXPECT_EQ(s.step2OpText, QStringLiteral(" × "));
    EXPECT_EQ(s.stepResult, (Fraction{5, 1}));
    // 1 × C uses card 1 and slot 4 and opens slot 5 with 5. operandNumber counts operands over all
    // steps, so it is 4 here.
    EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(s.cardAText, QStringLiteral("1"));
    // C was taken second in step 2, so step1ResultSecond is set and cardAText holds card 1.
    EXPECT_TRUE(s.step1ResultSecond);

    // The step-2 result is taken from stepResult while step 3 is built.
    EXPECT_EQ(operandValue(s, OperandSource::Step2Result), (Fraction{5, 1}));
    t = play(s, "D-");
    // D becomes the first operand of step 3, and its operator text is recorded.
    EXPECT_EQ(s.firstOperand, (Fraction{5, 1}));
    EXPECT_EQ(s.step3OpText, QStringLiteral(" - "));
}

TEST(Play, divisionByZeroRecordsNoStep) {
    ChallengeState s = tableWith({3, 3, 8, 1});
    // 3 − 3 = 0 makes the step-1 result zero.
    play(s, "1-2");
    // 8 ÷ 0 is refused: no step is completed, there is no answer, and slot 5 stays closed.
    const OperandTaken t = play(s, "3/C");
    EXPECT_TRUE(t.divisionByZero);
    EXPECT_FALSE(t.stepCompleted);
    EXPECT_FALSE(t.answer.has_value());
    EXPECT_EQ(s.resultText, QStringLiteral("0")) << "the step-1 result stays";
    EXPECT_EQ(s.operandAvailable[5], 0);

    resetQuestionState(s);
    EXPECT_EQ(s.operandAvailable, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(s.operandCount, 0);
    EXPECT_EQ(s.stepOperandCount, 0);
    EXPECT_TRUE(s.operandOrder.isEmpty());
}

}  // namespace
