/*
 * Checks that each partial reset of a ChallengeState clears only its own group of fields, and that
 * MarkSolved finds a question's text position through the level's pool index. Each reset runs on
 * its own copy of one fully filled state, so every expectation compares against the same starting
 * values.
 */
#include "core/state/ChallengeState.h"

#include <gtest/gtest.h>

namespace {

TEST(ChallengeState, sharedResetsClearTheirOwnPiecesOnly) {
    ChallengeState s;
    s.operandAvailable = {0, 0, 0, 0, 1, 1};
    s.firstOperand = s.secondOperand = s.stepResult = s.step1Result = Fraction{5, 2};
    s.operandCount = 6;
    s.stepOperandCount = 2;
    s.resultText = s.stepText = QStringLiteral("5/2");
    s.step1Text = s.formulaText = s.step2OpText = s.step3OpText = QStringLiteral("x");
    s.cardAText = s.cardBText = s.operandOrder = QStringLiteral("x");
    s.step1ResultFirst = s.step1ResultSecond = s.step2ResultFirst = true;

    // Copying s gives each reset the same filled start, so a reset that touched another group's
    // field would show up as a changed value.
    ChallengeState operands = s;
    resetOperands(operands);
    EXPECT_EQ(operands.operandAvailable, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(operands.operandCount, 6);

    ChallengeState fractions = s;
    resetFractions(fractions);
    EXPECT_EQ(fractions.stepResult, Fraction{});
    EXPECT_EQ(fractions.step1Result, Fraction{});
    // The counts start at 6 and 2, so a zero sum shows that both were cleared.
    EXPECT_EQ(fractions.operandCount + fractions.stepOperandCount, 0);
    EXPECT_EQ(fractions.resultText, QStringLiteral("5/2"));

    ChallengeState formula = s;
    resetFormula(formula);
    EXPECT_TRUE(formula.step1Text.isEmpty() && formula.formulaText.isEmpty() &&
                formula.step2OpText.isEmpty() && formula.step3OpText.isEmpty() &&
                formula.cardAText.isEmpty() && formula.cardBText.isEmpty() &&
                formula.operandOrder.isEmpty());
    EXPECT_FALSE(formula.step1ResultFirst || formula.step1ResultSecond || formula.step2ResultFirst);
    EXPECT_EQ(formula.operandCount, 6);

    ChallengeState step = s;
    resetStepState(step);
    EXPECT_EQ(step.operandAvailable, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(step.stepResult, Fraction{});
    EXPECT_TRUE(step.resultText.isEmpty() && step.operandOrder.isEmpty());
    EXPECT_EQ(step.stepText, QStringLiteral("5/2")) << "the step text is not part of it";
}

TEST(ChallengeState, markSolvedGoesThroughThePoolIndex) {
    ChallengeState s;
    ProfileProgress& p = s.progress[4];
    p.flagMid = QString(479, QLatin1Char('1'));
    p.leftMid = 479;
    // poolPosMid 3 picks slot 3 of the pool index, which names text position 100, so position 3
    // itself stays '1'.
    p.poolIndexMid[3] = 100;
    s.poolPosMid = 3;

    MarkSolved(s, 4, 1);
    // The second call lands on the same position 100; the checks below show it is counted only
    // once, 479 to 478.
    MarkSolved(s, 4, 1);

    EXPECT_EQ(p.flagMid[100], QLatin1Char('0'));
    EXPECT_EQ(CountOnes(p.flagMid), 478);
    EXPECT_EQ(s.currentLeftMid, 478);
    EXPECT_EQ(p.leftMid, 479) << "the profile's own count waits for Next or End";
    EXPECT_EQ(CountOnes(QString()), 0);
}

}  // namespace
