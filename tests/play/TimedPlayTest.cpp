// A timed round on the table over a manual clock: its start, the questions solved and
// skipped, the time held while the window is away, and its end by the time, by 结束 (F4) and
// by closing the window, with the round's result and its best; the saved progress and status
// never change.
#include "core/history/HumanFigures.h"
#include "core/history/ThinkingStopwatch.h"
#include "core/history/TimedRoundRows.h"
#include "core/store/ProgressStore.h"
#include "support/PlayedTable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace play;
using namespace std::chrono_literals;

namespace {

class TimedPlay : public PlayedTable {
protected:
    void SetUp() override {
        // Progress and status as an earlier run saved them: profile 0 at the easy level.
        seedStore(0, 0, {progressWithUnsolved(0, {5, 9}), defaultFlagText(1), defaultFlagText(2)});
    }

    void openAndStart(int level, int minutes) {
        ASSERT_NO_FATAL_FAILURE(openGame());
        start(level, minutes);
    }
    void start(int level, int minutes) {
        table->startTimedRound(level, minutes);
        ASSERT_TRUE(state.challengeRunning);
    }

    // Solves the question on the table; its people's median goes into peopleMs.
    void solveDealt() {
        peopleMs += std::llround(humanFiguresFor(state.card)->medianSeconds * 1000.0);
        ASSERT_NO_FATAL_FAILURE(solve());
    }

    // The time moves on and the window's ticks look at it.
    void pass(std::chrono::milliseconds time) {
        thinkingClock.advance(time);
        table->tick();
    }

    std::optional<TableValue::RoundTime> roundTime() const { return shown().roundTime; }
    // The table out for the player to see: shown and not covered.
    bool tableInView() const { return shown().shown && !shown().covered; }

    // Everything the store keeps of progress and status.
    QStringList saved() {
        const QString key = profileKeyPath(0);
        return {storedValue(statusKeyPath(), "FlagStatus"), storedValue(key, "FlagEasy"),
                storedValue(key, "FlagMid"), storedValue(key, "FlagDif")};
    }

    std::vector<TimedRoundRecord> bests() {
        const auto b = history.bestTimedRounds();
        EXPECT_TRUE(b.has_value());
        return b.value_or(std::vector<TimedRoundRecord>{});
    }

    // The result window's text, with the pace recomputed from people's times.
    static QString result(const char* length, const char* level, int solved, int skipped,
                          double pace, int bestSolved, double bestPace, bool beaten) {
        return QStringLiteral(
                   "限时赛结束（%1，%2）\n答对 %3 题\n跳过 %4 题\n人们的速度：%5 倍\n"
                   "个人最佳：答对 %6 题，人们的速度 %7 倍\n")
                   .arg(QString::fromUtf8(length), QString::fromUtf8(level))
                   .arg(solved)
                   .arg(skipped)
                   .arg(pace, 0, 'f', 2)
                   .arg(bestSolved)
                   .arg(bestPace, 0, 'f', 2) +
               (beaten ? QStringLiteral("本轮创下了新的个人最佳！")
                       : QStringLiteral("本轮没有超过个人最佳。"));
    }

    std::int64_t peopleMs = 0;
};

bool announced(const QStringList& announcements, const QString& text) {
    return announcements.contains(text);
}

}  // namespace

