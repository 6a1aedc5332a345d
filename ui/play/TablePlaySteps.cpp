// The question on the table: the operand and operator choices of its three steps, the answer
// check, the reset, undo and the hints.
#include "core/game/QuestionSteps.h"
#include "core/game/TableHints.h"
#include "core/history/ThinkingTimeText.h"
#include "core/state/HintRung.h"
#include "resources/ResourceIds.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TableControls.h"
#include "ui/play/TablePlay.h"
#include "ui/play/TableView.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace {

constexpr int kFrameGap = 3;

std::optional<OperandSource> operandSourceOf(int id) {
    for (std::size_t k = 0; k < kOperandButtons.size(); ++k)
        if (kOperandButtons[k] == id) return static_cast<OperandSource>(k);
    return std::nullopt;
}

bool samePosition(const TablePosition& a, const TablePosition& b) {
    return a.freeValues == b.freeValues && a.chosenFirst == b.chosenFirst &&
           a.chosenOp == b.chosenOp;
}

}  // namespace

// Moves the one red selection frame to 3 pixels outside the control.
void TablePlay::drawSelectionFrame(int id) {
    const QRect r = m_view.controlRect(id);
    // FrameRect's right and bottom lie just outside the rectangle, as QRect's x + width do.
    m_state.highlightRect =
        FrameRect{r.left() - kFrameGap, r.top() - kFrameGap, r.left() + r.width() + kFrameGap,
                  r.top() + r.height() + kFrameGap};
    m_state.noHighlight = false;
    m_view.requestRepaint();
}

// The number buttons of the unused cards and the result buttons of the unused step results.
void TablePlay::enableAvailableOperands() {
    const ChallengeState& s = m_state;
    for (std::size_t k = 0; k < kNumberButtons.size(); ++k)
        if (s.operandAvailable[k] == 1) m_view.enableControl(kNumberButtons[k]);
    if (s.operandAvailable[4] == 1) m_view.enableControl(kResultButtons[0]);
    if (s.operandAvailable[5] == 1) m_view.enableControl(kResultButtons[1]);
}

// The success sound starts before the happy face shows; the sad face shows before the
// failure sound.
void TablePlay::showAnswer(const AnswerOutcome& answer) {
    if (answer.right) {
        m_view.playSound(GameSound::AnswerRight);
        m_view.drawPicture(control::kResultPicture, picture::kRightAnswer);
    } else {
        m_view.drawPicture(control::kResultPicture, picture::kWrongAnswer);
        m_view.playSound(GameSound::AnswerWrong);
    }
    m_view.setControlText(control::kFormula, answer.formula);
    if (answer.right)
        m_view.announce(playText(text::kRightAnswerFormat).arg(answer.formula));
    else
        m_view.announce(playText(text::kWrongAnswerFormat).arg(answer.formula),
                        TableView::Urgency::Alert);
}

// The completed step in its row and its result as the caption of its result button.
void TablePlay::showCompletedStep(const OperandTaken& taken) {
    const auto row = static_cast<std::size_t>(taken.operandNumber / 2 - 1);
    m_view.setControlText(kStepTexts[row], m_state.stepText);
    m_view.enableControl(kResultButtons[row]);
    m_view.setControlText(kResultButtons[row], m_state.resultText);
    if (taken.answer) showAnswer(*taken.answer);
}

// The thinking time of a right answer, beside people's median for the hand, goes into the
// status bar with the class of solutions the steps found: of the solve just made, also when
// the question was solved before a reset.
void TablePlay::recordAnswer(bool right) {
    const std::optional<QuestionChoices::FoundClass> found =
        right ? m_choices.solutionClass(m_state.card) : std::nullopt;
    const std::chrono::milliseconds time = m_history.answerChecked(
        right,
        found ? std::optional<QString>(QuestionChoices::solutionClassName(*found)) : std::nullopt);
    if (!right) return;
    const ChallengeState& s = m_state;
    const QString timeText = thinkingTimeText(time, s.card);
    if (!s.questionSolved)
        m_view.showPlayNote(
            QCoreApplication::translate("TablePlay", "因为已经显示了完整解法，本题答对不计入成绩"));
    else
        m_view.showPlayNote(found ? timeText + QStringLiteral("  ") +
                                        QuestionChoices::solutionClassText(*found)
                                  : timeText);
}

