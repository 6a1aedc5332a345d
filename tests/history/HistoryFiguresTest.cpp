#include "HistoryRows.h"
#include "core/history/HistoryFigures.h"
#include "core/history/HistorySeries.h"
#include "support/HistorySeriesOracle.h"

#include <gtest/gtest.h>

namespace {

using Q = QuestionOutcome;

// Profile 1 over three days at levels 0 and 2, and one question of profile 0 that must not
// count.
std::vector<HistoryRecord> smallHistory() {
    const QDate first(2024, 5, 1);
    HistoryRecord hintedEasy = played(1, 0, {1, 1, 4, 6}, Q::Right, 6'000, first.addDays(1));
    hintedEasy.hintRung = 1;
    HistoryRecord hintedHard = played(1, 2, {12, 5, 3, 2}, Q::Right, 100'000, first.addDays(1));
    hintedHard.hintRung = 2;
    return {
        played(1, 0, {1, 1, 4, 6}, Q::Right, 4'000, first),
        played(0, 0, {1, 1, 4, 6}, Q::Right, 1, first),
        played(1, 0, {3, 3, 8, 8}, Q::Wrong, 60'000, first),
        hintedEasy,
        hintedHard,
        played(1, 2, {1, 4, 5, 6}, Q::Skipped, 20'000, first.addDays(2)),
        played(1, 2, {1, 3, 4, 6}, Q::Unanswered, 5'000, first.addDays(2)),
    };
}

}  // namespace

// Played, solved, success rate, median and best solve time and hints, per level and in all.
TEST(HistoryFigures, figuresOfASmallHistory) {
    const auto rows = smallHistory();
    struct Case {
        std::optional<int> level;
        HistoryFigures figures;
    };
    const Case cases[] = {
        {std::nullopt, {6, 3, 0.5, 6'000, 4'000, 2, 3}},
        {0, {3, 2, 2.0 / 3.0, 5'000, 4'000, 1, 1}},
        {1, {0, 0, 0.0, std::nullopt, std::nullopt, 0, 0}},
        {2, {3, 1, 1.0 / 3.0, 100'000, 100'000, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(historyFigures(rows, 1, c.level), c.figures) << c.level.value_or(-1);
    EXPECT_EQ(historyFigures(rows, 0), (HistoryFigures{1, 1, 1.0, 1, 1, 0, 0}));
    EXPECT_EQ(historyFigures({}, 1), HistoryFigures{});
}

// A question answered right only after the whole solution was shown is a hinted question
// the player did not solve: it is in no solve count, rate, time or chart of solve times.
TEST(HistoryFigures, aShownSolutionIsHintedNotSolved) {
    const QDate day(2024, 5, 1);
    const auto withRung = [](HistoryRecord q, int rung) {
        q.hintRung = rung;
        return q;
    };
    struct Case {
        const char* what;
        std::vector<HistoryRecord> rows;
        HistoryFigures figures;
    };
    const Case cases[] = {
        {"shown only",
         {withRung(played(1, 0, {1, 1, 4, 6}, Q::Right, 2'000, day), 3)},
         {1, 0, 0.0, std::nullopt, std::nullopt, 1, 3}},
        {"shown beside an own solve",
         {withRung(played(1, 0, {1, 1, 4, 6}, Q::Right, 2'000, day), 3),
          played(1, 0, {1, 2, 3, 4}, Q::Right, 9'000, day)},
         {2, 1, 0.5, 9'000, 9'000, 1, 3}},
        {"second rung still solved",
         {withRung(played(1, 0, {1, 1, 4, 6}, Q::Right, 2'000, day), 2),
          withRung(played(1, 0, {1, 2, 3, 4}, Q::Wrong, 9'000, day), 3)},
         {2, 1, 0.5, 2'000, 2'000, 2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(historyFigures(c.rows, 1), c.figures);
    }
    const std::vector<HistoryRecord>& shown = cases[1].rows;
    EXPECT_EQ(solveTimeHistogram(shown, 1, 0).back(), (TimeBin{9'000, 10'000, 1}));
    EXPECT_EQ(dailyProgress(shown, 1), (std::vector<DayProgress>{{day, 2, 1, 9'000}}));
    EXPECT_EQ(handScatter(shown, 1), (std::vector<HandPoint>{{{1, 2, 3, 4}, 5.1, 9.0, 1}}));
}

// The solve times of a level fall into bins of one width from zero to the longest time.
TEST(HistorySeries, solveTimeHistogramOfEachLevel) {
    const auto rows = smallHistory();
    EXPECT_EQ(solveTimeHistogram(rows, 1, 0), (std::vector<TimeBin>{{0, 1000, 0},
                                                                    {1000, 2000, 0},
                                                                    {2000, 3000, 0},
                                                                    {3000, 4000, 0},
                                                                    {4000, 5000, 1},
                                                                    {5000, 6000, 0},
                                                                    {6000, 7000, 1}}));
    const auto hard = solveTimeHistogram(rows, 1, 2);
    ASSERT_EQ(hard.size(), 11u);
    EXPECT_EQ(hard.back(), (TimeBin{100'000, 110'000, 1}));
    EXPECT_EQ(solveTimeHistogram(rows, 1, 1), std::vector<TimeBin>{});
}

// The bin width is the smallest round width that needs at most twelve bins.
TEST(HistorySeries, binWidthFitsTheLongestTime) {
    struct Case {
        std::int64_t longestMs;
        std::int64_t widthMs;
        std::size_t bins;
    };
    const Case cases[] = {
        {0, 1'000, 1},        {11'999, 1'000, 12},         {12'000, 2'000, 7},
        {59'999, 5'000, 12},  {60'000, 10'000, 7},         {359'999, 30'000, 12},
        {360'000, 60'000, 7}, {43'199'999, 3'600'000, 12}, {43'200'000, 7'200'000, 7},
    };
    for (const Case& c : cases) {
        const auto bins =
            solveTimeHistogram({played(0, 0, {1, 1, 4, 6}, Q::Right, c.longestMs)}, 0, 0);
        ASSERT_EQ(bins.size(), c.bins) << c.longestMs;
        EXPECT_EQ(bins.front().toMs, c.widthMs) << c.longestMs;
        EXPECT_EQ(bins.back().count, 1) << c.longestMs;
    }
}

// Each day of play with what was played and solved and the day's median solve time.
TEST(HistorySeries, progressOverDays) {
    const auto rows = smallHistory();
    EXPECT_EQ(dailyProgress(rows, 1),
              (std::vector<DayProgress>{{QDate(2024, 5, 1), 2, 1, 4'000},
                                        {QDate(2024, 5, 2), 2, 2, 53'000},
                                        {QDate(2024, 5, 3), 2, 0, std::nullopt}}));
    EXPECT_EQ(dailyProgress(rows, 1, 0),
              (std::vector<DayProgress>{{QDate(2024, 5, 1), 2, 1, 4'000},
                                        {QDate(2024, 5, 2), 1, 1, 6'000}}));
}

// The days are the player's own calendar days: a question played at 00:30 local time
// belongs to that day, whatever the date in UTC.
TEST(HistorySeries, daysFollowThePlayersLocalDate) {
    HistoryRecord lateNight = played(0, 0, {1, 1, 4, 6}, Q::Right, 3'000);
    lateNight.playedAt = QDateTime(QDate(2024, 5, 2), QTime(0, 30), QTimeZone(8 * 3600));
    const auto days = dailyProgress({lateNight}, 0);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days.front().day, QDate(2024, 5, 2));
}

// One point per solved hand: the player's median time beside the people's median, in the
// order of the people's median.
TEST(HistorySeries, scatterOfHandsAgainstPeople) {
    const auto rows = smallHistory();
    EXPECT_EQ(handScatter(rows, 1), (std::vector<HandPoint>{{{1, 1, 4, 6}, 4.4, 5.0, 2},
                                                            {{2, 3, 5, 12}, 207.89, 100.0, 1}}));
    EXPECT_EQ(handScatter(rows, 1, 2), (std::vector<HandPoint>{{{2, 3, 5, 12}, 207.89, 100.0, 1}}));
    EXPECT_EQ(handScatter(rows, 1, 1), std::vector<HandPoint>{});
}
