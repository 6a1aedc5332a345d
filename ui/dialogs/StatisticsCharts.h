#pragma once

#include "core/history/HistorySeries.h"

#include <QString>

#include <cstdint>
#include <vector>

class QChart;

// The charts of the statistics window, built from the series of a profile's history. Each
// returns a new chart that the caller owns; none is asked for with an empty series.

// Solve times as bars, one per bin, labelled with the bin's range ("10–20") in the largest
// unit all bounds are whole numbers of, which the axis title names ("用时（秒）").
QChart* solveTimeChart(const std::vector<TimeBin>& bins);
// Per day of play: bars of questions played and solved, and a line of the median solve time
// in seconds on a second axis (days without a solve leave a gap in it).
QChart* dailyProgressChart(const std::vector<DayProgress>& days);
// Each solved hand: the people's median time across, the player's time up, both in seconds on
// log scales, with the diagonal of equal times drawn. Points above it are hands the player
// finds harder than people do.
QChart* handScatterChart(const std::vector<HandPoint>& points);

// The charts as text, for a screen reader, one line each: a bin of solve times with its count,
// a bar of play with its questions played and solved and its median time, a hand beside
// people.
QString solveTimeText(const std::vector<TimeBin>& bins);
QString dailyProgressText(const std::vector<DayProgress>& days);
QString handScatterText(const std::vector<HandPoint>& points);

// A value axis from 0 that reaches at least `most` in round steps: whole numbers 1, 2 or 5
// times a power of ten (0, 50, 100, ...), at most five of them.
struct RoundScale {
    double top = 1.0;
    int intervals = 1;
};
RoundScale roundScale(double most);

// A whole number of seconds, minutes or hours as the axis shows it: "45 秒", "2 分", "1 时".
QString durationLabel(std::int64_t ms);
// "10–20" in the unit of the axis (a second, a minute or an hour, named in its title); the
// overflow bin with its own unit, "≥ 2 分".
QString binLabel(const TimeBin& bin, std::int64_t unitMs);
// One hand beside people: "3 3 8 8：我 12.4 秒，玩家中位数 41.0 秒".
QString handPointText(const HandPoint& point);
// The player's time as plotted: log axes cannot show 0, so at least a tenth of a second.
double plottedSeconds(double seconds);
