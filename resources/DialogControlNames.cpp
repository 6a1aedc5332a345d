/*
 * Holds two fixed tables. One gives names to controls that show no text, keyed by dialog and
 * control number; the other gives access keys, keyed by dialog and the caption's exact text. Each
 * table is a function-local static, built on its first call and kept until exit, so the references
 * returned stay valid.
 */
#include "resources/DialogControlNames.h"

#include "resources/ResourceIds.h"

#include <QtGlobal>

// QT_TRANSLATE_NOOP leaves each literal as it is and only marks it for Qt's string extraction; the
// name is translated where it is used, under the same context. Only controls listed here get a
// name, so a new textless control needs its own entry.
const std::vector<DialogControlName>& dialogControlNames() {
    static const std::vector<DialogControlName> names = {
        {dialog::kQuery, control::kNumberList1, QT_TRANSLATE_NOOP("DialogControlNames", "数一")},
        {dialog::kQuery, control::kNumberList2, QT_TRANSLATE_NOOP("DialogControlNames", "数二")},
        {dialog::kQuery, control::kNumberList3, QT_TRANSLATE_NOOP("DialogControlNames", "数三")},
        {dialog::kQuery, control::kNumberList4, QT_TRANSLATE_NOOP("DialogControlNames", "数四")},
        {dialog::kQuery, control::kSolutionList, QT_TRANSLATE_NOOP("DialogControlNames", "解法")},
        {dialog::kSettings, control::kSlashSign, QT_TRANSLATE_NOOP("DialogControlNames", "斜线 /")},
        {dialog::kSettings, control::kDivisionSign,
         QT_TRANSLATE_NOOP("DialogControlNames", "除号 ÷")},
        {dialog::kSettings, control::kLanguage, QT_TRANSLATE_NOOP("DialogControlNames", "语言")},
        {dialog::kUserSelect, control::kProfileList,
         QT_TRANSLATE_NOOP("DialogControlNames", "用户")},
        {dialog::kLeaderboard, control::kLeaderboard,
         QT_TRANSLATE_NOOP("DialogControlNames", "成绩排行榜")},
        {dialog::kSummary, control::kSummaryLog,
         QT_TRANSLATE_NOOP("DialogControlNames", "数据汇总")},
        {dialog::kRules, control::kRulesText,
         QT_TRANSLATE_NOOP("DialogControlNames", "24点计算规则及攻略")},
    };
    return names;
}

// The text must equal the caption in the dialog's template character for character, spaces
// included: the settings dialog's radio buttons carry the same leading and inner spaces in both
// tables. A caption used in several dialogs, such as the kOk buttons' caption, has one entry per
// dialog. Within each dialog no key appears twice.
const std::vector<DialogAccessKey>& dialogAccessKeys() {
    static const std::vector<DialogAccessKey> keys = {
        {dialog::kAbout, "确定", 'O'},        {dialog::kQuery, "查询", 'F'},
        {dialog::kQuery, "取消", 'C'},        {dialog::kQuery, "数一", '1'},
        {dialog::kQuery, "数二", '2'},        {dialog::kQuery, "数三", '3'},
        {dialog::kQuery, "数四", '4'},        {dialog::kQuery, "只列本质不同的解法", 'D'},
        {dialog::kSettings, "难度选择", 'L'}, {dialog::kSettings, " 初  级", 'E'},
        {dialog::kSettings, " 中  级", 'M'},  {dialog::kSettings, " 高  级", 'H'},
        {dialog::kSettings, "除  号", 'D'},   {dialog::kSettings, "    /", '/'},
        {dialog::kSettings, "    ÷", 'V'},    {dialog::kSettings, "图  案", 'F'},
        {dialog::kSettings, " 扑   克", 'S'}, {dialog::kSettings, " 数   字", 'N'},
        {dialog::kSettings, "背景音乐", 'U'}, {dialog::kSettings, "显示思考用时", 'T'},
        {dialog::kSettings, "确定", 'O'},     {dialog::kSettings, "取消", 'C'},
        {dialog::kUserSelect, "确定", 'O'},   {dialog::kUserSelect, "取消", 'C'},
        {dialog::kLeaderboard, "关 闭", 'C'}, {dialog::kSummary, "确定", 'O'},
        {dialog::kRules, "关  闭", 'C'},      {dialog::kRestore, "用户选择", 'P'},
        {dialog::kRestore, "确定", 'R'},
    };
    return keys;
}
