#pragma once

// Messages of play, in UTF-8.
namespace text {
inline constexpr char kDivisionByZero[] = "除数不能为 0 ，数据将被重置!";
inline constexpr char kLevelComplete[] = "恭喜您，本阶段已经全部完成！";
inline constexpr char kAllLevelsComplete[] =
    "    您已经成功到达了终点！\n并拥有了坚持不懈，勇于探索的宝贵品质！\n为您点赞！！！";
inline constexpr char kPracticeComplete[] = "本轮练习已经全部完成！";
inline constexpr char kNoPractice[] =
    "还没有可以练习的题目。\n先在这一难度下玩几道题：练习会挑出您答错、跳过或比别人用时更长的题。";
// Status pane 1 and the progress text during a practice round, with the number of questions.
inline constexpr char kPracticeStatusFormat[] = "  练 习 ：本轮共 %d 题";
inline constexpr char kPracticeProgressFormat[] = "练习：共 %d 题";
}  // namespace text
