#pragma once

#include "core/game/TablePosition.h"
#include "core/solver/PlayedSteps.h"
#include "ui/main/TableStates.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class CMyZorbanixDlg;
struct ChallengeState;

// Help with the question on the table: taking back the last choice, hints that give away a
// little more each time they are asked for the same table, and which of the essentially
// different solutions a right answer found. It keeps the buttons chosen since the question
// was dealt; taking back a choice resets the question and replays the others, so the table
// can never differ from one played without the choice.
class PlayAssist {
public:
    PlayAssist(CMyZorbanixDlg& dlg, ChallengeState& state);

    // Every operand and operator button clicked, in order.
    void recordChoice(int button);
    const std::vector<int>& Choices() const { return m_choices; }
    // The table was put into a whole state: a deal, a reset, the congratulation or idle
    // leaves no choice to take back.
    void tableStateApplied(TableState state);

    // From the first choice of a question until a right answer.
    bool canUndo() const;
    void undo();

    // While a question is on the table and not answered right.
    bool canHint() const;
    // Rung 1, 2 or 3 for the table as it stands: rungs 1 and 2 in the status bar, rung 3 in
    // the formula line.
    void hint();
    // What the table offers now, with the half-chosen step.
    TablePosition currentPosition() const;

    // After a right answer: which of the question's classes of solutions it belongs to
    // (counted from 1), when the steps are known.
    struct FoundClass {
        int number = 0;
        int count = 0;
    };
    std::optional<FoundClass> solutionClassOfAnswer() const;
    // "本题共 N 种本质不同的解法，这是第 k 种".
    static QString solutionClassText(const FoundClass& found);
    // How the history names the class: "第 k 种".
    static QString solutionClassName(const FoundClass& found);
    // The three steps of a finished question, from its nine choices.
    std::optional<PlayedSteps> playedStepsOfQuestion() const;

    // The undo and hint menu items follow what is possible now.
    void refreshActions();

private:
    CMyZorbanixDlg& m_dlg;
    ChallengeState& m_state;
    std::vector<int> m_choices;
    std::optional<TablePosition> m_hintedPosition;
    int m_rung = 0;
};
