#pragma once

#include <QString>

#include <cstdint>

// One row of the leaderboard: a profile's solved questions per level and in all.
struct LeaderboardRow {
    QString name;  // padded form
    std::int32_t easyDone = 0;
    std::int32_t midDone = 0;
    std::int32_t difDone = 0;
    float total = 0.0f;
};
