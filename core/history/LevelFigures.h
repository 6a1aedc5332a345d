#pragma once

#include "core/history/HistoryFigures.h"
#include "core/history/HistorySeries.h"

#include <QDate>

#include <optional>
#include <vector>

class SqliteConnection;

// Everything the statistics window shows of one profile at one level: the counts from the
// file's per-day counts, the times from its per-day lists of the player's own solves.
struct LevelFigures {
    HistoryFigures figures;
    // Bins of equal width up to the one holding the 95th percentile of the solve times; a last
    // bin marked overflow holds all longer times.
    std::vector<TimeBin> bins;
    // Days from recentFrom on; before it whole weeks (Monday first) when the older play spans
    // at most kWeeklySpanDays, else calendar months. Each bar starts at its day.
    std::vector<DayProgress> periods;
    std::vector<HandPoint> hands;
    int practiceQuestions = 0;  // of the questions played, those played in a practice round
    int profileQuestions = 0;   // the profile's readable questions at every level

    bool operator==(const LevelFigures&) const = default;
};

// Days shown one by one, up to today.
inline constexpr int kRecentDays = 90;
// Older play shown by weeks while it spans no more days than this, by months beyond.
inline constexpr int kWeeklySpanDays = 366;

// The profile's figures at the level, with today's date (the player's local calendar) for the
// periods. Nothing when the file cannot be read.
std::optional<LevelFigures> readLevelFigures(SqliteConnection& db, int profile, int level,
                                             QDate today);
