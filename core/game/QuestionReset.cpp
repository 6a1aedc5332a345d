#include "core/game/QuestionReset.h"

void ResetQuestionState(ChallengeState& s) {
    removeFrameState(s);
    resetOperands(s);
    resetFractions(s);
    resetFormula(s);
    s.answerState = -1;
}
