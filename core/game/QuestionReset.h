#pragma once

#include "core/state/ChallengeState.h"

// The state part of resetting the question on the table to its deal (the reset button, and
// after a division by zero): no frame, all cards free, counters, fractions and formula
// bookkeeping cleared, no answer. Cards, currentOp, questionSolved, the log and every count
// of the challenge stay.
void resetQuestionState(ChallengeState& s);
