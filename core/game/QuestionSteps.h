#pragma once

// The steps of the question on the table: taking an operand or an operator, and going back to
// the deal.

#include "core/game/AnswerCheck.h"
#include "core/state/ChallengeState.h"

#include <QString>

#include <optional>

// The six operand buttons, numbered as the entries of operandAvailable: cards 1 to 4
// (buttons 1004 to 1007), then the results of steps 1 and 2 (buttons 1015 and 1016).
enum class OperandSource { Card1, Card2, Card3, Card4, Step1Result, Step2Result };

constexpr int operandSlot(OperandSource source) {
    return static_cast<int>(source);
}
constexpr bool isCard(OperandSource source) {
    return operandSlot(source) < 4;
}

// The value a click on the source gives: the card over 1, the step-1 result, or the step-2
// result (still held by stepResult while step 3 is built).
Fraction operandValue(const ChallengeState& s, OperandSource source);

// The formula bookkeeping of one operand, after operandCount has been raised to its number:
// the letter appended to operandOrder, the card text kept as cardAText or cardBText and the
// flags telling where the step results went. The first step records nothing.
void recordOperand(ChallengeState& s, OperandSource source, const QString& cardText);

// What a click on an operand changed, for the window to show.
struct OperandTaken {
    int operandNumber = 0;                // operandCount after the click, 1..6
    bool stepCompleted = false;           // stepText, resultText and stepResult hold the new step
    bool divisionByZero = false;          // the step failed; the question must be reset
    std::optional<AnswerOutcome> answer;  // after step 3
};

// The state part of a click on an operand: the value goes to firstOperand or secondOperand,
// the counters rise, the source is used up and recorded for the formula. A second operand
// completes the step; step 1 keeps its text and result and offers its result, step 2
// offers its result, step 3 runs the answer check.
OperandTaken takeOperand(ChallengeState& s, OperandSource source);

// The state part of a click on an operator: currentOp, and the operator text of steps 2 and
// 3 for the formula.
void takeOperator(ChallengeState& s, char op);

// The state part of resetting the question on the table to its deal (the reset button, and
// after a division by zero): all cards free, counters, fractions and formula
// bookkeeping cleared, no answer. Cards, currentOp, questionSolved, the log and every count
// of the challenge stay.
void resetQuestionState(ChallengeState& s);