void TablePlay::chooseOperand(int button) {
    const std::optional<OperandSource> source = operandSourceOf(button);
    if (!source) return;
    ChallengeState& s = m_state;
    m_choices.record(button);

    drawSelectionFrame(button);
    if (isCard(*source)) m_view.enableControl(control::kReset);
    for (const int id : kNumberButtons) m_view.enableControl(id, false);
    m_view.enableControl(kResultButtons[0], false);
    m_view.enableControl(kResultButtons[1], false);

    const OperandTaken taken = takeOperand(s, *source);
    if (taken.divisionByZero) {
        m_view.announce(playText(text::kDivisionByZero), TableView::Urgency::Alert);
        m_view.showMessage(playText(text::kDivisionByZero), MessageKind::Warning);
        resetQuestion();
        return;
    }
    if (taken.stepCompleted) {
        enableAvailableOperands();
        showCompletedStep(taken);
    }
    for (const int id : kOperatorButtons) m_view.enableControl(id, !taken.stepCompleted);
    if (taken.answer) {
        putTable(TableState::Finished);
        recordAnswer(taken.answer->right);
    }
    refreshActions();
}

void TablePlay::chooseOperator(int button) {
    for (std::size_t k = 0; k < kOperatorButtons.size(); ++k) {
        if (kOperatorButtons[k] != button) continue;
        m_choices.record(button);
        takeOperator(m_state, kOperatorSigns[k]);
        for (const int id : kOperatorButtons) m_view.enableControl(id, false);
        drawSelectionFrame(button);
        enableAvailableOperands();
        refreshActions();
        return;
    }
}

// The question back to its deal: the reset button, and after a division by zero.
void TablePlay::resetQuestion() {
    resetQuestionState(m_state);
    m_history.questionReset();
    m_view.endPlayNote();
    m_view.requestRepaint();
    putTable(TableState::Dealt);
}

bool TablePlay::canUndo() const {
    return m_state.challengeRunning && !m_choices.empty() && m_state.answerState != 1;
}

void TablePlay::undo() {
    if (!canUndo()) return;
    std::vector<int> kept = m_choices.buttons();
    kept.pop_back();
    resetQuestion();
    // At most eight choices come back, so the third step never completes again: no answer
    // check, no sound.
    for (const int button : kept) {
        if (operandSourceOf(button))
            chooseOperand(button);
        else
            chooseOperator(button);
    }
    refreshActions();
}

bool TablePlay::canHint() const {
    return m_state.challengeRunning && m_state.card[0] != 0 && m_state.answerState != 1;
}

void TablePlay::hint() {
    if (!canHint()) return;
    const TablePosition position = currentPosition();
    // A question without a hint yet, or a table changed since the last one, starts again at
    // the first rung.
    const bool again =
        m_state.hintRung > 0 && m_hintedPosition && samePosition(*m_hintedPosition, position);
    m_rung = again ? std::min(m_rung + 1, kWholeSolutionRung) : 1;
    m_hintedPosition = position;

    const TableHints hints = findTableHints(position, m_state.divisionSign);
    m_view.announce(hints.rungText(m_rung));
    if (!hints.reachable) {
        m_view.showPlayNote(hints.rungText(m_rung));
        return;
    }
    m_state.hintRung = std::max(m_state.hintRung, m_rung);
    m_history.hintShown(m_rung);
    if (m_rung < kWholeSolutionRung)
        m_view.showPlayNote(hints.rungText(m_rung));
    else
        m_view.setControlText(control::kFormula, hints.rungText(m_rung));
}

void TablePlay::refreshActions() {
    m_view.setCommandEnabled(command::kUndo, canUndo());
    m_view.setCommandEnabled(command::kHint, canHint());
}
