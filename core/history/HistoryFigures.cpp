/*
 * Counts a profile's played, solved and hinted questions in one pass over the rows and gathers the
 * solve times. The best and the median times are then taken from them. medianMs copies the times
 * and hands them to medianMsInPlace.
 */
#include "core/history/HistoryFigures.h"

#include "core/history/HistoryRecord.h"

#include <algorithm>
#include <numeric>

HistoryFigures historyFigures(const std::vector<HistoryRecord>& rows, int profile,
                              std::optional<int> level) {
    HistoryFigures figures;
    std::vector<std::int64_t> solveTimes;
    for (const HistoryRecord& q : rows) {
        // Rows of another profile or level, hands of the day and rows outside the sane bounds
        // count for nothing.
        if (q.profile != profile || (level && q.level != *level) || q.daily || !isSaneRecord(q))
            continue;
        ++figures.played;
        if (q.hintRung > 0) ++figures.hintedQuestions;
        figures.hintRungs += q.hintRung;
        // Hints count for every question played; only the player's own solves add a time.
        if (!isOwnSolve(q)) continue;
        ++figures.solved;
        solveTimes.push_back(q.thinkingMs);
    }
    if (figures.played > 0)
        figures.successRate = static_cast<double>(figures.solved) / figures.played;
    if (!solveTimes.empty())
        figures.bestSolveMs = *std::min_element(solveTimes.begin(), solveTimes.end());
    figures.medianSolveMs = medianMs(std::move(solveTimes));
    return figures;
}

std::optional<std::int64_t> medianMsInPlace(std::span<std::int64_t> times) {
    if (times.empty()) return std::nullopt;
    // Partly ordered only: the middle one in its place, the shorter ones before it.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    // For an even count the middle is the upper of the two middle times, and the lower one is the
    // largest before it. Times 4, 1, 3, 2: middle 3, largest before it 2, midpoint 2, rounded
    // toward the smaller.
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1) return *middle;
    return std::midpoint(*std::max_element(times.begin(), middle), *middle);
}

std::optional<std::int64_t> medianMs(std::vector<std::int64_t> times) {
    return medianMsInPlace(times);
}
