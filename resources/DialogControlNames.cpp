#include "resources/DialogControlNames.h"

#include "resources/ResourceIds.h"

#include <QtGlobal>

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
