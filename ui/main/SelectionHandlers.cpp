// The operand and operator buttons: the choice of the step being built, its texts on the
// table and, after the third step, the answer's picture, sound and formula.
#include "core/game/OperandSelection.h"
#include "core/history/HistoryRecorder.h"
#include "core/history/ThinkingTimeText.h"
#include "core/state/ChallengeState.h"
#include "platform/MessageResponder.h"
#include "resources/MainWindowControls.h"
#include "resources/ResourceIds.h"
#include "ui/main/CMyZorbanixDlg.h"
#include "ui/main/ChallengeHandlers.h"
#include "ui/main/PlayAssist.h"
#include "ui/main/PlayTexts.h"
#include "ui/main/TableStates.h"

#include <QString>

#include <array>
#include <chrono>
#include <optional>

namespace {

// The operand buttons in the order of operandAvailable.
constexpr std::array<int, 6> kOperandButtons = {control::kNumber1,     control::kNumber2,
                                                control::kNumber3,     control::kNumber4,
                                                control::kStepResult1, control::kStepResult2};
constexpr std::array<char, 4> kOperators = {'+', '-', '*', '/'};

std::optional<OperandSource> operandSourceOf(int id) {
    for (std::size_t k = 0; k < kOperandButtons.size(); ++k)
        if (kOperandButtons[k] == id) return static_cast<OperandSource>(k);
    return std::nullopt;
}

// The success sound starts before the happy face shows; the sad face shows before the
// failure sound.
void ShowAnswer(CMyZorbanixDlg& dlg, const AnswerOutcome& answer) {
    if (answer.right) {
        dlg.game().sounds.play(GameSound::AnswerRight);
        dlg.drawPicture(control::kResultPicture, picture::kRightAnswer);
    } else {
        dlg.drawPicture(control::kResultPicture, picture::kWrongAnswer);
        dlg.game().sounds.play(GameSound::AnswerWrong);
    }
    dlg.setControlText(control::kFormula, answer.formula);
}

// The completed step in its row and its result as the caption of its result button.
void ShowCompletedStep(CMyZorbanixDlg& dlg, const OperandTaken& taken) {
    const ChallengeState& s = dlg.state();
    const auto row = static_cast<std::size_t>(taken.operandNumber / 2 - 1);
    dlg.setControlText(kStepTexts[row], s.stepText);
    dlg.enableControl(kResultButtons[row]);
    dlg.setControlText(kResultButtons[row], s.resultText);
    if (taken.answer) ShowAnswer(dlg, *taken.answer);
}

// The thinking time of a right answer, beside people's median for the hand, goes into the
// status bar with the class of solutions the steps found, and at the end of the answer's line
// in the log.
void RecordAnswer(CMyZorbanixDlg& dlg, bool right) {
    const std::optional<PlayAssist::FoundClass> found =
        right ? dlg.playAssist().solutionClassOfAnswer() : std::nullopt;
    const std::chrono::milliseconds time = dlg.history().answerChecked(
        right,
        found ? std::optional<QString>(PlayAssist::solutionClassName(*found)) : std::nullopt);
    if (!right) return;
    ChallengeState& s = dlg.state();
    const QString timeText = thinkingTimeText(time, s.card);
    dlg.showPlayNote(found ? timeText + QStringLiteral("  ") + PlayAssist::solutionClassText(*found)
                           : timeText);
    const QString lineEnd = QStringLiteral("\r\n");
    if (s.solvedLog.endsWith(lineEnd))
        s.solvedLog.insert(s.solvedLog.size() - lineEnd.size(), QStringLiteral("  ") + timeText);
}

}  // namespace

void CMyZorbanixDlg::SelectOperand(int id) {
    const std::optional<OperandSource> source = operandSourceOf(id);
    if (!source) return;
    ChallengeState& s = m_game.state;
    playAssist().recordChoice(id);

    DrawSelectionFrame(*this, id);
    if (isCard(*source)) enableControl(control::kReset);
    for (const int button : kNumberButtons) enableControl(button, false);
    enableControl(kResultButtons[0], false);
    enableControl(kResultButtons[1], false);

    const OperandTaken taken = TakeOperand(s, *source);
    if (taken.divisionByZero) {
        m_game.messages.show(this, QString::fromUtf8(text::kDivisionByZero), MessageKind::Warning);
        ResetQuestion(*this);
        return;
    }
    if (taken.stepCompleted) {
        EnableAvailableOperands(*this);
        ShowCompletedStep(*this, taken);
    }
    for (const int button : kOperatorButtons) enableControl(button, !taken.stepCompleted);
    if (taken.answer) {
        ApplyTableState(*this, TableState::Finished);
        RecordAnswer(*this, taken.answer->right);
    }
    playAssist().refreshActions();
}

void CMyZorbanixDlg::SelectOperator(int id) {
    for (std::size_t k = 0; k < kOperatorButtons.size(); ++k) {
        if (kOperatorButtons[k] != id) continue;
        playAssist().recordChoice(id);
        TakeOperator(m_game.state, kOperators[k]);
        for (const int button : kOperatorButtons) enableControl(button, false);
        DrawSelectionFrame(*this, id);
        EnableAvailableOperands(*this);
        playAssist().refreshActions();
        return;
    }
}
