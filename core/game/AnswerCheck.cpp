#include "core/game/AnswerCheck.h"

#include "core/state/HintRung.h"

#include <array>

namespace {

// Each shape spells the formula before " = " and the result: 'S' the step-1 text, 'a' and
// 'b' the card texts, '2' and '3' the operator texts of steps 2 and 3; other characters are
// written as they stand. The step-1 text and a step-2 expression are always bracketed.
struct FormulaShape {
    const char* operandOrder;
    const char* shape;
};

constexpr std::array<FormulaShape, 6> kFormulaShapes = {{
    {"ABCD", "(S)3(a2b)"},
    {"ABDC", "(a2b)3(S)"},
    {"CABD", "b3((S)2a)"},
    {"CADB", "((S)2a)3b"},
    {"ACBD", "b3(a2(S))"},
    {"ACDB", "(a2(S))3b"},
}};

}  // namespace

QString buildFormula(const ChallengeState& s) {
    for (const FormulaShape& f : kFormulaShapes) {
        if (s.operandOrder != QLatin1String(f.operandOrder)) continue;
        QString formula;
        for (const char* c = f.shape; *c; ++c) {
            switch (*c) {
                case 'S':
                    formula += s.step1Text;
                    break;
                case 'a':
                    formula += s.cardAText;
                    break;
                case 'b':
                    formula += s.cardBText;
                    break;
                case '2':
                    formula += s.step2OpText;
                    break;
                case '3':
                    formula += s.step3OpText;
                    break;
                default:
                    formula += QLatin1Char(*c);
                    break;
            }
        }
        return formula + QStringLiteral(" = ") + s.resultText;
    }
    return QString();
}

AnswerOutcome CheckAnswer(ChallengeState& s) {
    AnswerOutcome outcome;
    outcome.right = s.stepResult == Fraction{24, 1};
    // A right answer after the whole solution was shown as a hint plays on but is not booked.
    const bool answerWasShown = s.hintRung >= kWholeSolutionRung;
    if (outcome.right) {
        s.answerState = 1;
        if (!answerWasShown) {
            s.questionSolved = true;
            outcome.counted = true;
        }
    } else {
        s.answerState = 0;
    }
    s.formulaText = buildFormula(s);
    outcome.formula = s.formulaText;
    // The summary lists the questions it counts: an answer that was shown is not among them.
    if (outcome.right && s.questionSolved)
        s.solvedLog += s.questionLabel + s.formulaText + QStringLiteral("\r\n");
    resetFormula(s);
    s.operandCount = 0;
    return outcome;
}
