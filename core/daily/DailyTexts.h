#pragma once

#include "core/daily/DailyStreak.h"
#include "core/history/DailyResults.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The texts of the hand of the day, in the interface's language: its results, its streaks and
// the text a player shares, which gives away nothing of a solution.

// The days of the results, as the streaks and the calendar count them.
std::vector<DailyDayResult> dailyDayResults(const std::vector<DailyHandResult>& results);

// The date of a hand: "2024-05-01", alike in every language.
QString dailyDateText(const QDate& day);

// "连续 5 天" / "5-day streak".
QString dailyStreakText(int days);

// Solved or not, the time beside people's median when solved, and the hints:
// "已解出，用时 12.4 秒（玩家中位数 41.0 秒），未用提示".
QString dailyResultText(const DailyHandResult& result);

// The line a player shares: the date, the result (or that the day was not played) and the
// current streak; no cards, no solution.
QString dailyShareText(const QDate& day, const std::optional<DailyHandResult>& result,
                       const DailyStreaks& streaks);
