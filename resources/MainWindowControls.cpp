#include "resources/MainWindowControls.h"

namespace {
using K = ControlKind;
using F = ControlFont;
using C = ControlColour;
}  // namespace

const std::vector<ControlSpec>& mainWindowControls() {
    static const std::vector<ControlSpec> table = {
        {1000, K::Picture, "", F::None, C::Default},
        {1001, K::Picture, "", F::None, C::Default},
        {1002, K::Picture, "", F::None, C::Default},
        {1003, K::Picture, "", F::None, C::Default},
        {1004, K::Button, "", F::Large, C::Default},
        {1005, K::Button, "", F::Large, C::Default},
        {1006, K::Button, "", F::Large, C::Default},
        {1007, K::Button, "", F::Large, C::Default},
        {1008, K::Button, "＋", F::Large, C::Default},
        {1009, K::Button, "－", F::Large, C::Default},
        {1010, K::Button, "×", F::Large, C::Default},
        {1011, K::Button, "÷", F::Large, C::Default},
        {1012, K::LeftText, " 步骤一", F::Small, C::Blue},
        {1013, K::LeftText, " 步骤二", F::Small, C::Blue},
        {1014, K::LeftText, " 步骤三", F::Small, C::Blue},
        {1027, K::CentredText, "", F::Small, C::Blue},
        {1026, K::CentredText, "", F::Small, C::Blue},
        {1025, K::CentredText, "", F::Small, C::Blue},
        {1015, K::Button, "", F::Large, C::Default},
        {1016, K::Button, "", F::Large, C::Default},
        {1017, K::Button, "", F::Large, C::Default},
        {1018, K::Picture, "", F::None, C::Default},
        {1020, K::Button, "下一题", F::Small, C::Default},
        {1021, K::Button, "重  置", F::Small, C::Default},
        {1028, K::Button, "结  束", F::Small, C::Default},
        {1022, K::LeftText, "难   度：", F::Small, C::Blue},
        {1024, K::LeftText, "进   度：", F::Small, C::Blue},
        {1060, K::LeftText, "今日完成：", F::Small, C::Blue},
        {1038, K::LeftText, " 算 式", F::Small, C::Blue},
        {1039, K::CentredText, "", F::Small, C::Magenta},
        {1059, K::Picture, "", F::None, C::Default},
        {1061, K::LeftText, "", F::Small, C::Golden},
        {1081, K::Picture, "", F::None, C::Default},
    };
    return table;
}
