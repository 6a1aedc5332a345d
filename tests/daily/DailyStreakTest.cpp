#include "core/daily/DailyStreak.h"

#include <gtest/gtest.h>

namespace {

DailyDayResult solved(const QDate& day, int rung = 0) {
    return {day, true, rung};
}
DailyDayResult unsolved(const QDate& day) {
    return {day, false, 0};
}

}  // namespace

// A streak counts consecutive solved days, each date once. It lasts while today may still be
// played, ends with a missed or unsolved day, runs through year ends and leap days, and never
// loses a solved day when the clock is set back or a time-zone change brings a date twice.
TEST(DailyStreak, streaksAcrossTheCalendar) {
    struct Case {
        const char* what;
        std::vector<DailyDayResult> results;
        QDate today;
        int current;
        int longest;
    };
    const QDate d(2026, 6, 10);
    const Case cases[] = {
        {"nothing played", {}, d, 0, 0},
        {"today solved", {solved(d)}, d, 1, 1},
        {"yesterday solved, today still open", {solved(d.addDays(-1))}, d, 1, 1},
        {"a whole day missed", {solved(d.addDays(-2))}, d, 0, 1},
        {"today played, not solved", {solved(d.addDays(-1)), unsolved(d)}, d, 1, 1},
        {"an unsolved day breaks the run",
         {solved(d.addDays(-2)), unsolved(d.addDays(-1)), solved(d)},
         d,
         1,
         1},
        {"the longest run lies behind",
         {solved(d.addDays(-9)), solved(d.addDays(-8)), solved(d.addDays(-7)), solved(d)},
         d,
         1,
         3},
        {"across a year end",
         {solved(QDate(2025, 12, 30)), solved(QDate(2025, 12, 31)), solved(QDate(2026, 1, 1))},
         QDate(2026, 1, 1),
         3,
         3},
        {"across a leap day",
         {solved(QDate(2028, 2, 28)), solved(QDate(2028, 2, 29)), solved(QDate(2028, 3, 1))},
         QDate(2028, 3, 1),
         3,
         3},
        {"no leap day: the 28th and the 1st follow each other",
         {solved(QDate(2027, 2, 28)), solved(QDate(2027, 3, 1))},
         QDate(2027, 3, 2),
         2,
         2},
        {"the same date twice counts once", {solved(d.addDays(-1)), solved(d), solved(d)}, d, 2, 2},
        {"a date solved once and played again unsolved stays solved",
         {solved(d.addDays(-1)), solved(d), unsolved(d)},
         d,
         2,
         2},
        {"the clock set back two days keeps the run",
         {solved(d.addDays(-2)), solved(d.addDays(-1)), solved(d)},
         d.addDays(-2),
         3,
         3},
        {"results in any order",
         {solved(d), solved(d.addDays(-2)), solved(d.addDays(-1))},
         d,
         3,
         3},
    };
    for (const Case& c : cases) {
        const DailyStreaks streaks = dailyStreaks(c.results, c.today);
        EXPECT_EQ(streaks.current, c.current) << c.what;
        EXPECT_EQ(streaks.longest, c.longest) << c.what;
    }
}

// The calendar marks each day of a month by its result; the days gone by since the first hand
// played without a hand are missed, and days to come or before the first hand are blank.
TEST(DailyStreak, monthMarksFollowTheResults) {
    using M = DailyDayMark;
    const std::vector<DailyDayResult> results = {
        solved(QDate(2028, 1, 30)),    solved(QDate(2028, 2, 2)),  solved(QDate(2028, 2, 3), 2),
        {QDate(2028, 2, 4), false, 1}, solved(QDate(2028, 2, 29)),
    };
    const std::vector<M> february = dailyMonthMarks(results, 2028, 2, QDate(2028, 2, 7));
    ASSERT_EQ(february.size(), 29u);
    const std::vector<M> firstWeek(february.begin(), february.begin() + 8);
    EXPECT_EQ(firstWeek, (std::vector<M>{M::Missed, M::Solved, M::SolvedWithHints, M::Played,
                                         M::Missed, M::Missed, M::None, M::None}));
    EXPECT_EQ(february[28], M::Solved);  // the leap day, played with the clock set forward

    const std::vector<M> january = dailyMonthMarks(results, 2028, 1, QDate(2028, 2, 7));
    ASSERT_EQ(january.size(), 31u);
    EXPECT_EQ(january[28], M::None);  // before the first hand played
    EXPECT_EQ(january[29], M::Solved);
    EXPECT_EQ(january[30], M::Missed);
    EXPECT_TRUE(dailyMonthMarks(results, 2028, 13, QDate(2028, 2, 7)).empty());
}