// A right answer deals the next question at once and 下一题 skips one, none dealt twice; the
// time is told at thirty and ten seconds and the round ends when it is up, with its result
// and its best, the player's level back and nothing saved of progress or status.
TEST_F(TimedPlay, solvedAndSkippedQuestionsUntilTheTimeIsUp) {
    ASSERT_NO_FATAL_FAILURE(openGame());
    const QStringList before = saved();
    ASSERT_NO_FATAL_FAILURE(start(1, 1));

    EXPECT_TRUE(tableInView());
    EXPECT_EQ(roundTime(), (TableValue::RoundTime{60, false}));
    EXPECT_EQ(levelPane(), QStringLiteral("  限 时 赛 ：1 分钟"));
    EXPECT_EQ(state.currentLevel, 1);
    const TableValue::Commands& c = shown().commands;
    EXPECT_FALSE(c.hint);
    EXPECT_FALSE(c.timedRound);
    EXPECT_FALSE(c.startChallenge);
    EXPECT_FALSE(c.practice);
    EXPECT_FALSE(c.settings);

    std::set<std::string> dealt = {state.questionText};
    const std::string first = state.questionText;
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    EXPECT_NE(state.questionText, first) << "no new question after a right answer";
    EXPECT_EQ(state.answerState, -1);
    EXPECT_EQ(shown().solvedNow, QStringLiteral("答对 1 题"));
    dealt.insert(state.questionText);

    pass(5s);
    for (int skip = 1; skip <= 30; ++skip) {
        ASSERT_NO_FATAL_FAILURE(clickNext());
        EXPECT_TRUE(dealt.insert(state.questionText).second) << "dealt twice";
    }
    EXPECT_EQ(shown().progressPercent, QStringLiteral("跳过 30 题"));
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    EXPECT_EQ(shown().solvedNow, QStringLiteral("答对 2 题"));

    pass(25s);
    EXPECT_TRUE(announced(view.announcements, QStringLiteral("还剩 30 秒")));
    pass(20s);
    EXPECT_TRUE(announced(view.announcements, QStringLiteral("还剩 10 秒")));
    EXPECT_EQ(roundTime(), (TableValue::RoundTime{10, false}));
    EXPECT_TRUE(state.challengeRunning);
    pass(9'999ms);
    EXPECT_EQ(roundTime(), (TableValue::RoundTime{1, false}));
    pass(1ms);

    EXPECT_FALSE(state.challengeRunning);
    EXPECT_TRUE(announced(view.announcements, QStringLiteral("时间到！")));
    EXPECT_FALSE(announced(view.announcements, QStringLiteral("还剩 1 分钟")))
        << "a one-minute round has no warning at a minute";
    EXPECT_FALSE(shown().shown);
    EXPECT_EQ(roundTime(), std::nullopt);
    EXPECT_TRUE(shown().commands.timedRound);
    EXPECT_EQ(state.currentLevel, 0);
    const double pace = static_cast<double>(peopleMs) / 60'000.0;
    ASSERT_FALSE(view.messages.isEmpty());
    EXPECT_EQ(view.messages.back(), result("1 分钟", "中级", 2, 30, pace, 2, pace, true));
    EXPECT_EQ(view.announcements.back(), view.messages.back());

    EXPECT_EQ(saved(), before);
    const std::vector<TimedRoundRecord> b = bests();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].level, 1);
    EXPECT_EQ(b[0].minutes, 1);
    EXPECT_EQ(b[0].solved, 2);
    EXPECT_EQ(b[0].skipped, 30);
    EXPECT_EQ(b[0].peopleMs, peopleMs);
    EXPECT_EQ(b[0].usedMs, 60'000);
}

// While the window is inactive, minimised or under a dialog the time stands still and the
// table is hidden; an open menu holds only the thinking time. A round started while the
// window is away starts held.
TEST_F(TimedPlay, theTimeStandsStillWithTheTableHiddenWhileTheWindowIsAway) {
    ASSERT_NO_FATAL_FAILURE(openAndStart(0, 3));
    pass(10s);
    table->holdWindow(PauseReason::WindowInactive, true);
    EXPECT_EQ(roundTime(), (TableValue::RoundTime{170, true}));
    EXPECT_TRUE(shown().covered);
    EXPECT_TRUE(shown().shown) << "covered, not put away";
    pass(10min);
    EXPECT_TRUE(state.challengeRunning);
    table->holdWindow(PauseReason::WindowMinimised, true);
    table->holdWindow(PauseReason::WindowInactive, false);
    EXPECT_TRUE(shown().covered) << "still minimised";
    table->holdWindow(PauseReason::WindowMinimised, false);
    EXPECT_EQ(roundTime(), (TableValue::RoundTime{170, false}));
    EXPECT_TRUE(tableInView());

    table->holdWindow(PauseReason::MenuOpen, true);
    EXPECT_TRUE(table->stopwatch().isPaused());
    pass(20s);
    EXPECT_EQ(roundTime(), (TableValue::RoundTime{150, false}));
    EXPECT_TRUE(tableInView());
    table->holdWindow(PauseReason::MenuOpen, false);

    ASSERT_NO_FATAL_FAILURE(clickEnd());
    table->holdWindow(PauseReason::ModalDialog, true);
    ASSERT_NO_FATAL_FAILURE(start(0, 3));
    pass(1min);
    EXPECT_EQ(roundTime(), (TableValue::RoundTime{180, true}));
    EXPECT_TRUE(shown().covered);
}

