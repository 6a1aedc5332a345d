#include "resources/MainWindowLayout.h"

namespace {
using X = LayoutX;
using Y = LayoutY;
using S = LayoutSize;
}  // namespace

const std::vector<ControlPlacement>& mainWindowLayout() {
    static const std::vector<ControlPlacement> table = {
        {1022, X::Column1, Y::Top, S::FifthWidth, S::RowHeight},
        {1024, X::ProgressLabel, Y::Top, S::ProgressWidth, S::RowHeight},
        {1060, X::SolvedNowLabel, Y::Top, S::FifthWidth, S::RowHeight},
        {1059, X::Column5, Y::Top, S::Portrait, S::Portrait},
        {1061, X::ProfileName, Y::ProfileName, S::ProfileWidth, S::RowHeight},

        {1000, X::Column1, Y::CardRow, S::Column, S::CardHeight},
        {1001, X::Column2, Y::CardRow, S::Column, S::CardHeight},
        {1002, X::Column3, Y::CardRow, S::Column, S::CardHeight},
        {1003, X::Column4, Y::CardRow, S::Column, S::CardHeight},

        {1004, X::Column1, Y::NumberRow, S::Column, S::RowHeight},
        {1005, X::Column2, Y::NumberRow, S::Column, S::RowHeight},
        {1006, X::Column3, Y::NumberRow, S::Column, S::RowHeight},
        {1007, X::Column4, Y::NumberRow, S::Column, S::RowHeight},
        {1081, X::RotatingPicture, Y::NumberRow, S::Rotating, S::Rotating},

        {1008, X::Column1, Y::OperatorRow, S::Column, S::RowHeight},
        {1009, X::Column2, Y::OperatorRow, S::Column, S::RowHeight},
        {1010, X::Column3, Y::OperatorRow, S::Column, S::RowHeight},
        {1011, X::Column4, Y::OperatorRow, S::Column, S::RowHeight},

        {1012, X::Column1, Y::StepRow1, S::Column, S::StepHeight},
        {1027, X::Column2, Y::StepRow1, S::StepText, S::StepHeight},
        {1015, X::Column4, Y::StepRow1, S::Column, S::StepHeight},
        {1020, X::Column5, Y::StepRow1, S::Portrait, S::StepHeight},

        {1013, X::Column1, Y::StepRow2, S::Column, S::StepHeight},
        {1026, X::Column2, Y::StepRow2, S::StepText, S::StepHeight},
        {1016, X::Column4, Y::StepRow2, S::Column, S::StepHeight},
        {1021, X::Column5, Y::StepRow2, S::Portrait, S::StepHeight},

        {1014, X::Column1, Y::StepRow3, S::Column, S::StepHeight},
        {1025, X::Column2, Y::StepRow3, S::StepText, S::StepHeight},
        {1017, X::Column4, Y::StepRow3, S::Column, S::StepHeight},
        {1028, X::Column5, Y::StepRow3, S::Portrait, S::StepHeight},

        {1038, X::Column1, Y::FormulaRow, S::Column, S::StepHeight},
        {1039, X::Column2, Y::FormulaRow, S::Formula, S::StepHeight},
        {1018, X::ResultPicture, Y::FormulaRow, S::Column, S::StepHeight},
    };
    return table;
}
