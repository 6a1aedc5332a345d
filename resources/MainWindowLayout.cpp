/*
 * Gives each main-window control its place as four symbolic quantities (column, row, width and
 * height), whose pixel values follow from the client size by the formulas in MainWindowLayout.h.
 * It covers the same 33 control numbers as mainWindowControls, one placement each, in a table
 * built once on the first call.
 */
#include "resources/MainWindowLayout.h"

#include "resources/ResourceIds.h"

namespace {
using X = LayoutX;
using Y = LayoutY;
using S = LayoutSize;
}  // namespace

// The rotating picture is a square g + 2·hb on a side placed at the number row, so its bottom
// always meets the bottom of the operator row: y2 + g + 2·hb equals y3 + hb.
const std::vector<ControlPlacement>& mainWindowLayout() {
    // With the template client size of 600 x 420, a = 30, c = 75, hc = 84, hb = 35, g = 10 and hs
    // = 31. Columns 1 to 5 then start at x 30, 142, 255, 367 and 465, and the card, number and
    // operator rows start at y 55, 149 and 194. Step rows 1 to 3 and the formula row follow at
    // 239, 280, 321 and 362, each hs tall with a gap of about g between them.
    static const std::vector<ControlPlacement> table = {
        {control::kLevelLabel, X::Column1, Y::Top, S::FifthWidth, S::RowHeight},
        {control::kProgressPercent, X::ProgressLabel, Y::Top, S::ProgressWidth, S::RowHeight},
        {control::kSolvedNow, X::SolvedNowLabel, Y::Top, S::FifthWidth, S::RowHeight},
        {control::kPortrait, X::Column5, Y::Top, S::Portrait, S::Portrait},
        {control::kProfileName, X::ProfileName, Y::ProfileName, S::ProfileWidth, S::RowHeight},

        {control::kCard1, X::Column1, Y::CardRow, S::Column, S::CardHeight},
        {control::kCard2, X::Column2, Y::CardRow, S::Column, S::CardHeight},
        {control::kCard3, X::Column3, Y::CardRow, S::Column, S::CardHeight},
        {control::kCard4, X::Column4, Y::CardRow, S::Column, S::CardHeight},

        {control::kNumber1, X::Column1, Y::NumberRow, S::Column, S::RowHeight},
        {control::kNumber2, X::Column2, Y::NumberRow, S::Column, S::RowHeight},
        {control::kNumber3, X::Column3, Y::NumberRow, S::Column, S::RowHeight},
        {control::kNumber4, X::Column4, Y::NumberRow, S::Column, S::RowHeight},
        {control::kRotatingPicture, X::RotatingPicture, Y::NumberRow, S::Rotating, S::Rotating},

        {control::kPlus, X::Column1, Y::OperatorRow, S::Column, S::RowHeight},
        {control::kMinus, X::Column2, Y::OperatorRow, S::Column, S::RowHeight},
        {control::kTimes, X::Column3, Y::OperatorRow, S::Column, S::RowHeight},
        {control::kDivide, X::Column4, Y::OperatorRow, S::Column, S::RowHeight},

        {control::kStepLabel1, X::Column1, Y::StepRow1, S::Column, S::StepHeight},
        {control::kStepText1, X::Column2, Y::StepRow1, S::StepText, S::StepHeight},
        {control::kStepResult1, X::Column4, Y::StepRow1, S::Column, S::StepHeight},
        {control::kNext, X::Column5, Y::StepRow1, S::Portrait, S::StepHeight},

        {control::kStepLabel2, X::Column1, Y::StepRow2, S::Column, S::StepHeight},
        {control::kStepText2, X::Column2, Y::StepRow2, S::StepText, S::StepHeight},
        {control::kStepResult2, X::Column4, Y::StepRow2, S::Column, S::StepHeight},
        {control::kReset, X::Column5, Y::StepRow2, S::Portrait, S::StepHeight},

        {control::kStepLabel3, X::Column1, Y::StepRow3, S::Column, S::StepHeight},
        {control::kStepText3, X::Column2, Y::StepRow3, S::StepText, S::StepHeight},
        {control::kStepResult3, X::Column4, Y::StepRow3, S::Column, S::StepHeight},
        {control::kEnd, X::Column5, Y::StepRow3, S::Portrait, S::StepHeight},

        {control::kFormulaLabel, X::Column1, Y::FormulaRow, S::Column, S::StepHeight},
        {control::kFormula, X::Column2, Y::FormulaRow, S::Formula, S::StepHeight},
        {control::kResultPicture, X::ResultPicture, Y::FormulaRow, S::Column, S::StepHeight},
    };
    return table;
}
