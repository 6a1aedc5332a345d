/*
 * Reads the choices made since the deal in groups of three: operand, operator, operand. position
 * gives the free values and the half-made step for hints. playedSteps turns nine choices into
 * three steps. solutionClass looks those steps up among the hand's classes of solutions, for the
 * texts shown and stored after a right answer.
 */
#include "ui/play/QuestionChoices.h"

#include "core/solver/SolutionClasses.h"

#include <QCoreApplication>

#include <cstddef>

namespace {

int operandNumber(const Choice& choice) {
    // A choice without an operand gives -1.
    return choice.operand ? operandSlot(*choice.operand) : -1;
}

constexpr std::size_t kChoicesPerStep = 3;  // operand, operator, operand

}  // namespace

TablePosition QuestionChoices::position(const ChallengeState& s) const {
    TablePosition position;
    // Slots 0 to 3 are the cards and slot 4 is the step-1 result. A value of 1 marks a slot as
    // still free.
    for (std::size_t k = 0; k < 4; ++k)
        if (s.operandAvailable[k] == 1) position.freeValues.push_back(Fraction{s.card[k], 1});
    if (s.operandAvailable[4] == 1) position.freeValues.push_back(s.step1Result);
    // The step-2 result stays in stepResult until step 3 completes.
    if (s.operandAvailable[5] == 1) position.freeValues.push_back(s.stepResult);
    // For example, 4 choices give 1, meaning one step is done and the next step's first operand is
    // chosen. 5 choices give 2, meaning its operator is chosen too.
    const std::size_t inStep = m_choices.size() % kChoicesPerStep;
    if (inStep >= 1) position.chosenFirst = s.firstOperand;
    if (inStep == 2) position.chosenOp = m_choices.back().sign;
    return position;
}

std::optional<PlayedSteps> QuestionChoices::playedSteps() const {
    // Any count other than nine, fewer or more, gives nothing.
    if (m_choices.size() != 3 * kChoicesPerStep) return std::nullopt;
    PlayedSteps steps;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::size_t at = k * kChoicesPerStep;
        steps[k] = PlayedStep{operandNumber(m_choices[at]), m_choices[at + 1].sign,
                              operandNumber(m_choices[at + 2])};
    }
    return steps;
}

std::optional<QuestionChoices::FoundClass> QuestionChoices::solutionClass(
    const std::array<int, 4>& card) const {
    const std::optional<PlayedSteps> steps = playedSteps();
    if (!steps) return std::nullopt;
    const SolutionClasses classes(card);
    const std::optional<int> found = classes.classOf(*steps);
    if (!found) return std::nullopt;
    // The class index is counted from 0 and is shown from 1. For example, index 2 of 5 classes
    // reads "第 3 种" of 5.
    return FoundClass{*found + 1, classes.count()};
}

QString QuestionChoices::solutionClassText(const FoundClass& found) {
    // The count is also passed as the plural number for translation.
    return QCoreApplication::translate(
               "QuestionChoices", "本题共 %1 种本质不同的解法，这是第 %2 种", nullptr, found.count)
        .arg(found.count)
        .arg(found.number);
}

QString QuestionChoices::solutionClassName(const FoundClass& found) {
    return QStringLiteral("第 %1 种").arg(found.number);
}
