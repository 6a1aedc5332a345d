/*
 * Describes the main menu as two tables, each built once on the first call and kept for the rest
 * of the program. One table holds the titles of the three drop-downs. The other holds one entry
 * per item, naming its drop-down, its position there, its command, its label and its shortcut
 * keys.
 */
#include "resources/MainMenu.h"

#include "resources/ResourceIds.h"

#include <QtGlobal>

const std::array<const char*, kMenuCount>& mainMenuTitles() {
    // QT_TRANSLATE_NOOP only marks each title for translation in the context "MainMenu" and leaves
    // the untranslated source string in the array, so the title must be translated in that same
    // context wherever it is shown.
    static const std::array<const char*, kMenuCount> titles = {
        QT_TRANSLATE_NOOP("MainMenu", "开始(&G)"), QT_TRANSLATE_NOOP("MainMenu", "数据(&D)"),
        QT_TRANSLATE_NOOP("MainMenu", "帮助(&H)")};
    return titles;
}

const std::vector<MenuItemSpec>& mainMenuItems() {
    using namespace command;
    // Positions within each drop-down run from 0 without gaps. kUndo is the only item with two key
    // sequences, joined by "; " as MenuItemSpec expects.
    static const std::vector<MenuItemSpec> items = {
        {0, 0, kStartChallenge, QT_TRANSLATE_NOOP("MainMenu", "开始挑战(&N)\tCtrl+F2"), "Ctrl+F2"},
        {0, 1, kUserSelect, QT_TRANSLATE_NOOP("MainMenu", "用户选择(&S)\tCtrl+F3"), "Ctrl+F3"},
        {0, 2, kSettings, QT_TRANSLATE_NOOP("MainMenu", "设置(&O)\tCtrl+F5"), "Ctrl+F5"},
        {0, 3, kExit, QT_TRANSLATE_NOOP("MainMenu", "退出(&X)"), ""},
        {0, 4, kDailyHand, QT_TRANSLATE_NOOP("MainMenu", "每日一题(&D)\tCtrl+D"), "Ctrl+D"},
        {0, 5, kTimedRound, QT_TRANSLATE_NOOP("MainMenu", "限时赛(&M)\tCtrl+F8"), "Ctrl+F8"},
        {1, 0, kLeaderboard, QT_TRANSLATE_NOOP("MainMenu", "排行榜(&P)"), ""},
        {1, 1, kQuery, QT_TRANSLATE_NOOP("MainMenu", "查询(&F)"), ""},
        {1, 2, kSummary, QT_TRANSLATE_NOOP("MainMenu", "汇总(&R)"), ""},
        {1, 3, kRestore, QT_TRANSLATE_NOOP("MainMenu", "恢复至初始状态"), ""},
        {1, 4, kUndo, QT_TRANSLATE_NOOP("MainMenu", "撤销(&U)\tCtrl+Z"), "Ctrl+Z; Backspace"},
        {1, 5, kHint, QT_TRANSLATE_NOOP("MainMenu", "提示(&T)\tH"), "H"},
        {1, 6, kStatistics, QT_TRANSLATE_NOOP("MainMenu", "统计(&S)\tF9"), "F9"},
        {1, 7, kPractice, QT_TRANSLATE_NOOP("MainMenu", "练习(&L)"), ""},
        {1, 8, kBestRounds, QT_TRANSLATE_NOOP("MainMenu", "限时赛最佳成绩(&B)"), ""},
        {2, 0, kRules, QT_TRANSLATE_NOOP("MainMenu", "Zorbanix攻略(V)\tCtrl+T"), "Ctrl+T"},
        {2, 1, kAbout, QT_TRANSLATE_NOOP("MainMenu", "关于Zorbanix"), ""},
    };
    return items;
}
