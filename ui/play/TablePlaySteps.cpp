// The question on the table: the operand and operator choices of its three steps, the answer
// check, the reset, undo and the hints.
#include "core/game/QuestionSteps.h"
#include "core/game/TableHints.h"
#include "core/history/ThinkingTimeText.h"
#include "core/state/HintRung.h"
#include "ui/play/PlayTexts.h"
#include "ui/play/TablePlay.h"
#include "ui/play/TableView.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace {

bool samePosition(const TablePosition& a, const TablePosition& b) {
    return a.freeValues == b.freeValues && a.chosenFirst == b.chosenFirst &&
           a.chosenOp == b.chosenOp;
}

}  // namespace

// The number buttons of the unused cards and the result buttons of the unused step results.
void TablePlay::offerAvailableOperands() {
    const ChallengeState& s = m_state;
    for (std::size_t k = 0; k < m_table.numberOffered.size(); ++k)
        if (s.operandAvailable[k] == 1) m_table.numberOffered[k] = true;
    if (s.operandAvailable[4] == 1) m_table.steps[0].resultEnabled = true;
    if (s.operandAvailable[5] == 1) m_table.steps[1].resultEnabled = true;
}

// The success sound starts before the happy face shows; the sad face shows before the
// failure sound.
void TablePlay::showAnswer(const AnswerOutcome& answer) {
    if (answer.right) m_view.playSound(GameSound::AnswerRight);
    m_table.face = answer.right ? TableValue::Face::Right : TableValue::Face::Wrong;
    show();
    if (!answer.right) m_view.playSound(GameSound::AnswerWrong);
    m_table.formula = answer.formula;
    show();
}

// The completed step in its row and its result as the caption of its result button.
void TablePlay::showCompletedStep(const OperandTaken& taken) {
    const auto row = static_cast<std::size_t>(taken.operandNumber / 2 - 1);
    m_table.steps[row].line = m_state.stepText;
    m_table.steps[row].resultEnabled = true;
    m_table.steps[row].result = m_state.resultText;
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
        m_table.note =
            QCoreApplication::translate("TablePlay", "因为已经显示了完整解法，本题答对不计入成绩");
    else
        m_table.note =
            found ? timeText + QStringLiteral("  ") + QuestionChoices::solutionClassText(*found)
                  : timeText;
    // What the way makes of the answer comes first: a narrow status pane cuts off the class of
    // solutions rather than it. It is told with the answer, as part of the note.
    const QString news = m_way->rightAnswerNews();
    if (news.isEmpty()) return;
    m_table.note = news + QStringLiteral("  ") + *m_table.note;
    show();
}

void TablePlay::SelectOperand(OperandSource source) {
    ChallengeState& s = m_state;
    m_choices.record(Choice::of(source));

    // The one red frame moves to the chosen operand.
    m_table.chosen = Choice::of(source);
    if (isCard(source)) m_table.resetOffered = true;
    m_table.numberOffered.fill(false);
    m_table.steps[0].resultEnabled = m_table.steps[1].resultEnabled = false;

    const OperandTaken taken = takeOperand(s, source);
    if (taken.answer && taken.answer->counted) m_way->bookRightAnswer();
    if (taken.divisionByZero) {
        show();
        tell(playText(text::kDivisionByZero), true);
        m_view.showMessage(playText(text::kDivisionByZero), MessageKind::Warning);
        OnReset();
        return;
    }
    if (taken.stepCompleted) {
        offerAvailableOperands();
        showCompletedStep(taken);
    }
    m_table.operatorOffered.fill(!taken.stepCompleted);
    if (taken.answer) {
        putQuestion(QuestionPhase::Finished);
        show();
        recordAnswer(taken.answer->right);
    }
    show();
    if (taken.stepCompleted) tellCompletedStep(taken);
    if (taken.answer && taken.answer->counted && m_way->dealsAfterRightAnswer()) OnNext();
}

// The step just finished with its result, and after the third the answer, right or wrong, with
// the formula and the note the status bar shows.
void TablePlay::tellCompletedStep(const OperandTaken& taken) {
    const auto row = static_cast<std::size_t>(taken.operandNumber / 2 - 1);
    const QString step = playText(text::kStepDoneFormats[row])
                             .arg(m_table.steps[row].line.simplified(), m_table.steps[row].result);
    if (!taken.answer) {
        tell(step);
        return;
    }
    const bool right = taken.answer->right;
    const QString answer = playText(right ? text::kRightAnswerFormat : text::kWrongAnswerFormat)
                               .arg(m_table.formula.simplified());
    tell(newsText({step, answer, m_table.note.value_or(QString())}), !right);
}

void TablePlay::SelectOperator(char sign) {
    m_choices.record(Choice::of(sign));
    takeOperator(m_state, sign);
    m_table.operatorOffered.fill(false);
    m_table.chosen = Choice::of(sign);
    offerAvailableOperands();
    show();
}

// The question back to its deal: the reset button, and after a division by zero.
void TablePlay::OnReset() {
    resetQuestionState(m_state);
    m_history.questionReset();
    m_table.note.reset();
    putQuestion(QuestionPhase::Dealt);
    show();
    m_view.requestRepaint();
}

bool TablePlay::canUndo() const {
    return m_state.challengeRunning && !m_choices.empty() && m_state.answerState != 1;
}

void TablePlay::undo() {
    if (!canUndo()) return;
    std::vector<Choice> kept = m_choices.choices();
    kept.pop_back();
    m_replaying = true;
    OnReset();
    // At most eight choices come back, so the third step never completes again: no answer
    // check, no sound.
    for (const Choice& choice : kept) {
        if (choice.isOperand())
            SelectOperand(*choice.operand);
        else
            SelectOperator(choice.sign);
    }
    m_replaying = false;
    show();
    tell(playText(text::kChoiceUndone));
}

bool TablePlay::canHint() const {
    return m_state.challengeRunning && m_way->offersHints() && m_state.card[0] != 0 &&
           m_state.answerState != 1;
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
    if (!hints.reachable) {
        m_table.note = hints.rungText(m_rung);
        show();
        tell(hints.rungText(m_rung));
        return;
    }
    m_state.hintRung = std::max(m_state.hintRung, m_rung);
    m_history.hintShown(m_rung);
    if (m_rung < kWholeSolutionRung)
        m_table.note = hints.rungText(m_rung);
    else
        m_table.formula = hints.rungText(m_rung);
    show();
    tell(hints.rungText(m_rung));
}

void TablePlay::refreshActions() {
    show();
}
