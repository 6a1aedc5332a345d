/*
 * Backs the Undo and Hint commands by recording the sequence of buttons pressed on the current
 * question. recordChoice appends each press. tableStateApplied clears the list on each table state
 * except Finished, then refreshes both menu items. undo resets the question and replays every
 * choice but the last through the dialog's command handler. hint builds a TablePosition from
 * ChallengeState and the choices, and climbs one rung while the table stays the same. Once the
 * list holds exactly three steps, solutionClassOfAnswer turns it into played steps and asks
 * SolutionClasses which class they belong to.
 */
#include "ui/main/PlayAssist.h"

#include "core/game/TableHints.h"
#include "core/history/HistoryRecorder.h"
#include "core/solver/SolutionClasses.h"
#include "core/state/ChallengeState.h"
#include "resources/MainMenu.h"
#include "resources/ResourceIds.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ChallengeHandlers.h"

#include <QAction>

#include <algorithm>
#include <cstddef>

namespace {

// The operand buttons in the order of operandAvailable and of PlayedStep's operands.
constexpr std::array<int, 6> kOperandButtons = {control::kNumber1,     control::kNumber2,
                                                control::kNumber3,     control::kNumber4,
                                                control::kStepResult1, control::kStepResult2};
// Index k holds the sign of the k-th entry of kOperatorButtons.
constexpr std::array<char, 4> kOperatorSigns = {'+', '-', '*', '/'};

// The position in kOperandButtons is the operand number; a button that is not an operand gives -1.
int operandNumber(int button) {
    for (std::size_t k = 0; k < kOperandButtons.size(); ++k)
        if (kOperandButtons[k] == button) return static_cast<int>(k);
    return -1;
}

// A button that is not an operator gives 0.
char operatorSign(int button) {
    for (std::size_t k = 0; k < kOperatorButtons.size(); ++k)
        if (kOperatorButtons[k] == button) return kOperatorSigns[k];
    return 0;
}

// Only what a hint depends on is compared: the free values, the chosen first operand, and the
// chosen operator.
bool samePosition(const TablePosition& a, const TablePosition& b) {
    return a.freeValues == b.freeValues && a.chosenFirst == b.chosenFirst &&
           a.chosenOp == b.chosenOp;
}

// Every menu item bound to the command is set, wherever it sits in the menus.
void setItemEnabled(CMyZorbanixDlg& dlg, int command, bool enabled) {
    for (const MenuItemSpec& item : mainMenuItems())
        if (item.command == command) dlg.setMenuItemEnabled(item.menu, item.position, enabled);
}

constexpr int kChoicesPerStep = 3;  // operand, operator, operand

}  // namespace

PlayAssist::PlayAssist(CMyZorbanixDlg& dlg, ChallengeState& state) : m_dlg(dlg), m_state(state) {}

void PlayAssist::recordChoice(int button) {
    m_choices.push_back(button);
}

void PlayAssist::tableStateApplied(TableState state) {
    // After Finished the choices are kept, so that playedStepsOfQuestion can still read the nine
    // presses of the finished question.
    if (state != TableState::Finished) m_choices.clear();
    refreshActions();
}

bool PlayAssist::canUndo() const {
    // Undo needs a running challenge and at least one recorded choice, and is refused while
    // answerState is 1.
    return m_state.challengeRunning && !m_choices.empty() && m_state.answerState != 1;
}

void PlayAssist::undo() {
    if (!canUndo()) return;
    // The kept choices are copied first, because replaying them goes back through the dialog's
    // handlers, which work on the same list.
    const std::vector<int> kept(m_choices.begin(), m_choices.end() - 1);
    ResetQuestion(m_dlg);
    // At most eight choices come back, so the third step never completes again: no answer
    // check, no sound.
    for (const int button : kept) m_dlg.OnCommand(button);
    refreshActions();
}

bool PlayAssist::canHint() const {
    // A zero first card means no question has been dealt yet.
    return m_state.challengeRunning && m_state.card[0] != 0 && m_state.answerState != 1;
}

