#pragma once

#include "core/state/InterfaceLocale.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>

// Messages of play, in UTF-8, marked for translation in the context "PlayTexts"; playText gives
// one in the interface's language.
namespace text {
inline constexpr char kDivisionByZero[] =
    QT_TRANSLATE_NOOP("PlayTexts", "除数不能为 0 ，数据将被重置!");
inline constexpr char kLevelComplete[] =
    QT_TRANSLATE_NOOP("PlayTexts", "恭喜您，本阶段已经全部完成！");
inline constexpr char kAllLevelsComplete[] = QT_TRANSLATE_NOOP(
    "PlayTexts",
    "    您已经成功到达了终点！\n并拥有了坚持不懈，勇于探索的宝贵品质！\n为您点赞！！！");
inline constexpr char kPracticeComplete[] =
    QT_TRANSLATE_NOOP("PlayTexts", "本轮练习已经全部完成！");
inline constexpr char kNoPractice[] = QT_TRANSLATE_NOOP(
    "PlayTexts",
    "还没有可以练习的题目。\n先在这一难度下玩几道题：练习会挑出您答错、跳过或比别人用时更长的题。");
// Status pane 1 and the progress text during a practice round, with the number of questions.
inline constexpr char kPracticeStatusFormat[] =
    QT_TRANSLATE_N_NOOP("PlayTexts", "  练 习 ：本轮共 %d 题");
inline constexpr char kPracticeProgressFormat[] =
    QT_TRANSLATE_N_NOOP("PlayTexts", "练习：共 %d 题");
// The hand of the day: status pane 1 with its date, the progress text, and what it tells.
inline constexpr char kDailyStatusFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "  每 日 一 题 ：%1");
inline constexpr char kDailyPracticeStatusFormat[] =
    QT_TRANSLATE_NOOP("PlayTexts", "  每 日 一 题 练 习 ：%1");
inline constexpr char kDailyProgress[] = QT_TRANSLATE_NOOP("PlayTexts", "每日一题");
inline constexpr char kDailyPracticeProgress[] =
    QT_TRANSLATE_NOOP("PlayTexts", "练习：往日的每日一题");
inline constexpr char kDailySolvedFormat[] =
    QT_TRANSLATE_NOOP("PlayTexts", "今天的每日一题解出来了！%1");
inline constexpr char kDailyAlreadyPlayedFormat[] =
    QT_TRANSLATE_NOOP("PlayTexts", "今天已经玩过每日一题，成绩以第一次为准：%1；%2");
inline constexpr char kDailyNotSolvedComplete[] =
    QT_TRANSLATE_NOOP("PlayTexts", "今天的每日一题没有解出来。明天再来！");
inline constexpr char kDailySolvedComplete[] =
    QT_TRANSLATE_NOOP("PlayTexts", "今天的每日一题完成了：%1。明天再来！");
inline constexpr char kDailyPracticeComplete[] =
    QT_TRANSLATE_NOOP("PlayTexts", "这一天的每日一题练习完了，连续天数不变。");
inline constexpr char kNoDailyHand[] =
    QT_TRANSLATE_NOOP("PlayTexts", "题库里找不到这一天的每日一题。");
inline constexpr char kDailyEnded[] = QT_TRANSLATE_NOOP("PlayTexts", "每日一题结束");
// Told to assistive technology only: what the faces and the sounds of an answer say, with the
// formula, and the end of a challenge or practice round.
inline constexpr char kRightAnswerFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "答对了：%1");
inline constexpr char kWrongAnswerFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "答错了：%1");
inline constexpr char kChallengeEnded[] = QT_TRANSLATE_NOOP("PlayTexts", "挑战结束");
inline constexpr char kPracticeEnded[] = QT_TRANSLATE_NOOP("PlayTexts", "练习结束");
// A timed round: status pane 1 with its length in minutes, the solved-now and progress texts
// with its counts, the news of its clock, and what its result window says.
inline constexpr char kTimedStatusFormat[] =
    QT_TRANSLATE_N_NOOP("PlayTexts", "  限 时 赛 ：%d 分钟");
