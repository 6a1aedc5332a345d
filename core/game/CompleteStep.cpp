/*
 * Finishes a step by first writing its text and then computing its exact value, so stepText is
 * updated even when a division by zero makes the step fail.
 */
#include "core/game/CompleteStep.h"

#include "core/game/FractionArithmetic.h"
#include "core/game/StepText.h"

bool CompleteStep(ChallengeState& s) {
    s.stepText = FormatStepText(s.firstOperand, s.currentOp, s.secondOperand, s.divisionSign);
    const std::optional<Fraction> result =
        CombineOperands(s.firstOperand, s.currentOp, s.secondOperand);
    if (!result) return false;
    s.stepResult = *result;
    s.resultText = FormatValue(*result);
    return true;
}
