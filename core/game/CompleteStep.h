#pragma once

#include "core/state/ChallengeState.h"

// Completes the step being built from firstOperand, currentOp and secondOperand: stepText is
// written from the operands as chosen, then stepResult and resultText from the exact result.
// Returns false on a division by zero; then stepResult and resultText are left as they were
// and the caller shows its message and resets the question.
bool CompleteStep(ChallengeState& s);
