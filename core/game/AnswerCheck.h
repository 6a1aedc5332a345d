#pragma once

#include "core/state/ChallengeState.h"

#include <QString>

// What the answer check tells the window: whether the third step made exactly 24 and the
// bracketed formula to show under the step rows (the state's copy is cleared).
struct AnswerOutcome {
    bool right = false;
    bool counted = false;  // right and booked as solved: the way of playing books it further
    QString formula;
};

// The formula of the finished question from its bookkeeping (operandOrder, step1Text,
// cardAText, cardBText, step2OpText, step3OpText, resultText); empty for an order that the
// selection rules cannot produce.
QString buildFormula(const ChallengeState& s);

// The answer check after step 3: sets answerState and, for 24/1, questionSolved, and appends
// questionLabel + formula + "\r\n" to solvedLog. After the third rung (the whole solution)
// the answer is right but not counted: questionSolved and the log stay as they are, unless the
// question was counted before a reset. Then clears the formula bookkeeping and operandCount.
// Pictures and sounds are the window's; what a counted answer books beyond is the way of
// playing's.
AnswerOutcome CheckAnswer(ChallengeState& s);
