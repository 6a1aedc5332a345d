/*
 * Describes the table's four whole states as fixed specifications: which controls to hide, disable
 * and enable, which captions to set, and whether the answer face goes back to neutral.
 * ApplyTableState looks one up and applies it to the dialog, then tells the dialog through
 * tableStateApplied which state was applied.
 */
#include "ui/main/TableStates.h"

#include "resources/ResourceIds.h"
#include "ui/main/CMyZorbanixDlg.h"

namespace {

using namespace control;

// After a deal, only the four numbers and Next are enabled; the operators, the results and Reset
// wait for a choice, and the steps and formula are cleared.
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

// After an answer, the texts and the answer face are left as they stand.
const TableStateSpec kFinished = {
    {},
    {kNumber1, kNumber2, kNumber3, kNumber4, kStepResult1, kStepResult2, kPlus, kMinus, kTimes,
     kDivide},
    {kStepResult3},
    {},
    false,
};

// At the congratulation, End is the only button left enabled.
const TableStateSpec kCongratulated = {
    {},
    {kNumber1, kNumber2, kNumber3, kNumber4, kPlus, kMinus, kTimes, kDivide, kStepResult1,
     kStepResult2, kStepResult3, kNext, kReset},
    {kEnd},
    {},
    false,
};

// While idle, every table control is hidden and its caption cleared, so nothing stale shows at the
// next deal.
const TableStateSpec kIdle = {
    {kCard1,          kCard2,      kCard3,       kCard4,       kNumber1,     kNumber2,
     kNumber3,        kNumber4,    kStepResult1, kStepResult2, kStepResult3, kFormulaLabel,
     kFormula,        kStepText1,  kStepText3,   kStepText2,   kStepLabel1,  kStepLabel2,
     kStepLabel3,     kLevelLabel, kReset,       kNext,        kPlus,        kMinus,
     kTimes,          kDivide,     kEnd,         kPortrait,    kProfileName, kSolvedNow,
     kProgressPercent},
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

const TableStateSpec& tableState(TableState state) {
    switch (state) {
        case TableState::Dealt:
            return kDealt;
        case TableState::Finished:
            return kFinished;
        case TableState::Congratulated:
            return kCongratulated;
        case TableState::Idle:
            // Idle shares the fallback return, so a value outside the enum also gets the idle
            // specification.
            break;
    }
    return kIdle;
}

void ApplyTableState(CMyZorbanixDlg& dlg, TableState state, TableTexts texts) {
    const TableStateSpec& spec = tableState(state);
    // With any other TableTexts, the current captions and picture stay.
    if (texts == TableTexts::Set) {
        for (const ControlText& t : spec.texts) dlg.setControlText(t.id, QString::fromUtf8(t.text));
        if (spec.neutralAnswerPicture) dlg.setPicture(control::kResultPicture, picture::kNeutral);
    }
    // Hiding, then disabling, then enabling means an id found in both the disabled and enabled
    // lists ends enabled.
    for (const int id : spec.hidden) dlg.showControl(id, false);
    for (const int id : spec.disabled) dlg.enableControl(id, false);
    for (const int id : spec.enabled) dlg.enableControl(id);
    dlg.tableStateApplied(state);
}
