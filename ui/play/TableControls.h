#pragma once

#include "core/game/QuestionSteps.h"
#include "resources/ResourceIds.h"
#include "ui/play/TableValue.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The game table's numbered controls, by group, and how a table value falls onto them.
inline constexpr std::array<int, 4> kCardPictures = {control::kCard1, control::kCard2,
                                                     control::kCard3, control::kCard4};
inline constexpr std::array<int, 4> kNumberButtons = {control::kNumber1, control::kNumber2,
                                                      control::kNumber3, control::kNumber4};
inline constexpr std::array<int, 4> kOperatorButtons = {control::kPlus, control::kMinus,
                                                        control::kTimes, control::kDivide};
// The signs of the operator buttons, in their order.
inline constexpr std::array<char, 4> kOperatorSigns = {'+', '-', '*', '/'};
inline constexpr std::array<int, 3> kResultButtons = {control::kStepResult1, control::kStepResult2,
                                                      control::kStepResult3};
// The operand buttons in the order of operandAvailable and of a played step's operands.
inline constexpr std::array<int, 6> kOperandButtons = {
    control::kNumber1, control::kNumber2,     control::kNumber3,
    control::kNumber4, control::kStepResult1, control::kStepResult2};
// Step rows 1, 2 and 3: the text controls are numbered against their rows.
inline constexpr std::array<int, 3> kStepTexts = {control::kStepText1, control::kStepText2,
                                                  control::kStepText3};

// The table of a challenge, in the order it appears at the start and is put away at the end.
inline constexpr std::array<int, 31> kTableControls = {
    control::kCard1,
    control::kCard2,
    control::kCard3,
    control::kCard4,
    control::kNumber1,
    control::kNumber2,
    control::kNumber3,
    control::kNumber4,
    control::kStepResult1,
    control::kStepResult2,
    control::kStepResult3,
    control::kFormulaLabel,
    control::kFormula,
    control::kStepText1,
    control::kStepText3,
    control::kStepText2,
    control::kStepLabel1,
    control::kStepLabel2,
    control::kStepLabel3,
    control::kLevelLabel,
    control::kReset,
    control::kNext,
    control::kPlus,
    control::kMinus,
    control::kTimes,
    control::kDivide,
    control::kEnd,
    control::kPortrait,
    control::kProfileName,
    control::kSolvedNow,
    control::kProgressPercent,
};

// What a click on a number or step-result button takes, and what a click on an operator
// button chooses; nothing for other controls.
inline std::optional<OperandSource> operandSourceOf(int id) {
    for (std::size_t k = 0; k < kOperandButtons.size(); ++k)
        if (kOperandButtons[k] == id) return static_cast<OperandSource>(k);
    return std::nullopt;
}
inline std::optional<char> operatorSignOf(int id) {
    for (std::size_t k = 0; k < kOperatorButtons.size(); ++k)
        if (kOperatorButtons[k] == id) return kOperatorSigns[k];
    return std::nullopt;
}

// A text or button of the table as a value shows it: its text, and whether it can be clicked,
// where the value decides them.
struct ControlLook {
    int id;
    std::optional<QString> text;
    std::optional<bool> enabled;
};
std::vector<ControlLook> controlLooks(const TableValue& table);

// The button the selection frame surrounds; none without a choice.
std::optional<int> chosenButton(const TableValue& table);

// The menu commands of play and whether the value has them enabled, in the order they are
// switched.
std::vector<std::pair<int, bool>> commandStates(const TableValue& table);
