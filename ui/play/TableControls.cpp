/*
 * Turns a TableValue into flat lists for the view. controlLooks pairs each control id with an
 * optional text and an optional enabled state, leaving nullopt where a control gets none.
 * chosenButton finds the button of the current choice. commandStates pairs each menu command with
 * whether it is offered.
 */
#include "ui/play/TableControls.h"

#include "core/profiles/ProfileTable.h"

std::vector<ControlLook> controlLooks(const TableValue& t) {
    std::vector<ControlLook> looks = {
        {control::kLevelLabel, t.levelLabel, std::nullopt},
        {control::kSolvedNow, t.solvedNow, std::nullopt},
        {control::kProgressPercent, t.progressPercent, std::nullopt},
        {control::kProfileName, shownSpacedName(t.profile), std::nullopt},
    };
    // kNumberButtons and t.numbers are indexed together, so t.numbers must be at least as long.
    for (std::size_t k = 0; k < kNumberButtons.size(); ++k)
        looks.push_back({kNumberButtons[k], t.numbers[k], t.numberOffered[k]});
    for (std::size_t k = 0; k < kOperatorButtons.size(); ++k)
        looks.push_back({kOperatorButtons[k], std::nullopt, t.operatorOffered[k]});
    // Each step row gives two looks, its line text and then its result button with its enabled
    // state.
    for (std::size_t row = 0; row < t.steps.size(); ++row) {
        looks.push_back({kStepTexts[row], t.steps[row].line, std::nullopt});
        looks.push_back({kResultButtons[row], t.steps[row].result, t.steps[row].resultEnabled});
    }
    looks.push_back({control::kFormula, t.formula, std::nullopt});
    // The last three commands get an enabled state only, with no text.
    looks.push_back({control::kReset, std::nullopt, t.resetOffered});
    looks.push_back({control::kNext, std::nullopt, t.nextOffered});
    looks.push_back({control::kEnd, std::nullopt, t.endOffered});
    return looks;
}

std::optional<int> chosenButton(const TableValue& t) {
    if (!t.chosen) return std::nullopt;
    if (t.chosen->operand)
        return kOperandButtons[static_cast<std::size_t>(operandSlot(*t.chosen->operand))];
    // kOperatorSigns and kOperatorButtons are parallel arrays. A sign found in neither gives
    // nothing.
    for (std::size_t k = 0; k < kOperatorSigns.size(); ++k)
        if (kOperatorSigns[k] == t.chosen->sign) return kOperatorButtons[k];
    return std::nullopt;
}

std::vector<std::pair<int, bool>> commandStates(const TableValue& t) {
    const TableValue::Commands& c = t.commands;
    // A fixed list of ten commands, each paired with its flag from t.commands.
    return {{command::kStartChallenge, c.startChallenge},
            {command::kSettings, c.settings},
            {command::kUserSelect, c.userSelect},
            {command::kRestore, c.restore},
            {command::kSummary, c.summary},
            {command::kPractice, c.practice},
            {command::kDailyHand, c.daily},
            {command::kTimedRound, c.timedRound},
            {command::kUndo, c.undo},
            {command::kHint, c.hint}};
}
