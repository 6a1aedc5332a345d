#pragma once

#include "resources/ResourceIds.h"
#include "ui/play/TableControls.h"

#include <vector>

// What the window's controls show in each state the game table is put into as a whole: the
// enablings, texts and hidden controls a test expects; controls a state does not name keep
// what they have.
enum class TableState {
    Dealt,          // a question as dealt or reset: only the cards on offer
    Finished,       // the third step is done: only its result button stays lit
    Congratulated,  // the level is complete: nothing to choose, only 结束 usable
    Idle,           // no challenge: the table cleared and put away
};

struct ControlText {
    int id;
    const char* text;  // UTF-8
};

struct TableStateSpec {
    std::vector<int> hidden;  // in the order they are put away
    std::vector<int> disabled;
    std::vector<int> enabled;
    std::vector<ControlText> texts;
    bool neutralAnswerPicture = false;  // the result picture back to its blank picture
};

// Whether the state's texts are expected too: the start of a challenge keeps the texts the
// table already shows.
enum class TableTexts { Set, Keep };

namespace expected_table {

using namespace control;

const TableStateSpec kDealt = {
    {},
    {kPlus, kMinus, kTimes, kDivide, kStepResult1, kStepResult2, kStepResult3, kReset},
    {kNumber1, kNumber2, kNumber3, kNumber4, kNext},
    {{kStepResult1, ""},
     {kStepResult2, ""},
     {kStepResult3, ""},
     {kStepText1, ""},
     {kStepText2, ""},
     {kStepText3, ""},
     {kFormula, " "}},
    true,
};

const TableStateSpec kFinished = {
    {},
    {kNumber1, kNumber2, kNumber3, kNumber4, kStepResult1, kStepResult2, kPlus, kMinus, kTimes,
     kDivide},
    {kStepResult3},
    {},
    false,
};

const TableStateSpec kCongratulated = {
    {},
    {kNumber1, kNumber2, kNumber3, kNumber4, kPlus, kMinus, kTimes, kDivide, kStepResult1,
     kStepResult2, kStepResult3, kNext, kReset},
    {kEnd},
    {},
    false,
};

const TableStateSpec kIdle = {
    {kTableControls.begin(), kTableControls.end()},
    {},
    {},
    {{kNumber1, ""},
     {kNumber2, ""},
     {kNumber3, ""},
     {kNumber4, ""},
     {kStepResult1, ""},
     {kStepResult2, ""},
     {kStepResult3, ""},
     {kStepText1, ""},
     {kStepText2, ""},
     {kStepText3, ""},
     {kFormula, " "}},
    false,
};

}  // namespace expected_table

inline

    const TableStateSpec&
    tableState(TableState state) {
    using namespace expected_table;
    switch (state) {
        case TableState::Dealt:
            return kDealt;
        case TableState::Finished:
            return kFinished;
        case TableState::Congratulated:
            return kCongratulated;
        case TableState::Idle:
            break;
    }
    return kIdle;
}
