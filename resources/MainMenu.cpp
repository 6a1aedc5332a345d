#include "resources/MainMenu.h"

#include "resources/ResourceIds.h"

const std::array<const char*, kMenuCount>& mainMenuTitles() {
    static const std::array<const char*, kMenuCount> titles = {"开始(&G)", "数据(&D)", "帮助(&H)"};
    return titles;
}

const std::vector<MenuItemSpec>& mainMenuItems() {
    using namespace command;
    static const std::vector<MenuItemSpec> items = {
        {0, 0, kStartChallenge, "开始挑战(&N)\tCtrl+F2", "Ctrl+F2"},
        {0, 1, kUserSelect, "用户选择(&S)\tCtrl+F3", "Ctrl+F3"},
        {0, 2, kSettings, "设置(&O)\tCtrl+F5", "Ctrl+F5"},
        {0, 3, kExit, "退出(&X)", ""},
        {1, 0, kLeaderboard, "排行榜(&P)", ""},
        {1, 1, kQuery, "查询(&F)", ""},
        {1, 2, kSummary, "汇总(&R)", ""},
        {1, 3, kRestore, "恢复至初始状态", ""},
        {1, 4, kUndo, "撤销(&U)\tCtrl+Z", "Ctrl+Z; Backspace"},
        {1, 5, kHint, "提示(&T)\tH", "H"},
        {1, 6, kStatistics, "统计(&S)\tF9", "F9"},
        {1, 7, kPractice, "练习(&L)", ""},
        {2, 0, kRules, "Zorbanix攻略(V)\tCtrl+T", "Ctrl+T"},
        {2, 1, kAbout, "关于Zorbanix", ""},
    };
    return items;
}
