/*
 * Each series keeps only the rows that history_oracle::counts accepts, and only own solves where a
 * time is needed. solveTimeHistogram puts solve times into equal-width bins. dailyProgress groups
 * rows by the day they were played. handScatter groups solves by sorted hand and sets each hand's
 * median beside the human figures for it.
 */
#pragma once

// The statistics charts' series counted row by row in memory: the oracles the SQL figures of
// the history are checked against.

#include "core/history/HistoryFigures.h"
#include "core/history/HistoryRecord.h"
#include "core/history/HistorySeries.h"
#include "core/history/HumanFigures.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace history_oracle {

inline constexpr std::int64_t kSecond = 1000;

// Rows out of range are left out, which also bounds every time below by a day; so is the hand
// of the day.
inline bool counts(const HistoryRecord& q, int profile, std::optional<int> level) {
    return q.profile == profile && (!level || q.level == *level) && !q.daily && isSaneRecord(q);
}

}  // namespace history_oracle

inline std::vector<TimeBin> solveTimeHistogram(const std::vector<HistoryRecord>& rows, int profile,
                                               int level) {
    std::vector<std::int64_t> times;
    // Negative thinking times count as 0, so the bin index below never goes negative.
    for (const HistoryRecord& q : rows)
        if (history_oracle::counts(q, profile, level) && isOwnSolve(q))
            times.push_back(std::max<std::int64_t>(q.thinkingMs, 0));
    if (times.empty()) return {};
    const std::int64_t width =
        timeBinWidth(*std::max_element(times.begin(), times.end()), kMostTimeBins);
    std::vector<TimeBin> bins;
    // Bins are added only up to the highest index used, so gaps keep zero-count bins and nothing
    // trails the last time: width 1000 with times 500 and 2500 gives [0,1000) 1, [1000,2000) 0,
    // [2000,3000) 1.
    for (std::int64_t time : times) {
        const auto bin = static_cast<std::size_t>(time / width);
        while (bins.size() <= bin) {
            const auto from = static_cast<std::int64_t>(bins.size()) * width;
            bins.push_back({from, from + width, 0});
        }
        ++bins[bin].count;
    }
    return bins;
}

inline std::vector<DayProgress> dailyProgress(const std::vector<HistoryRecord>& rows, int profile,
                                              std::optional<int> level = std::nullopt) {
    // The map keeps days in ascending order, so the series comes out by date, and a day appears
    // only once a counting row was played on it.
    std::map<QDate, std::pair<DayProgress, std::vector<std::int64_t>>> days;
    for (const HistoryRecord& q : rows) {
        if (!history_oracle::counts(q, profile, level)) continue;
        auto& [progress, times] = days[q.playedAt.date()];
        progress.day = q.playedAt.date();
        ++progress.played;
        // An unsolved row counts as played but adds no time to the median.
        if (!isOwnSolve(q)) continue;
        ++progress.solved;
        times.push_back(q.thinkingMs);
    }
    std::vector<DayProgress> series;
    for (auto& [day, entry] : days) {
        entry.first.medianSolveMs = medianMs(std::move(entry.second));
        series.push_back(entry.first);
    }
    return series;
}

inline std::vector<HandPoint> handScatter(const std::vector<HistoryRecord>& rows, int profile,
                                          std::optional<int> level = std::nullopt) {
    std::map<std::array<int, 4>, std::vector<std::int64_t>> timesByHand;
    for (const HistoryRecord& q : rows) {
        if (!history_oracle::counts(q, profile, level) || !isOwnSolve(q)) continue;
        std::array<int, 4> hand = q.cards;
        // Sorting makes the same four cards dealt in any order one hand.
        std::sort(hand.begin(), hand.end());
        timesByHand[hand].push_back(q.thinkingMs);
    }
    std::vector<HandPoint> points;
    for (auto& [hand, times] : timesByHand) {
        const auto people = humanFiguresFor(hand);
        // Hands with no human figures are left out.
        if (!people) continue;
        const int solves = static_cast<int>(times.size());
        // Every hand in the map has at least one time, so the median is dereferenced directly,
        // then turned from milliseconds into seconds.
        const double seconds =
            static_cast<double>(*medianMs(std::move(times))) / history_oracle::kSecond;
        points.push_back({hand, people->medianSeconds, seconds, solves});
    }
    // Ordered by the human median, with ties broken by the sorted cards, so the same rows always
    // give the same order.
    std::sort(points.begin(), points.end(), [](const HandPoint& a, const HandPoint& b) {
        if (a.humanMedianSeconds != b.humanMedianSeconds)
            return a.humanMedianSeconds < b.humanMedianSeconds;
        return a.cards < b.cards;
    });
    return points;
}
