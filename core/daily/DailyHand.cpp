/*
 * Picks the day's hand from the people's ranking. The weekday chooses a band of rows. The number
 * of weeks since a fixed Monday chooses a place in that weekday's fixed shuffled order. The row
 * found there supplies the cards, the rank and the median time. The orders come from a seeded
 * SplitMix generator and are built once.
 */
#include "core/daily/DailyHand.h"

#include "core/history/HumanFigureRows.h"

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

constexpr int kWeekdays = 7;
// A Monday: week numbers count from it, in both directions.
constexpr qint64 kFirstMondayJulianDay = 2460311;  // 2024-01-01

// Splits the rows in proportion to the weekday; with, say, 100 rows, weekday 1 starts at 14 and
// weekday 2 at 28. Band sizes differ by at most one, and the seven bands cover every row.
int bandStart(int weekday) {
    return static_cast<int>(static_cast<qint64>(weekday) * kHumanFigureRowCount / kWeekdays);
}

int bandSize(int weekday) {
    return bandStart(weekday + 1) - bandStart(weekday);
}

// Rounds toward negative infinity, so dates before the first Monday step down evenly: -1 divided
// by 7 gives -1, not 0.
qint64 floorDivide(qint64 value, qint64 divisor) {
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// A generator of our own, so that every build on every system shuffles alike.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The order in which a weekday deals the hands of its band, as offsets into the band.
std::vector<int> weekdayOrder(int weekday) {
    std::vector<int> order(static_cast<std::size_t>(bandSize(weekday)));
    std::iota(order.begin(), order.end(), 0);
    // A fixed seed per weekday feeds a Fisher–Yates shuffle, so each weekday's order is a
    // permutation of its band offsets that is the same on every run.
    std::uint64_t state = 0x5A6F7262616E6978ULL + static_cast<std::uint64_t>(weekday);
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        const std::size_t j = static_cast<std::size_t>(splitMix(state) % (i + 1));
        std::swap(order[i], order[j]);
    }
    return order;
}

}  // namespace

const int kDailyRepeatFreeWeeks = kHumanFigureRowCount / kWeekdays;

DailyHand dailyHandFor(const QDate& date) {
    if (!date.isValid()) return {};
    const int weekday = date.dayOfWeek() - 1;
    const qint64 week = floorDivide(date.toJulianDay() - kFirstMondayJulianDay, kWeekdays);
    const int size = bandSize(weekday);
    // week may be negative; adding size after the remainder keeps place in 0..size-1, so week -1
    // with size 14 gives 13.
    const auto place = static_cast<std::size_t>(((week % size) + size) % size);
    // Built on the first call only; since C++11 a static local is initialised once, even when
    // several threads call.
    static const std::vector<std::vector<int>> orders = [] {
        std::vector<std::vector<int>> all;
        for (int day = 0; day < kWeekdays; ++day) all.push_back(weekdayOrder(day));
        return all;
    }();
    const int row = bandStart(weekday) + orders[static_cast<std::size_t>(weekday)][place];
    const HumanFigureRow& figures = kHumanFigureRows[static_cast<std::size_t>(row)];
    // The rank is the row's one-based position in the ranking.
    return DailyHand{figures.cards, row + 1, figures.medianSeconds};
}
