/*
 * Runs the three steps of the question on the table. takeOperand stores each clicked value,
 * completes a step on every second operand and offers that step's result as a new operand;
 * takeOperator records the operator. Every operand is also recorded for the formula by matching a
 * table of order rules against operandCount and three flags. operandCount runs from 1 to 6, so
 * steps end at operands 2, 4 and 6, and resetQuestionState returns to the start.
 */
#include "core/game/QuestionSteps.h"

#include "core/game/StepArithmetic.h"

#include <array>

namespace {

enum class Kind { Card, Step1Result, Step2Result };
enum class Need { Any, Set, Clear };
enum class Mark { None, Step1ResultFirst, Step1ResultSecond, Step2ResultFirst };

// One row per case of the operand order after step 1; the first row that fits applies.
struct OrderRule {
    Kind kind;
    int operandNumber;
    Need step1ResultFirst;
    Need step1ResultUsed;
    Need step2ResultFirst;
    char letter;
    Mark mark;
};

// Operands 1 and 2 match no row, so step 1 records nothing. For example, a card as operand 4 gets
// letter A only when the step-1 result was taken first as operand 3, and B otherwise.
constexpr std::array<OrderRule, 11> kOrderRules = {{
    {Kind::Card, 3, Need::Any, Need::Any, Need::Any, 'A', Mark::None},
    {Kind::Card, 4, Need::Set, Need::Any, Need::Any, 'A', Mark::None},
    {Kind::Card, 4, Need::Clear, Need::Any, Need::Any, 'B', Mark::None},
    {Kind::Card, 5, Need::Any, Need::Set, Need::Clear, 'B', Mark::None},
    {Kind::Card, 6, Need::Any, Need::Set, Need::Set, 'B', Mark::None},
    {Kind::Step1Result, 3, Need::Any, Need::Any, Need::Any, 'C', Mark::Step1ResultFirst},
    {Kind::Step1Result, 4, Need::Any, Need::Any, Need::Any, 'C', Mark::Step1ResultSecond},
    {Kind::Step1Result, 5, Need::Any, Need::Any, Need::Any, 'C', Mark::None},
    {Kind::Step1Result, 6, Need::Any, Need::Any, Need::Any, 'C', Mark::None},
    {Kind::Step2Result, 5, Need::Any, Need::Any, Need::Any, 'D', Mark::Step2ResultFirst},
    {Kind::Step2Result, 6, Need::Any, Need::Any, Need::Any, 'D', Mark::None},
}};

Kind kindOf(OperandSource source) {
    if (isCard(source)) return Kind::Card;
    return source == OperandSource::Step1Result ? Kind::Step1Result : Kind::Step2Result;
}

bool fits(Need need, bool flag) {
    // Need::Set fits only a true flag, Need::Clear only a false one, and Need::Any fits both.
    return need == Need::Any || (need == Need::Set) == flag;
}

}  // namespace

Fraction operandValue(const ChallengeState& s, OperandSource source) {
    if (isCard(source)) return Fraction{s.card[static_cast<std::size_t>(operandSlot(source))], 1};
    return source == OperandSource::Step1Result ? s.step1Result : s.stepResult;
}

void recordOperand(ChallengeState& s, OperandSource source, const QString& cardText) {
    const Kind kind = kindOf(source);
    const bool step1ResultUsed = s.step1ResultFirst || s.step1ResultSecond;
    for (const OrderRule& rule : kOrderRules) {
        if (rule.kind != kind || rule.operandNumber != s.operandCount ||
            !fits(rule.step1ResultFirst, s.step1ResultFirst) ||
            !fits(rule.step1ResultUsed, step1ResultUsed) ||
            !fits(rule.step2ResultFirst, s.step2ResultFirst))
            continue;
        if (rule.letter == 'A') s.cardAText = cardText;
        if (rule.letter == 'B') s.cardBText = cardText;
        s.operandOrder += QLatin1Char(rule.letter);
        if (rule.mark == Mark::Step1ResultFirst) s.step1ResultFirst = true;
        if (rule.mark == Mark::Step1ResultSecond) s.step1ResultSecond = true;
        if (rule.mark == Mark::Step2ResultFirst) s.step2ResultFirst = true;
        // Only the first matching row applies; an operand that matches no row leaves the formula
        // bookkeeping unchanged.
        return;
    }
}

OperandTaken takeOperand(ChallengeState& s, OperandSource source) {
    const Fraction value = operandValue(s, source);
    (s.stepOperandCount == 0 ? s.firstOperand : s.secondOperand) = value;
    s.stepOperandCount += 1;
    s.operandCount += 1;
    OperandTaken taken;
    taken.operandNumber = s.operandCount;
    // Marks the source as used; slots 4 and 5 become available only when steps 1 and 2 complete.
    s.operandAvailable[static_cast<std::size_t>(operandSlot(source))] = 0;
    recordOperand(s, source, isCard(source) ? QString::asprintf("%d", value.num) : QString());

    if (s.stepOperandCount < 2) return taken;
    // On a division by zero, stepOperandCount stays at 2 and no result is offered, so the caller
    // has to reset the question.
    if (!CompleteStep(s)) {
        taken.divisionByZero = true;
        return taken;
    }
    taken.stepCompleted = true;
    switch (taken.operandNumber) {
        case 2:
            s.step1Text = s.stepText;
            // After step 1, slot 4 offers its result. The value is copied to step1Result because
            // later steps overwrite stepResult.
            s.operandAvailable[4] = 1;
            s.step1Result = s.stepResult;
            break;
        case 4:
            s.operandAvailable[5] = 1;
            break;
        case 6:
            // The answer check runs on the state just after step 3 is completed.
            taken.answer = CheckAnswer(s);
            break;
    }
    s.stepOperandCount = 0;
    return taken;
}

void takeOperator(ChallengeState& s, char op) {
    s.currentOp = op;
    // An operandCount of 3 or 5 means the first operand of step 2 or step 3 is taken, so the
    // operator text belongs to that step; step 1 keeps its operator inside step1Text.
    if (s.operandCount == 3) s.step2OpText = OperatorText(op, s.divisionSign);
    if (s.operandCount == 5) s.step3OpText = OperatorText(op, s.divisionSign);
}

void resetQuestionState(ChallengeState& s) {
    resetOperands(s);
    resetFractions(s);
    resetFormula(s);
    s.answerState = -1;
}
