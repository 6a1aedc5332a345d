#pragma once

#include "core/history/HistoryRecord.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class SqliteConnection;

// A question chosen for practice, with what made it hard.
struct PracticeHand {
    int level = 0;
    std::string questionText;
    std::array<int, 4> cards{};
    // Times answered wrong, skipped with 下一题, or answered after the whole solution was shown.
    int misses = 0;
    bool everSolved = false;
    std::optional<double> timeRatio;  // the player's median solve time / the people's median

    bool operator==(const PracticeHand&) const = default;
};

inline constexpr int kPracticeRoundSize = 10;

// The profile's hardest questions relative to people, hardest first, at most count of
// them. First the questions never solved but missed, most misses first and, among equal
// misses, those people solve fastest first; then the solved questions by the largest ratio
// of the player's median solve time to the people's median, more misses first among equal
// ratios. A question only left when a challenge ended tells nothing and is not chosen; nor is
// the hand of the day.
std::vector<PracticeHand> practiceHands(const std::vector<HistoryRecord>& rows, int profile,
                                        int count = kPracticeRoundSize);
// The same choice among the profile's questions at the level in the file, grouped per
// question by SQLite. Nothing when the file cannot be read.
std::optional<std::vector<PracticeHand>> readPracticeHands(SqliteConnection& db, int profile,
                                                           int level,
                                                           int count = kPracticeRoundSize);
