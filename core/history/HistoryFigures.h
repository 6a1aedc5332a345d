#pragma once

#include "core/history/HistoryRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The statistics of a profile's questions. Times are of the questions answered right.
struct HistoryFigures {
    int played = 0;
    int solved = 0;
    double successRate = 0.0;  // solved / played, 0 to 1; 0 when nothing was played
    std::optional<std::int64_t> medianSolveMs;
    std::optional<std::int64_t> bestSolveMs;
    int hintedQuestions = 0;  // questions on which at least one hint was used
    int hintRungs = 0;        // the highest rungs of all questions, added up

    bool operator==(const HistoryFigures&) const = default;
};

// The figures of the profile's questions among the rows, at one level or at all levels; the hand
// of the day is no level's question and is left out.
HistoryFigures historyFigures(const std::vector<HistoryRecord>& rows, int profile,
                              std::optional<int> level = std::nullopt);

// The median of some times in milliseconds (the lower-rounded mean of the two middle ones
// for an even count); nothing for no times.
std::optional<std::int64_t> medianMs(std::vector<std::int64_t> times);
// The same, reordering the times where they are.
std::optional<std::int64_t> medianMsInPlace(std::span<std::int64_t> times);
