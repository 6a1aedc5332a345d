#pragma once

#include <QDate>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The data behind the statistics charts, from a profile's questions (the history's figures
// count them in SQL). Solve times are the thinking times of the questions answered right.

// Solve times counted in bins of one width, [fromMs, toMs), from 0 up to the bin holding
// the longest time, empty bins included. The width is the smallest of 1, 2, 5, 10, 15, 20,
// 30 seconds, 1, 2, 5, 10, 20, 30 minutes, 1 hour (then whole hours) that needs at most 12
// bins. No bins when nothing was solved.
struct TimeBin {
    std::int64_t fromMs = 0;
    std::int64_t toMs = 0;
    int count = 0;
    bool overflow = false;  // holds every time from fromMs on; toMs is then fromMs

    bool operator==(const TimeBin&) const = default;
};
inline constexpr int kMostTimeBins = 12;
// The smallest width of the list above with which bins from 0 to longestMs number at most
// mostBins.
std::int64_t timeBinWidth(std::int64_t longestMs, int mostBins);

// One calendar day of play (the player's local date), days without play left out, oldest
// first.
struct DayProgress {
    QDate day;
    int played = 0;
    int solved = 0;
    std::optional<std::int64_t> medianSolveMs;
    int days = 1;        // the days the bar stands for, from day on
    int daysPlayed = 1;  // the days among them with play

    bool operator==(const DayProgress&) const = default;
};

// One hand the player solved: the player's median solve time on it beside the people's
// median. Ordered by the people's median, then by the hand.
struct HandPoint {
    std::array<int, 4> cards{};  // ascending
    double humanMedianSeconds = 0.0;
    double playerSeconds = 0.0;
    int solves = 0;

    bool operator==(const HandPoint&) const = default;
};
