/*
 * Maps each TableState to a fixed spec of controls to hide, disable and enable and captions to
 * write, and puts a TableView into that spec. applyTableState looks the spec up with tableState,
 * writes texts and the neutral result picture only for TableTexts::Set, then hides, disables and
 * enables in that order, so enabling always comes last.
 */
#include "ui/play/TableStates.h"

#include "resources/ResourceIds.h"
#include "ui/play/TableControls.h"
#include "ui/play/TableView.h"

namespace {

using namespace control;

// Operators, step results and reset are disabled, cards and next are enabled, the step rows are
// emptied and the formula gets a single space.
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

// Hides every control in kTableControls and blanks all captions, including the four cards.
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

}  // namespace

// Idle, and any value outside the named cases, falls through to kIdle.
const TableStateSpec& tableState(TableState state) {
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

void applyTableState(TableView& view, TableState state, TableTexts texts) {
    const TableStateSpec& spec = tableState(state);
    // With TableTexts::Keep, both the captions and the result picture stay as they are.
    if (texts == TableTexts::Set) {
        for (const ControlText& t : spec.texts)
            view.setControlText(t.id, QString::fromUtf8(t.text));
        if (spec.neutralAnswerPicture) view.setPicture(control::kResultPicture, picture::kNeutral);
    }
    for (const int id : spec.hidden) view.showControl(id, false);
    for (const int id : spec.disabled) view.enableControl(id, false);
    for (const int id : spec.enabled) view.enableControl(id);
}