inline constexpr char kTimedSolvedFormat[] = QT_TRANSLATE_N_NOOP("PlayTexts", "答对 %d 题");
inline constexpr char kTimedSkippedFormat[] = QT_TRANSLATE_N_NOOP("PlayTexts", "跳过 %d 题");
inline constexpr char kTimeLeftFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "剩余 %1");
inline constexpr char kTimePausedFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "暂停 %1");
inline constexpr char kOneMinuteLeft[] = QT_TRANSLATE_NOOP("PlayTexts", "还剩 1 分钟");
inline constexpr char kSecondsLeftFormat[] = QT_TRANSLATE_N_NOOP("PlayTexts", "还剩 %d 秒");
inline constexpr char kTimeUp[] = QT_TRANSLATE_NOOP("PlayTexts", "时间到！");
inline constexpr char kTimedComplete[] =
    QT_TRANSLATE_NOOP("PlayTexts", "这一难度的题目已经全部出完！");
inline constexpr char kTimedEnded[] = QT_TRANSLATE_NOOP("PlayTexts", "限时赛结束");
inline constexpr char kTimedResultTitleFormat[] =
    QT_TRANSLATE_NOOP("PlayTexts", "限时赛结束（%1，%2）");
inline constexpr char kMinutesFormat[] = QT_TRANSLATE_N_NOOP("PlayTexts", "%d 分钟");
inline constexpr char kPeoplePaceFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "人们的速度：%1 倍");
inline constexpr char kPersonalBestFormat[] =
    QT_TRANSLATE_NOOP("PlayTexts", "个人最佳：%1，人们的速度 %2 倍");
inline constexpr char kBestBeaten[] = QT_TRANSLATE_NOOP("PlayTexts", "本轮创下了新的个人最佳！");
inline constexpr char kBestNotBeaten[] = QT_TRANSLATE_NOOP("PlayTexts", "本轮没有超过个人最佳。");
inline constexpr char kRoundNotSaved[] =
    QT_TRANSLATE_NOOP("PlayTexts", "本轮成绩未能写入历史记录，个人最佳没有改变。");
// The levels by name.
inline constexpr char kEasyLevel[] = QT_TRANSLATE_NOOP("PlayTexts", "初级");
inline constexpr char kMediumLevel[] = QT_TRANSLATE_NOOP("PlayTexts", "中级");
inline constexpr char kHardLevel[] = QT_TRANSLATE_NOOP("PlayTexts", "高级");
// The start of a round, with the profile's name and the level ("难度：初级").
inline constexpr char kChallengeStartedFormat[] =
    QT_TRANSLATE_NOOP("PlayTexts", "挑战开始：%1，%2");
inline constexpr char kPracticeStartedFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "练习开始：%1，%2");
// A dealt question: the four numbers in the order of the number buttons.
inline constexpr char kDealtFormat[] = QT_TRANSLATE_NOOP("PlayTexts", "新题：%1，%2，%3，%4");
// A finished step with its result.
inline constexpr const char* kStepDoneFormats[] = {
    QT_TRANSLATE_NOOP("PlayTexts", "步骤一：%1 = %2"),
    QT_TRANSLATE_NOOP("PlayTexts", "步骤二：%1 = %2"),
    QT_TRANSLATE_NOOP("PlayTexts", "步骤三：%1 = %2"),
};
inline constexpr char kChoiceUndone[] = QT_TRANSLATE_NOOP("PlayTexts", "已撤销上一个选择");
// Between two pieces of news told at once.
inline constexpr char kNewsSeparator[] = QT_TRANSLATE_NOOP("PlayTexts", "。");
}  // namespace text

inline QString playText(const char* source) {
    return QCoreApplication::translate("PlayTexts", source);
}

// Pieces of news told at once, in their order; empty ones left out.
inline QString newsText(std::initializer_list<QString> pieces) {
    QStringList kept;
    for (const QString& piece : pieces)
        if (!piece.trimmed().isEmpty()) kept << piece.trimmed();
    return kept.join(playText(text::kNewsSeparator));
}

// A format with one count, translated, filled in.
inline QString playFormat(const char* format, int count) {
    return translatedCount("PlayTexts", format, count);
}
