#include "core/history/HistorySeries.h"

#include "core/history/HistoryBounds.h"
#include "core/history/HumanFigures.h"
#include "core/history/MedianTime.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::array<std::int64_t, 14> kBinWidths = {
    1 * kSecond, 2 * kSecond, 5 * kSecond, 10 * kSecond, 15 * kSecond, 20 * kSecond, 30 * kSecond,
    1 * kMinute, 2 * kMinute, 5 * kMinute, 10 * kMinute, 20 * kMinute, 30 * kMinute, 1 * kHour,
};

// Rows out of range are left out, which also bounds every time below by a day.
bool counts(const HistoryRecord& q, int profile, std::optional<int> level) {
    return q.profile == profile && (!level || q.level == *level) && isSaneRecord(q);
}

}  // namespace

std::int64_t timeBinWidth(std::int64_t longestMs, int mostBins) {
    const auto binsNeeded = [longestMs](std::int64_t width) { return longestMs / width + 1; };
    for (std::int64_t width : kBinWidths)
        if (binsNeeded(width) <= mostBins) return width;
    return (longestMs / (mostBins * kHour) + 1) * kHour;
}

std::vector<TimeBin> solveTimeHistogram(const std::vector<HistoryRecord>& rows, int profile,
                                        int level) {
    std::vector<std::int64_t> times;
    for (const HistoryRecord& q : rows)
        if (counts(q, profile, level) && isOwnSolve(q))
            times.push_back(std::max<std::int64_t>(q.thinkingMs, 0));
    if (times.empty()) return {};
    const std::int64_t width =
        timeBinWidth(*std::max_element(times.begin(), times.end()), kMostTimeBins);
    std::vector<TimeBin> bins;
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

std::vector<DayProgress> dailyProgress(const std::vector<HistoryRecord>& rows, int profile,
                                       std::optional<int> level) {
    std::map<QDate, std::pair<DayProgress, std::vector<std::int64_t>>> days;
    for (const HistoryRecord& q : rows) {
        if (!counts(q, profile, level)) continue;
        auto& [progress, times] = days[q.playedAt.date()];
        progress.day = q.playedAt.date();
        ++progress.played;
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

std::vector<HandPoint> handScatter(const std::vector<HistoryRecord>& rows, int profile,
                                   std::optional<int> level) {
    std::map<std::array<int, 4>, std::vector<std::int64_t>> timesByHand;
    for (const HistoryRecord& q : rows) {
        if (!counts(q, profile, level) || !isOwnSolve(q)) continue;
        std::array<int, 4> hand = q.cards;
        std::sort(hand.begin(), hand.end());
        timesByHand[hand].push_back(q.thinkingMs);
    }
    std::vector<HandPoint> points;
    for (auto& [hand, times] : timesByHand) {
        const auto people = humanFiguresFor(hand);
        if (!people) continue;
        const int solves = static_cast<int>(times.size());
        const double seconds = static_cast<double>(*medianMs(std::move(times))) / kSecond;
        points.push_back({hand, people->medianSeconds, seconds, solves});
    }
    std::sort(points.begin(), points.end(), [](const HandPoint& a, const HandPoint& b) {
        if (a.humanMedianSeconds != b.humanMedianSeconds)
            return a.humanMedianSeconds < b.humanMedianSeconds;
        return a.cards < b.cards;
    });
    return points;
}
