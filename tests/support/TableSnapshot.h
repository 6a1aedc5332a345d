#pragma once

#include "core/state/ChallengeState.h"
#include "core/state/Fraction.h"
#include "resources/ResourceIds.h"

#include <QString>
#include <QStringList>

#include <array>

// The buttons of a question's choices: the four numbers, the two step results and the four
// operators.
inline constexpr std::array<int, 10> kChoiceButtons = {
    control::kNumber1,     control::kNumber2,     control::kNumber3, control::kNumber4,
    control::kStepResult1, control::kStepResult2, control::kPlus,    control::kMinus,
    control::kTimes,       control::kDivide};

// What a player can see of the question on the table and what the next choices build on.
struct TableSnapshot {
    QString enabled;
    QStringList texts;
    bool answerDrawn = false;
    FrameRect frame;
    int answerState = 0;
    std::array<int, 6> operandAvailable{};
    int operandCount = 0, stepOperandCount = 0;
    Fraction firstOperand, secondOperand, stepResult, step1Result;
    QStringList bookkeeping;
    bool step1ResultFirst = false, step1ResultSecond = false, step2ResultFirst = false;
    bool undoOffered = false;

    friend bool operator==(const TableSnapshot&, const TableSnapshot&) = default;
};
