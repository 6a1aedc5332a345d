/*
 * Resets the step state of play of a question and books a solved question into a profile's
 * progress text.
 */
#include "core/state/ChallengeState.h"

void resetOperands(ChallengeState& s) {
    s.operandAvailable = {1, 1, 1, 1, 0, 0};
}

void resetFractions(ChallengeState& s) {
    s.firstOperand = s.secondOperand = s.stepResult = s.step1Result = Fraction{};
    s.operandCount = 0;
    s.stepOperandCount = 0;
}

void resetFormula(ChallengeState& s) {
    s.step1Text.clear();
    s.formulaText.clear();
    s.step2OpText.clear();
    s.step3OpText.clear();
    s.cardAText.clear();
    s.cardBText.clear();
    s.operandOrder.clear();
    s.step1ResultFirst = s.step1ResultSecond = s.step2ResultFirst = false;
}

void resetStepState(ChallengeState& s) {
    resetOperands(s);
    resetFractions(s);
    s.resultText.clear();
    resetFormula(s);
}

int CountOnes(const QString& text) {
    return static_cast<int>(text.count(QLatin1Char('1')));
}

void MarkSolved(ChallengeState& s, int profile, int level) {
    ProfileProgress& p = s.progress[static_cast<std::size_t>(profile)];
    QString& flag = p.flag(level);
    // Example: pool position 2 with poolIndex entry 17 turns character 17 to '0'. An index outside
    // the text, as with an empty text not yet loaded, changes nothing, and the left count is then
    // recounted.
    const int position = p.poolIndex(level)[s.poolPos(level)];
    if (position >= 0 && position < flag.size()) flag[position] = QLatin1Char('0');
    s.currentLeft(level) = CountOnes(flag);
}
