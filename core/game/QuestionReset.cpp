/*
 * Puts the question on the table back to its deal by running the frame, operand, fraction and
 * formula resets in turn.
 */
#include "core/game/QuestionReset.h"

void resetQuestionState(ChallengeState& s) {
    removeFrameState(s);
    resetOperands(s);
    resetFractions(s);
    resetFormula(s);
    s.answerState = -1;
}
