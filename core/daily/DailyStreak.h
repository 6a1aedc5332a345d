#pragma once

#include <QDate>

#include <vector>

// One day's hand as the profile first played it.
struct DailyDayResult {
    QDate day;
    bool solved = false;  // solved before the whole solution was shown
    int hintRung = 0;     // the highest hint rung asked for, 0 for none
};

struct DailyStreaks {
    int current = 0;  // consecutive solved days up to today, or up to yesterday while today waits
    int longest = 0;
};

// The streaks of these results as seen on today. Each date counts once, whatever order or
// repeats the results come in; a solved day later than today (the clock was set back) still
// belongs to its run.
DailyStreaks dailyStreaks(const std::vector<DailyDayResult>& results, const QDate& today);

// How the calendar marks a day.
enum class DailyDayMark {
    None,             // before the first hand played, or still to come
    Missed,           // a day gone by since the first hand played, with no hand played
    Played,           // played, not solved
    SolvedWithHints,  // solved after a hint
    Solved,           // solved without a hint
};

// The marks of the days of one month, the 1st first.
std::vector<DailyDayMark> dailyMonthMarks(const std::vector<DailyDayResult>& results, int year,
                                          int month, const QDate& today);
