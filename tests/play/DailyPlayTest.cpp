// The hand of the day on the table over the real bank, store and history: what it deals on a
// date, what a solve tells, the day's result and the streak through a series of dates, a
// past day played as practice, and the saved progress left alone.
#include "core/daily/DailyHand.h"
#include "core/history/HistoryRecord.h"
#include "core/store/ProgressStore.h"
#include "support/PlayedTable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace play;

namespace {

class DailyPlay : public PlayedTable {
protected:
    void SetUp() override {
        seedStore(0, 1, kTexts);
        ASSERT_NO_FATAL_FAILURE(openGame());
    }

    // 每日一题 on the date, as the menu starts it.
    void playDay(QDate day) {
        clock.setDate(day);
        view.messages.clear();
        view.announcements.clear();
        ASSERT_TRUE(shown().commands.daily);
        table->startDailyHand();
        ASSERT_TRUE(state.challengeRunning);
    }
    // The hand solved, then 下一题 and 结束.
    void solveAndEnd() {
        ASSERT_NO_FATAL_FAILURE(solve());
        ASSERT_NO_FATAL_FAILURE(clickNext());
        clickEnd();
    }
    // The hand left unsolved with 下一题, then 结束.
    void giveUpAndEnd() {
        ASSERT_NO_FATAL_FAILURE(clickNext());
        clickEnd();
    }
    std::vector<DailyHandResult> results() {
        return history.dailyResults(0).value_or(std::vector<DailyHandResult>{});
    }

    const std::array<QString, 3> kTexts = {progressWithUnsolved(0, {0, 7, 9}), defaultFlagText(1),
                                           defaultFlagText(2)};
};

std::array<int, 4> sorted(std::array<int, 4> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

}  // namespace

// Today's hand is the date's hand, played as a question of a challenge. Solving it tells the
// time beside people's median and the streak, on the table and to assistive technology; the
// day's result goes into the history with the hand's own level, and neither the progress, the
// status nor any level's figures change.
TEST_F(DailyPlay, todaysHandIsTheDatesAndLeavesProgressAlone) {
    const QDate monday(2024, 5, 6);
    const DailyHand hand = dailyHandFor(monday);
    const QString status = storedValue(statusKeyPath(), "FlagStatus");
    ASSERT_NO_FATAL_FAILURE(playDay(monday));
    EXPECT_EQ(sorted(state.card), hand.cards);
    EXPECT_EQ(levelPane(), QStringLiteral("  每 日 一 题 ：2024-05-06"));
    EXPECT_EQ(shown().progressPercent, QStringLiteral("每日一题"));
    EXPECT_FALSE(shown().commands.daily);
    EXPECT_FALSE(shown().commands.startChallenge);
    EXPECT_FALSE(shown().commands.practice);

    ASSERT_NO_FATAL_FAILURE(solve());
    const QString solved = QStringLiteral("今天的每日一题解出来了！连续 1 天");
    EXPECT_TRUE(levelPane().contains(QStringLiteral("玩家中位数"))) << levelPane().toStdString();
    EXPECT_TRUE(levelPane().startsWith(solved + QStringLiteral("  用时 ")))
        << levelPane().toStdString();
    // Told with the answer.
    EXPECT_TRUE(view.announcements.last().contains(solved))
        << view.announcements.join('|').toStdString();
    clickNext();
    EXPECT_EQ(view.messages,
              QStringList{QStringLiteral("今天的每日一题完成了：连续 1 天。明天再来！")});
    EXPECT_FALSE(shown().nextOffered);
    clickEnd();
    EXPECT_FALSE(state.challengeRunning);
    EXPECT_TRUE(shown().commands.daily);

    const auto days = results();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day, monday);
    EXPECT_TRUE(days[0].solved);
    EXPECT_EQ(days[0].hintRung, 0);
    EXPECT_EQ(days[0].peopleMedianMs, std::llround(hand.peopleMedianSeconds * 1000.0));
    const auto rows = history.rowsFor(0);
    ASSERT_TRUE(rows.has_value() && rows->size() == 1u);
    EXPECT_EQ(sorted(rows->front().cards), hand.cards);
    EXPECT_FALSE(rows->front().practice);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(history.levelFigures(0, level, monday)->figures.played, 0) << level;
        EXPECT_EQ(storedProgress(0, level), kTexts[static_cast<std::size_t>(level)]);
    }
    EXPECT_EQ(storedValue(statusKeyPath(), "FlagStatus"), status);
    EXPECT_EQ(state.currentLevel, 1);
}