// 结束 (F4) ends a round early: the question on the table counts as neither solved nor
// skipped, the time used is the time played. Undo works, hints are off. A later round beats
// the best with more solved, and not with fewer.
TEST_F(TimedPlay, endingEarlyAndTheBestOfTheLengthAndLevel) {
    ASSERT_NO_FATAL_FAILURE(openAndStart(0, 5));
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    ASSERT_NO_FATAL_FAILURE(choose(cardAt(1)));
    EXPECT_TRUE(shown().commands.undo);
    EXPECT_FALSE(shown().commands.hint);
    table->hint();
    EXPECT_EQ(state.hintRung, 0);
    table->undo();
    EXPECT_EQ(offeredChoices(), QStringLiteral("1111000000"));
    pass(30s);
    ASSERT_NO_FATAL_FAILURE(clickEnd());
    EXPECT_FALSE(state.challengeRunning);
    const double firstPace = static_cast<double>(peopleMs) / 30'000.0;
    EXPECT_EQ(view.messages.back(), result("5 分钟", "初级", 1, 0, firstPace, 1, firstPace, true));

    const std::int64_t firstPeople = peopleMs;
    ASSERT_NO_FATAL_FAILURE(start(0, 5));
    pass(10s);
    ASSERT_NO_FATAL_FAILURE(clickEnd());
    EXPECT_EQ(view.messages.back(), result("5 分钟", "初级", 0, 0, 0.0, 1, firstPace, false));

    peopleMs = 0;
    ASSERT_NO_FATAL_FAILURE(start(0, 5));
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    pass(4min);
    ASSERT_NO_FATAL_FAILURE(clickEnd());
    const double thirdPace = static_cast<double>(peopleMs) / 240'000.0;
    EXPECT_EQ(view.messages.back(), result("5 分钟", "初级", 2, 0, thirdPace, 2, thirdPace, true));
    const std::vector<TimedRoundRecord> b = bests();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].solved, 2);
    EXPECT_NE(b[0].peopleMs, firstPeople);
}

// Closing the window ends the round and keeps it, with the player's level saved, not the
// round's; a game killed during a round keeps nothing of it and loses no earlier best.
TEST_F(TimedPlay, closingKeepsTheRoundAndAKillLeavesTheBestAlone) {
    ASSERT_NO_FATAL_FAILURE(openGame());
    const QStringList before = saved();
    ASSERT_NO_FATAL_FAILURE(start(2, 1));
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    pass(20s);
    EXPECT_EQ(table->closeGame(), TablePlay::Closing::Close);
    EXPECT_EQ(saved(), before);
    std::vector<TimedRoundRecord> b = bests();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].level, 2);
    EXPECT_EQ(b[0].solved, 1);
    EXPECT_EQ(b[0].usedMs, 20'000);

    newRun();
    ASSERT_NO_FATAL_FAILURE(openAndStart(2, 1));
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    ASSERT_NO_FATAL_FAILURE(solveDealt());
    pass(30s);
    table.reset();
    EXPECT_EQ(bests(), b);
    EXPECT_EQ(saved(), before);
}
