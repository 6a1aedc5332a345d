#pragma once

#include <QSize>

#include <vector>

// Layout table of the main window. Each control's x, y, width and height is one of the
// named quantities below, all derived from the client width W and height H (the area below
// the menu bar, the status bar's 30 pixels included):
//   a = W div 20, c = W div 8, hc = H div 5, hb = H div 12, g = H div 40, hs = ⌊0.9·hb⌋.
// Real-valued quantities are evaluated in double precision, left to right as written, and
// truncated at the end.
enum class LayoutX {
    Column1,          // a
    Column2,          // ⌊(a + c) + 0.5c⌋
    Column3,          // a + 3c
    Column4,          // ⌊(3c + a) + 1.5c⌋
    Column5,          // ⌊(a + 4c) + 1.8c⌋
    ProgressLabel,    // a + W div 5 + 5
    SolvedNowLabel,   // ⌊(a + W div 5) + W / 3.5 + 10⌋
    ProfileName,      // ⌊(a + 4c) + 1.8c + 0.2c⌋
    RotatingPicture,  // ⌊(a + 4c) + 1.9c⌋
    ResultPicture,    // ⌊(a + 4c) + 2.3c⌋
};

enum class LayoutY {
    Top,          // 10
    ProfileName,  // ⌊1.5c + 20⌋
    CardRow,      // y1 = hb + 20
    NumberRow,    // y2 = y1 + hc + g
    OperatorRow,  // y3 = y2 + hb + g
    StepRow1,     // r1 = y3 + hb + g
    StepRow2,     // r2 = ⌊r1 + 0.9·hb + g⌋
    StepRow3,     // r3 = ⌊r2 + 0.9·hb + g⌋
    FormulaRow,   // r4 = ⌊r3 + 0.9·hb + g⌋
};

enum class LayoutSize {
    FifthWidth,     // W div 5
    ProgressWidth,  // ⌊W / 3.5⌋
    Portrait,       // ⌊1.5c⌋
    ProfileWidth,   // ⌊1.5c · 0.9⌋
    Column,         // c
    StepText,       // ⌊2c + 0.5c⌋
    Formula,        // 4c
    Rotating,       // g + 2·hb
    CardHeight,     // hc
    RowHeight,      // hb
    StepHeight,     // hs
};

struct ControlPlacement {
    int id;
    LayoutX x;
    LayoutY y;
    LayoutSize width;
    LayoutSize height;
};

const std::vector<ControlPlacement>& mainWindowLayout();

// The client area of the window's template: its size when the initialisation stops before
// sizing the window.
inline constexpr QSize kTemplateClientSize(600, 420);
