#include "core/daily/DailyHand.h"
#include "core/history/HumanFigures.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const QDate kFirstDay(2023, 1, 2);  // a Monday, before the week count starts
constexpr int kDaysChecked = 10 * 366;

}  // namespace

// The hand of a date never changes from one build or copy of the game to the next: these
// dates, across year ends, a leap day and the start of the week count, keep their hands.
TEST(DailyHand, datesKeepTheirHands) {
    struct Case {
        QDate date;
        std::array<int, 4> cards;
    };
    // A change to any of these deals other hands to every player than the version before.
    const Case cases[] = {
        {QDate(1999, 12, 31), {1, 3, 3, 11}}, {QDate(2023, 12, 31), {1, 5, 9, 12}},
        {QDate(2024, 1, 1), {1, 7, 9, 12}},   {QDate(2025, 12, 31), {6, 6, 10, 12}},
        {QDate(2026, 1, 1), {3, 7, 8, 12}},   {QDate(2026, 12, 17), {4, 7, 9, 12}},
        {QDate(2028, 2, 29), {5, 5, 12, 13}},
    };
    for (const Case& c : cases) EXPECT_EQ(dailyHandFor(c.date).cards, c.cards);
}

// Every date deals a solvable hand of the people's ranking, and the same one each time.
TEST(DailyHand, everyDateDealsARankedHandOfItsOwn) {
    for (int offset = 0; offset < kDaysChecked; ++offset) {
        const QDate date = kFirstDay.addDays(offset);
        const DailyHand hand = dailyHandFor(date);
        const auto figures = humanFiguresFor(hand.cards);
        ASSERT_TRUE(figures.has_value()) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(figures->rank, hand.rank);
        EXPECT_DOUBLE_EQ(figures->medianSeconds, hand.peopleMedianSeconds);
        EXPECT_EQ(dailyHandFor(date).cards, hand.cards);
    }
    EXPECT_EQ(dailyHandFor(QDate()).rank, 0);
}

// No hand comes back within the repeat-free weeks, wherever the window starts: across year
// ends, leap days and the start of the week count.
TEST(DailyHand, noHandRepeatsWithinTheRepeatFreeWeeks) {
    ASSERT_GE(kDailyRepeatFreeWeeks * 7, 3 * 365);
    std::map<int, qint64> lastDealt;
    for (int offset = 0; offset < kDaysChecked; ++offset) {
        const qint64 day = kFirstDay.addDays(offset).toJulianDay();
        const int rank = dailyHandFor(kFirstDay.addDays(offset)).rank;
        const auto seen = lastDealt.find(rank);
        if (seen != lastDealt.end()) {
            EXPECT_GE(day - seen->second, kDailyRepeatFreeWeeks * 7)
                << "rank " << rank << " on " << kFirstDay.addDays(offset).toString().toStdString();
        }
        lastDealt[rank] = day;
    }
}

// Monday deals the easiest hands and Sunday the hardest: every weekday's hands are ranked
// above the day before's, and people take longer over them on average.
TEST(DailyHand, difficultyRisesFromMondayToSunday) {
    std::array<int, 7> easiest{};
    std::array<int, 7> hardest{};
    std::array<double, 7> secondsSum{};
    std::array<int, 7> count{};
    easiest.fill(100000);
    for (int offset = 0; offset < kDaysChecked; ++offset) {
        const QDate date = kFirstDay.addDays(offset);
        const auto weekday = static_cast<std::size_t>(date.dayOfWeek() - 1);
        const DailyHand hand = dailyHandFor(date);
        easiest[weekday] = std::min(easiest[weekday], hand.rank);
        hardest[weekday] = std::max(hardest[weekday], hand.rank);
        secondsSum[weekday] += hand.peopleMedianSeconds;
        ++count[weekday];
    }
    EXPECT_EQ(easiest[0], 1);
    EXPECT_EQ(hardest[6], 1362);
    for (std::size_t day = 1; day < 7; ++day) {
        EXPECT_GT(easiest[day], hardest[day - 1]) << "weekday " << day;
        EXPECT_GT(secondsSum[day] / count[day], secondsSum[day - 1] / count[day - 1]);
    }
}
