#include "resources/DialogTemplates.h"

#include <algorithm>

namespace {

using K = ControlKind;
namespace S = ControlStyle;

const std::vector<DialogTemplate>& templates() {
    static const std::vector<DialogTemplate> all = {
        {100,
         QStringLiteral("关于Zorbanix"),
         9,
         213,
         77,
         {
             {kNoControlId, K::Icon, {}, 14, 14, 20, 20, S::None, 225},
             {kNoControlId, K::Text, QStringLiteral("Zorbanix，1.0 版"), 41, 14, 114, 8},
             {1, K::DefPushButton, QStringLiteral("确定"), 156, 56, 50, 14, S::Group},
         }},
        {210,
         QStringLiteral("查询24点算法"),
         8,
         316,
         183,
         {
             {1, K::DefPushButton, QStringLiteral("查询"), 186, 162, 50, 14},
             {2, K::PushButton, QStringLiteral("取消"), 244, 162, 50, 14},
             {1032, K::DropDownList, {}, 21, 34, 61, 30},
             {1033, K::DropDownList, {}, 93, 34, 61, 30},
             {1034, K::DropDownList, {}, 165, 34, 61, 30},
             {1035, K::DropDownList, {}, 237, 34, 61, 30},
             {1036, K::ListBox, {}, 23, 59, 272, 94, S::VScroll | S::HScroll | S::Border},
             {kNoControlId, K::CenteredText, QStringLiteral("数一"), 27, 15, 35, 13},
             {kNoControlId, K::CenteredText, QStringLiteral("数二"), 99, 15, 35, 13},
             {kNoControlId, K::CenteredText, QStringLiteral("数三"), 177, 15, 35, 13},
             {kNoControlId, K::CenteredText, QStringLiteral("数四"), 241, 15, 35, 13},
         }},
        {211,
         QStringLiteral("设置"),
         8,
         200,
         152,
         {
             {1055, K::GroupBox, QStringLiteral("难度选择"), 12, 8, 82, 64},
             {1043, K::RadioButton, QStringLiteral(" 初  级"), 26, 22, 50, 12, S::Group},
             {1044, K::RadioButton, QStringLiteral(" 中  级"), 26, 38, 50, 12},
             {1045, K::RadioButton, QStringLiteral(" 高  级"), 26, 54, 50, 12},
             {1053, K::GroupBox, QStringLiteral("除  号"), 106, 8, 82, 64},
             {1047, K::RadioButton, QStringLiteral("    /"), 120, 26, 50, 12, S::Group},
             {1048, K::RadioButton, QStringLiteral("    ÷"), 120, 46, 50, 12},
             {1054, K::GroupBox, QStringLiteral("图  案"), 12, 78, 82, 46},
             {1050, K::RadioButton, QStringLiteral(" 扑   克"), 26, 92, 56, 12, S::Group},
             {1051, K::RadioButton, QStringLiteral(" 数   字"), 26, 106, 56, 12},
             {1075, K::CheckBox, QStringLiteral("背景音乐"), 120, 98, 60, 12, S::Group},
             {1, K::DefPushButton, QStringLiteral("确定"), 44, 132, 50, 14, S::Group},
             {2, K::PushButton, QStringLiteral("取消"), 106, 132, 50, 14},
         }},
        {212,
         QStringLiteral("用户选择"),
         8,
         316,
         183,
         {
             {1056, K::IconList, {}, 15, 19, 162, 148, S::Border},
             {1057, K::PictureFrame, {}, 189, 19, 20, 20, S::Sunken},
             {1058, K::Text, {}, 198, 104, 92, 45},
             {1, K::DefPushButton, QStringLiteral("确定"), 205, 162, 50, 14},
             {2, K::PushButton, QStringLiteral("取消"), 259, 162, 50, 14},
         }},
        {276,
         QStringLiteral("成绩排行榜"),
         8,
         316,
         153,
         {
             {1063, K::ReportList, {}, 7, 7, 302, 116, S::Border},
             {2, K::PushButton, QStringLiteral("关 闭"), 133, 130, 50, 20},
         }},
        {277,
         QStringLiteral("数据汇总"),
         8,
         347,
         266,
         {
             {1062, K::Edit, {}, 10, 8, 326, 228, S::ReadOnly | S::NoWrap | S::VScroll | S::Border},
             {1, K::DefPushButton, QStringLiteral("确定"), 280, 243, 50, 14},
         }},
        {279,
         QStringLiteral("24点计算规则及攻略 "),
         8,
         361,
         304,
         {
             {1065, K::CenteredText, QStringLiteral("24点计算规则及攻略"), 91, 5, 150, 24,
              S::CenterVertically},
             {1064,
              K::Edit,
              {},
              7,
              36,
              347,
              232,
              S::ReadOnly | S::VScroll | S::Border | S::Transparent},
             {1085, K::PushButton, QStringLiteral("关  闭"), 141, 271, 61, 26},
         }},
        // The check boxes take the profiles' padded names from the profile table.
        {293,
         QStringLiteral("恢复至初始状态"),
         8,
         282,
         177,
         {
             {kNoControlId, K::GroupBox, QStringLiteral("用户选择"), 28, 24, 236, 125},
             {1066, K::CheckBox, {}, 52, 41, 65, 16},
             {1067, K::CheckBox, {}, 52, 75, 65, 16},
             {1068, K::CheckBox, {}, 52, 109, 65, 16},
             {1069, K::CheckBox, {}, 123, 41, 65, 16},
             {1070, K::CheckBox, {}, 123, 75, 65, 16},
             {1071, K::CheckBox, {}, 123, 109, 65, 16},
             {1072, K::CheckBox, {}, 194, 41, 65, 16},
             {1073, K::CheckBox, {}, 194, 75, 65, 16},
             {1074, K::CheckBox, {}, 194, 109, 65, 16},
             {1, K::DefPushButton, QStringLiteral("确定"), 211, 151, 50, 14},
         }},
    };
    return all;
}

}  // namespace

const DialogTemplate& dialogTemplate(int id) {
    static const DialogTemplate none{0, {}, 8, 0, 0, {}};
    const auto& all = templates();
    const auto it =
        std::find_if(all.begin(), all.end(), [id](const DialogTemplate& t) { return t.id == id; });
    return it == all.end() ? none : *it;
}
