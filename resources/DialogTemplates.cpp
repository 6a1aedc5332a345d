/*
 * Holds the layout of each of the eight dialogs in one fixed table and finds a dialog's layout by
 * its number. A layout gives the dialog's number, title, three more numbers and its controls. A
 * control gives its number, kind and caption, then numbers, optional style flags and, for the
 * about box's icon, icon::kApplication. Controls that nothing needs to name by number use
 * kNoControlId. Controls with an empty caption {} get their text from elsewhere, such as the
 * profile table for the restore dialog's check boxes.
 */
#include "resources/DialogTemplates.h"

#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

using K = DialogControlKind;
namespace S = ControlStyle;

// The table is a function-local static, built on the first call and kept until exit; the language
// makes that first construction happen once even when several threads reach it together. K and S
// are short aliases for DialogControlKind and ControlStyle, and S flags combine with |, as in
// S::VScroll | S::HScroll | S::Border.
const std::vector<DialogTemplate>& templates() {
    // Captions here must stay in step with dialogAccessKeys, which finds a caption by its exact
    // text within the same dialog: changing " 初  级" here without changing it there loses that
    // button's key. The lookup returns the first entry with a matching number, so a second entry
    // with the same dialog number would never be found.
    static const std::vector<DialogTemplate> all = {
        {dialog::kAbout,
         QStringLiteral("关于Zorbanix"),
         9,
         213,
         77,
         {
             {kNoControlId, K::Icon, {}, 14, 14, 20, 20, S::None, icon::kApplication},
             {kNoControlId, K::Text, QStringLiteral("Zorbanix，1.0 版"), 41, 14, 114, 8},
             {control::kOk, K::DefPushButton, QStringLiteral("确定"), 156, 56, 50, 14, S::Group},
         }},
        {dialog::kQuery,
         QStringLiteral("查询24点算法"),
         8,
         316,
         183,
         {
             {control::kOk, K::DefPushButton, QStringLiteral("查询"), 186, 162, 50, 14},
             {control::kCancel, K::PushButton, QStringLiteral("取消"), 244, 162, 50, 14},
             {control::kNumberList1, K::DropDownList, {}, 21, 34, 61, 30},
             {control::kNumberList2, K::DropDownList, {}, 93, 34, 61, 30},
             {control::kNumberList3, K::DropDownList, {}, 165, 34, 61, 30},
             {control::kNumberList4, K::DropDownList, {}, 237, 34, 61, 30},
             {control::kSolutionList,
              K::ListBox,
              {},
              23,
              59,
              272,
              94,
              S::VScroll | S::HScroll | S::Border},
             {kNoControlId, K::CenteredText, QStringLiteral("数一"), 27, 15, 35, 13},
             {kNoControlId, K::CenteredText, QStringLiteral("数二"), 99, 15, 35, 13},
             {kNoControlId, K::CenteredText, QStringLiteral("数三"), 177, 15, 35, 13},
             {kNoControlId, K::CenteredText, QStringLiteral("数四"), 241, 15, 35, 13},
             {control::kClassCount, K::Text, {}, 23, 3, 200, 10},
             {control::kClassesOnly, K::CheckBox, QStringLiteral("只列本质不同的解法"), 23, 163,
              150, 12},
         }},
        {dialog::kSettings,
         QStringLiteral("设置"),
         8,
         200,
         152,
         {
             {control::kLevelGroup, K::GroupBox, QStringLiteral("难度选择"), 12, 8, 82, 64},
             {control::kLevelBeginner, K::RadioButton, QStringLiteral(" 初  级"), 26, 22, 50, 12,
              S::Group},
             {control::kLevelIntermediate, K::RadioButton, QStringLiteral(" 中  级"), 26, 38, 50,
              12},
             {control::kLevelAdvanced, K::RadioButton, QStringLiteral(" 高  级"), 26, 54, 50, 12},
             {control::kDivisionGroup, K::GroupBox, QStringLiteral("除  号"), 106, 8, 82, 64},
             {control::kSlashSign, K::RadioButton, QStringLiteral("    /"), 120, 26, 50, 12,
              S::Group},
             {control::kDivisionSign, K::RadioButton, QStringLiteral("    ÷"), 120, 46, 50, 12},
             {control::kFaceGroup, K::GroupBox, QStringLiteral("图  案"), 12, 78, 82, 46},
             {control::kPokerFaces, K::RadioButton, QStringLiteral(" 扑   克"), 26, 92, 56, 12,
              S::Group},
             {control::kDigitFaces, K::RadioButton, QStringLiteral(" 数   字"), 26, 106, 56, 12},
             {control::kMusic, K::CheckBox, QStringLiteral("背景音乐"), 120, 98, 60, 12, S::Group},
             {control::kShowClock, K::CheckBox, QStringLiteral("显示思考用时"), 120, 112, 78, 12},
             {control::kOk, K::DefPushButton, QStringLiteral("确定"), 44, 132, 50, 14, S::Group},
             {control::kCancel, K::PushButton, QStringLiteral("取消"), 106, 132, 50, 14},
         }},
        {dialog::kUserSelect,
         QStringLiteral("用户选择"),
         8,
         316,
         183,
         {
             {control::kProfileList, K::IconList, {}, 15, 19, 162, 148, S::Border},
             {control::kProfilePortrait, K::PictureFrame, {}, 189, 19, 20, 20, S::Sunken},
             {control::kProfileCaption, K::Text, {}, 198, 104, 92, 45},
             {control::kOk, K::DefPushButton, QStringLiteral("确定"), 205, 162, 50, 14},
             {control::kCancel, K::PushButton, QStringLiteral("取消"), 259, 162, 50, 14},
         }},
        {dialog::kLeaderboard,
         QStringLiteral("成绩排行榜"),
         8,
         316,
         153,
         {
             {control::kLeaderboard, K::ReportList, {}, 7, 7, 302, 116, S::Border},
             {control::kCancel, K::PushButton, QStringLiteral("关 闭"), 133, 130, 50, 20},
         }},
        {dialog::kSummary,
         QStringLiteral("数据汇总"),
         8,
         347,
         266,
         {
             {control::kSummaryLog,
              K::Edit,
              {},
              10,
              8,
              326,
              228,
              S::ReadOnly | S::NoWrap | S::VScroll | S::Border},
             {control::kOk, K::DefPushButton, QStringLiteral("确定"), 280, 243, 50, 14},
         }},
        {dialog::kRules,
         QStringLiteral("24点计算规则及攻略 "),
         8,
         361,
         304,
         {
             {control::kRulesTitle, K::CenteredText, QStringLiteral("24点计算规则及攻略"), 91, 5,
              150, 24, S::CenterVertically},
             {control::kRulesText,
              K::Edit,
              {},
              7,
              36,
              347,
              232,
              S::ReadOnly | S::VScroll | S::Border | S::Transparent},
             {control::kRulesClose, K::PushButton, QStringLiteral("关  闭"), 141, 271, 61, 26},
         }},
        // The check boxes take the profiles' padded names from the profile table.
        {dialog::kRestore,
         QStringLiteral("恢复至初始状态"),
         8,
         282,
         177,
         {
             {kNoControlId, K::GroupBox, QStringLiteral("用户选择"), 28, 24, 236, 125},
             {control::kProfileBox1, K::CheckBox, {}, 52, 41, 65, 16},
             {control::kProfileBox2, K::CheckBox, {}, 52, 75, 65, 16},
             {control::kProfileBox3, K::CheckBox, {}, 52, 109, 65, 16},
             {control::kProfileBox4, K::CheckBox, {}, 123, 41, 65, 16},
             {control::kProfileBox5, K::CheckBox, {}, 123, 75, 65, 16},
             {control::kProfileBox6, K::CheckBox, {}, 123, 109, 65, 16},
             {control::kProfileBox7, K::CheckBox, {}, 194, 41, 65, 16},
             {control::kProfileBox8, K::CheckBox, {}, 194, 75, 65, 16},
             {control::kProfileBox9, K::CheckBox, {}, 194, 109, 65, 16},
             {control::kOk, K::DefPushButton, QStringLiteral("确定"), 211, 151, 50, 14},
         }},
    };
    // Returned by reference to the static, so every caller shares the one copy and later calls
    // rebuild nothing.
    return all;
}

}  // namespace

// Looks the number up by a linear scan of the table and returns the first template whose number
// matches. A number not in the table gives a shared empty template instead of failing, so a caller
// always gets a reference it can read, valid until exit.
const DialogTemplate& dialogTemplate(int id) {
    // The empty template has number 0, no title, the same 8 as most dialogs, zeros for the two
    // numbers after it and no controls. A caller can recognise it by its number 0 or its empty
    // control list.
    static const DialogTemplate none{0, {}, 8, 0, 0, {}};
    const auto& all = templates();
    // For example, dialogTemplate(dialog::kRestore) compares against all eight entries and returns
    // the last one. An unknown number also compares against all eight, reaches all.end() and gets
    // none.
    const auto it =
        std::find_if(all.begin(), all.end(), [id](const DialogTemplate& t) { return t.id == id; });
    return it == all.end() ? none : *it;
}