// A series of dates as a player meets them: the streak grows over consecutive days, across a
// year end and a leap day, ends with a missed day, and a clock set back to a day already
// played shows that day's first result and counts nothing twice.
TEST_F(DailyPlay, theStreakFollowsTheDatesPlayed) {
    struct Step {
        QDate day;
        bool solve;
        const char* told;  // what the table tells after the right answer, or at 下一题
    };
    const std::vector<Step> steps = {
        {QDate(2023, 12, 30), true, "今天的每日一题解出来了！连续 1 天"},
        {QDate(2023, 12, 31), true, "今天的每日一题解出来了！连续 2 天"},
        {QDate(2024, 1, 1), true, "今天的每日一题解出来了！连续 3 天"},
        // 2 January missed.
        {QDate(2024, 1, 3), true, "今天的每日一题解出来了！连续 1 天"},
        // The clock set back: the first result of that day stands.
        {QDate(2023, 12, 31), true, "今天已经玩过每日一题，成绩以第一次为准："},
        {QDate(2024, 2, 28), false, "今天的每日一题没有解出来。明天再来！"},
        {QDate(2024, 2, 29), true, "今天的每日一题解出来了！连续 1 天"},
        {QDate(2024, 3, 1), true, "今天的每日一题解出来了！连续 2 天"},
        // Played again the same day after solving it: nothing changes.
        {QDate(2024, 3, 1), true, "今天已经玩过每日一题，成绩以第一次为准：已解出"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.day.toString(Qt::ISODate).toStdString());
        ASSERT_NO_FATAL_FAILURE(playDay(step.day));
        EXPECT_EQ(sorted(state.card), dailyHandFor(step.day).cards);
        if (step.solve) {
            ASSERT_NO_FATAL_FAILURE(solve());
        }
        const QString told = QString::fromUtf8(step.told);
        clickNext();
        const QString said = view.announcements.join(QLatin1Char('|'));
        EXPECT_TRUE(said.contains(told)) << said.toStdString();
        clickEnd();
    }
    const auto days = results();
    ASSERT_EQ(days.size(), 7u) << "one result a day";
    EXPECT_TRUE(days[1].solved) << "31 December kept";
    EXPECT_FALSE(days[4].solved) << "28 February not solved";
    EXPECT_EQ(history.rowsFor(0)->size(), 9u) << "every play a row";
}

// Played again the same day after a first play left unsolved, the hand shows that first
// result: the day stays unsolved and the streak does not grow. A hint keeps a solve, the
// whole solution does not.
TEST_F(DailyPlay, aDaysFirstResultStandsAndHintsAreKept) {
    const QDate day(2024, 7, 1);
    ASSERT_NO_FATAL_FAILURE(playDay(day));
    ASSERT_NO_FATAL_FAILURE(giveUpAndEnd());
    ASSERT_NO_FATAL_FAILURE(playDay(day));
    ASSERT_NO_FATAL_FAILURE(solve());
    EXPECT_TRUE(levelPane().startsWith(QStringLiteral(
        "今天已经玩过每日一题，成绩以第一次为准：未解出，未用提示；连续 0 天  用时 ")))
        << levelPane().toStdString();
    clickEnd();
    ASSERT_EQ(results().size(), 1u);
    EXPECT_FALSE(results()[0].solved);

    ASSERT_NO_FATAL_FAILURE(playDay(day.addDays(1)));
    table->hint();
    ASSERT_NO_FATAL_FAILURE(solveAndEnd());
    ASSERT_NO_FATAL_FAILURE(playDay(day.addDays(2)));
    for (int rung = 0; rung < 3; ++rung) table->hint();
    ASSERT_NO_FATAL_FAILURE(solveAndEnd());
    const auto days = results();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_TRUE(days[1].solved);
    EXPECT_EQ(days[1].hintRung, 1);
    EXPECT_FALSE(days[2].solved) << "the whole solution was shown";
    EXPECT_EQ(days[2].hintRung, 3);
}

// A past day's hand is played as practice: it is that day's hand, it tells no streak, and it
// adds no result, even for a day never played.
TEST_F(DailyPlay, aPastDayIsPractice) {
    const QDate today(2024, 9, 9);
    clock.setDate(today);
    ASSERT_NO_FATAL_FAILURE(playDay(today));
    ASSERT_NO_FATAL_FAILURE(solveAndEnd());
    for (const QDate past : {today.addDays(-1), today.addDays(-400)}) {
        view.announcements.clear();
        table->startDailyHand(past);
        ASSERT_TRUE(state.challengeRunning);
        EXPECT_EQ(sorted(state.card), dailyHandFor(past).cards);
        EXPECT_EQ(levelPane(),
                  QStringLiteral("  每 日 一 题 练 习 ：") + past.toString(Qt::ISODate));
        ASSERT_NO_FATAL_FAILURE(solve());
        EXPECT_FALSE(levelPane().contains(QStringLiteral("连续")));
        clickNext();
        EXPECT_EQ(view.messages.last(), QStringLiteral("这一天的每日一题练习完了，连续天数不变。"));
        clickEnd();
    }
    ASSERT_EQ(results().size(), 1u);
    const auto rows = history.rowsFor(0);
    ASSERT_TRUE(rows.has_value() && rows->size() == 3u);
    EXPECT_TRUE(rows->back().practice);
    EXPECT_FALSE(rows->back().daily.has_value());
}
