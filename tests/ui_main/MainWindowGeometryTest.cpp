#include "resources/MainWindowControls.h"
#include "resources/ResourceIds.h"
#include "ui/main/MainWindowGeometry.h"

#include <gtest/gtest.h>

// The window's size follows the screen height only; it is centred on the whole screen.
TEST(MainWindowGeometry, windowFollowsTheScreenHeightAndIsCentred) {
    struct Case {
        QSize desktop;
        QRect window;
    };
    for (const Case& c :
         {Case{{1280, 800}, {250, 90, 780, 620}}, Case{{1600, 800}, {410, 90, 780, 620}},
          Case{{1920, 1000}, {460, 100, 1000, 800}}, Case{{1024, 768}, {140, 89, 744, 591}}})
        EXPECT_EQ(mainWindowRect(c.desktop), c.window)
            << c.desktop.width() << "x" << c.desktop.height();
}

// Every control of the layout table, for a client area of 780 x 600 pixels.
TEST(MainWindowGeometry, controlTableFor780By600) {
    const std::map<int, QRect> expected = {
        {control::kCard1, {39, 70, 97, 120}},
        {control::kCard2, {184, 70, 97, 120}},
        {control::kCard3, {330, 70, 97, 120}},
        {control::kCard4, {475, 70, 97, 120}},
        {control::kNumber1, {39, 205, 97, 50}},
        {control::kNumber2, {184, 205, 97, 50}},
        {control::kNumber3, {330, 205, 97, 50}},
        {control::kNumber4, {475, 205, 97, 50}},
        {control::kPlus, {39, 270, 97, 50}},
        {control::kMinus, {184, 270, 97, 50}},
        {control::kTimes, {330, 270, 97, 50}},
        {control::kDivide, {475, 270, 97, 50}},
        {control::kStepLabel1, {39, 335, 97, 45}},
        {control::kStepLabel2, {39, 395, 97, 45}},
        {control::kStepLabel3, {39, 455, 97, 45}},
        {control::kStepResult1, {475, 335, 97, 45}},
        {control::kStepResult2, {475, 395, 97, 45}},
        {control::kStepResult3, {475, 455, 97, 45}},
        {control::kResultPicture, {650, 515, 97, 45}},
        {control::kNext, {601, 335, 145, 45}},
        {control::kReset, {601, 395, 145, 45}},
        {control::kLevelLabel, {39, 10, 156, 50}},
        {control::kProgressPercent, {200, 10, 222, 50}},
        {control::kStepText3, {184, 455, 242, 45}},
        {control::kStepText2, {184, 395, 242, 45}},
        {control::kStepText1, {184, 335, 242, 45}},
        {control::kEnd, {601, 455, 145, 45}},
        {control::kFormulaLabel, {39, 515, 97, 45}},
        {control::kFormula, {184, 515, 388, 45}},
        {control::kPortrait, {601, 10, 145, 145}},
        {control::kSolvedNow, {427, 10, 156, 50}},
        {control::kProfileName, {621, 165, 130, 50}},
        {control::kRotatingPicture, {611, 205, 115, 115}},
    };
    EXPECT_EQ(mainWindowControlRects(780, 600), expected);
}

// Every control of the control table has a place in the layout, and no other number does.
TEST(MainWindowGeometry, layoutPlacesExactlyTheControlsOfTheTable) {
    const std::map<int, QRect> rects = mainWindowControlRects(780, 600);
    ASSERT_EQ(rects.size(), mainWindowControls().size());
    for (const ControlSpec& spec : mainWindowControls()) EXPECT_EQ(rects.count(spec.id), 1u);
}

// The logo is a square whose side follows the width only.
TEST(MainWindowGeometry, logoSquareFollowsTheWidth) {
    EXPECT_EQ(logoRect(780, 590), QRect(273, 206, 234, 234));
    EXPECT_EQ(logoRect(780, 400), QRect(273, 140, 234, 234));
    EXPECT_TRUE(logoRect(0, 0).isEmpty());
}

// Status panes: ⌊1.5·c⌋ and 5·c pixels, the last one stretching.
TEST(MainWindowGeometry, statusPaneWidths) {
    EXPECT_EQ(statusPaneWidths(780), (std::vector<int>{145, 485, 0}));
    EXPECT_EQ(statusPaneWidths(1000), (std::vector<int>{187, 625, 0}));
}
