#pragma once

#include <QDate>

#include <array>

// The hand of the day: every copy of the game deals the same four cards on the same local
// calendar date. The people's ranking is cut into seven bands of rising difficulty, one for
// each weekday from Monday to Sunday; each weekday walks its band in a fixed shuffled order,
// so no hand comes back within kDailyRepeatFreeWeeks weeks.
struct DailyHand {
    std::array<int, 4> cards{};  // ascending
    int rank = 0;                // in the people's ranking, 1 the easiest
    double peopleMedianSeconds = 0.0;
};

// The shortest band's length: the weeks before any weekday's order starts again.
extern const int kDailyRepeatFreeWeeks;

// The hand for that date; an invalid date has none (rank 0).
DailyHand dailyHandFor(const QDate& date);
