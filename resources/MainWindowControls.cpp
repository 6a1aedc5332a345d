/*
 * Lists the 33 controls of the main window once each, by their numbers in namespace control, with
 * kind, starting text, the font they take when a challenge starts and their text colour. The table
 * is a function-local static built on the first call. The short aliases K, F and C stay inside
 * this file's anonymous namespace.
 */
#include "resources/MainWindowControls.h"

#include "resources/ResourceIds.h"

#include <QtGlobal>

namespace {
using K = MainControlKind;
using F = ControlFont;
using C = ControlColour;
}  // namespace

// Returns the same vector on every call. Entries are grouped as they appear on screen, so the step
// texts are listed as rows 1 to 3 even though their numbers count down from 1027 to 1025.
const std::vector<ControlSpec>& mainWindowControls() {
    // Pictures take F::None, and the number buttons, step results and step texts start with empty
    // text. The four operator signs are written as full-width and mathematical characters and are
    // not marked for translation, so they look the same in every language.
    static const std::vector<ControlSpec> table = {
        {control::kCard1, K::Picture, "", F::None, C::Default},
        {control::kCard2, K::Picture, "", F::None, C::Default},
        {control::kCard3, K::Picture, "", F::None, C::Default},
        {control::kCard4, K::Picture, "", F::None, C::Default},
        {control::kNumber1, K::Button, "", F::Large, C::Default},
        {control::kNumber2, K::Button, "", F::Large, C::Default},
        {control::kNumber3, K::Button, "", F::Large, C::Default},
        {control::kNumber4, K::Button, "", F::Large, C::Default},
        {control::kPlus, K::Button, "＋", F::Large, C::Default},
        {control::kMinus, K::Button, "－", F::Large, C::Default},
        {control::kTimes, K::Button, "×", F::Large, C::Default},
        {control::kDivide, K::Button, "÷", F::Large, C::Default},
        {control::kStepLabel1, K::LeftText, QT_TRANSLATE_NOOP("MainWindowControls", " 步骤一"),
         F::Small, C::Blue},
        {control::kStepLabel2, K::LeftText, QT_TRANSLATE_NOOP("MainWindowControls", " 步骤二"),
         F::Small, C::Blue},
        {control::kStepLabel3, K::LeftText, QT_TRANSLATE_NOOP("MainWindowControls", " 步骤三"),
         F::Small, C::Blue},
        {control::kStepText1, K::CentredText, "", F::Small, C::Blue},
        {control::kStepText2, K::CentredText, "", F::Small, C::Blue},
        {control::kStepText3, K::CentredText, "", F::Small, C::Blue},
        {control::kStepResult1, K::Button, "", F::Large, C::Default},
        {control::kStepResult2, K::Button, "", F::Large, C::Default},
        {control::kStepResult3, K::Button, "", F::Large, C::Default},
        {control::kResultPicture, K::Picture, "", F::None, C::Default},
        {control::kNext, K::Button, QT_TRANSLATE_NOOP("MainWindowControls", "下一题"), F::Small,
         C::Default},
        {control::kReset, K::Button, QT_TRANSLATE_NOOP("MainWindowControls", "重  置"), F::Small,
         C::Default},
        {control::kEnd, K::Button, QT_TRANSLATE_NOOP("MainWindowControls", "结  束"), F::Small,
         C::Default},
        {control::kLevelLabel, K::LeftText, QT_TRANSLATE_NOOP("MainWindowControls", "难   度："),
         F::Small, C::Blue},
        {control::kProgressPercent, K::LeftText,
         QT_TRANSLATE_NOOP("MainWindowControls", "进   度："), F::Small, C::Blue},
        {control::kSolvedNow, K::LeftText, QT_TRANSLATE_NOOP("MainWindowControls", "今日完成："),
         F::Small, C::Blue},
        {control::kFormulaLabel, K::LeftText, QT_TRANSLATE_NOOP("MainWindowControls", " 算 式"),
         F::Small, C::Blue},
        {control::kFormula, K::CentredText, "", F::Small, C::Magenta},
        {control::kPortrait, K::Picture, "", F::None, C::Default},
        {control::kProfileName, K::LeftText, "", F::Small, C::Golden},
        {control::kRotatingPicture, K::Picture, "", F::None, C::Default},
    };
    // Texts marked with QT_TRANSLATE_NOOP are looked up later in the context "MainWindowControls"
    // by their exact source string. The leading and doubled spaces inside the labels are therefore
    // part of the lookup key, and changing them loses the translation.
    return table;
}