TablePosition PlayAssist::currentPosition() const {
    const ChallengeState& s = m_state;
    TablePosition position;
    // Free values are listed in operand order: the free cards, then the step 1 result, then the
    // step 2 result.
    for (std::size_t k = 0; k < 4; ++k)
        if (s.operandAvailable[k] == 1) position.freeValues.push_back(Fraction{s.card[k], 1});
    if (s.operandAvailable[4] == 1) position.freeValues.push_back(s.step1Result);
    // The step-2 result stays in stepResult until step 3 completes.
    if (s.operandAvailable[5] == 1) position.freeValues.push_back(s.stepResult);
    // The count of choices within the current step gives the partial move. With 4 choices the
    // first operand of step 2 is chosen; with 5 choices the operator (the last press) is chosen as
    // well.
    const std::size_t inStep = m_choices.size() % kChoicesPerStep;
    if (inStep >= 1) position.chosenFirst = s.firstOperand;
    if (inStep == 2) position.chosenOp = operatorSign(m_choices.back());
    return position;
}

void PlayAssist::hint() {
    if (!canHint()) return;
    const TablePosition position = currentPosition();
    // A question without a hint yet, or a table changed since the last one, starts again at
    // the first rung.
    const bool again =
        m_state.hintRung > 0 && m_hintedPosition && samePosition(*m_hintedPosition, position);
    // Asking again on an unchanged table climbs the rungs 1, 2, 3, then stays at 3; any change
    // goes back to 1.
    m_rung = again ? std::min(m_rung + 1, 3) : 1;
    m_hintedPosition = position;

    const TableHints hints = findTableHints(position, m_state.divisionSign);
    // An unreachable table only shows the note: neither hintRung nor the history records a hint.
    if (!hints.reachable) {
        m_dlg.showPlayNote(hints.rungText(m_rung));
        return;
    }
    // hintRung keeps the highest rung reached on the question, even when a changed table has
    // started again at 1.
    m_state.hintRung = std::max(m_state.hintRung, m_rung);
    m_dlg.history().hintShown(m_rung);
    // Rungs 1 and 2 appear as a play note, while rung 3 is written into the formula field.
    if (m_rung < 3)
        m_dlg.showPlayNote(hints.rungText(m_rung));
    else
        m_dlg.setControlText(control::kFormula, hints.rungText(m_rung));
}

std::optional<PlayedSteps> PlayAssist::playedStepsOfQuestion() const {
    // Only a question played through all three steps, exactly nine choices, yields steps.
    if (m_choices.size() != 3 * kChoicesPerStep) return std::nullopt;
    PlayedSteps steps;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::size_t at = k * kChoicesPerStep;
        // Step k takes choices 3k, 3k+1 and 3k+2 as its operand, operator and operand; for example
        // step 2 reads choices 3, 4 and 5.
        steps[k] = PlayedStep{operandNumber(m_choices[at]), operatorSign(m_choices[at + 1]),
                              operandNumber(m_choices[at + 2])};
    }
    return steps;
}

std::optional<PlayAssist::FoundClass> PlayAssist::solutionClassOfAnswer() const {
    const std::optional<PlayedSteps> steps = playedStepsOfQuestion();
    if (!steps) return std::nullopt;
    const SolutionClasses classes(m_state.card);
    const std::optional<int> found = classes.classOf(*steps);
    if (!found) return std::nullopt;
    // The class number is made 1-based: the class at index 0 is shown as number 1 out of count().
    return FoundClass{*found + 1, classes.count()};
}

QString PlayAssist::solutionClassText(const FoundClass& found) {
    return QStringLiteral("本题共 %1 种本质不同的解法，这是第 %2 种")
        .arg(found.count)
        .arg(found.number);
}

QString PlayAssist::solutionClassName(const FoundClass& found) {
    return QStringLiteral("第 %1 种").arg(found.number);
}

void PlayAssist::refreshActions() {
    // Both items are re-evaluated together after every undo and every table state.
    setItemEnabled(m_dlg, command::kUndo, canUndo());
    setItemEnabled(m_dlg, command::kHint, canHint());
}
