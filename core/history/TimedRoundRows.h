#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class SqliteConnection;

// One timed round as the history keeps it, written once the round has ended.
struct TimedRoundRecord {
    int profile = 0;  // 0 to 8
    int level = 0;    // 0 to 2
    int minutes = 0;  // the round's length: 1, 3 or 5
    int solved = 0;
    int skipped = 0;
    std::int64_t peopleMs = 0;  // people's median times of the hands solved, summed
    std::int64_t usedMs = 0;    // the round's time used, pauses not counted
    std::int64_t playedMs = 0;  // when it ended, UTC milliseconds since 1970

    friend bool operator==(const TimedRoundRecord&, const TimedRoundRecord&) = default;
};

// Figures a round cannot have: a profile, level or length out of range, negative counts or
// times, more time used than the round is long.
bool isSaneTimedRound(const TimedRoundRecord& round);

// Adds the round to the history's rounds, marked as timed. False when it could not.
bool writeTimedRound(SqliteConnection& db, const TimedRoundRecord& round);

// The best timed round of every profile, level and length that has one: the most hands
// solved, among those the highest people's pace (people's time over the time used), among
// those the earliest. Rows another program left out of range are passed over. Nothing when
// the history cannot be read.
std::optional<std::vector<TimedRoundRecord>> readBestTimedRounds(SqliteConnection& db);
