#pragma once

#include "core/game/QuestionSteps.h"
#include "core/game/TablePosition.h"
#include "core/solver/PlayedSteps.h"
#include "core/state/ChallengeState.h"
#include "ui/play/TableValue.h"

#include <QString>

#include <optional>
#include <vector>

// The operands and operators chosen since the question on the table was dealt, and what
// follows from them: the table's position for a hint, the three played steps, and which of
// the essentially different solutions a right answer found.
class QuestionChoices {
public:
    void record(Choice choice) { m_choices.push_back(choice); }
    void clear() { m_choices.clear(); }
    bool empty() const { return m_choices.empty(); }
    const std::vector<Choice>& choices() const { return m_choices; }

    // What the table offers now, with the half-chosen step.
    TablePosition position(const ChallengeState& s) const;
    // The three steps of a finished question, from its nine choices.
    std::optional<PlayedSteps> playedSteps() const;

    // After a right answer: which of the hand's classes of solutions it belongs to (counted
    // from 1), when the steps are known.
    struct FoundClass {
        int number = 0;
        int count = 0;
    };
    std::optional<FoundClass> solutionClass(const std::array<int, 4>& card) const;
    // "本题共 N 种本质不同的解法，这是第 k 种".
    static QString solutionClassText(const FoundClass& found);
    // How the history names the class: "第 k 种".
    static QString solutionClassName(const FoundClass& found);

private:
    std::vector<Choice> m_choices;
};
