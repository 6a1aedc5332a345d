/*
 * Stores timed rounds in the shared rounds table and reads back the best one per profile, level
 * and length. Writing refuses any round that fails isSaneTimedRound. Reading lets SQLite filter
 * and order all timed rows so that the best of each group comes first, then keeps the first sane
 * row of each group.
 */
#include "core/history/TimedRoundRows.h"

#include "core/history/HistoryRecord.h"
#include "core/sqlite/SqliteConnection.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::array<int, 3> kLengths = {1, 3, 5};

// The pace as a number SQLite orders by: people's time over the time used, 0 for no time.
constexpr const char* kPace = "(CASE WHEN used_ms > 0 THEN people_ms * 1.0 / used_ms ELSE 0 END)";

}  // namespace

bool isSaneTimedRound(const TimedRoundRecord& r) {
    // Computed in 64 bits so that the length in milliseconds cannot overflow; a 5-minute round
    // allows up to 300000 ms used.
    const std::int64_t lengthMs = std::int64_t{r.minutes} * 60'000;
    return r.profile >= 0 && r.profile < 9 && r.level >= 0 && r.level < 3 &&
           std::find(kLengths.begin(), kLengths.end(), r.minutes) != kLengths.end() &&
           r.solved >= 0 && r.skipped >= 0 && r.peopleMs >= 0 && r.usedMs >= 0 &&
           r.usedMs <= lengthMs && r.playedMs >= 0 && r.playedMs <= kLatestPlayedMs;
}

bool writeTimedRound(SqliteConnection& db, const TimedRoundRecord& r) {
    if (!isSaneTimedRound(r)) return false;
    return db
        .prepare(
            "INSERT INTO rounds(kind, profile, level, length_s, solved, skipped,"
            " people_ms, used_ms, played_ms) VALUES('timed', ?1, ?2, ?3, ?4, ?5, ?6,"
            " ?7, ?8)")
        .bind(1, r.profile)
        .bind(2, r.level)
        .bind(3, r.minutes * 60)
        .bind(4, r.solved)
        .bind(5, r.skipped)
        .bind(6, r.peopleMs)
        .bind(7, r.usedMs)
        .bind(8, r.playedMs)
        .run();
}

std::optional<std::vector<TimedRoundRecord>> readBestTimedRounds(SqliteConnection& db) {
    // The rounds of each profile, level and length, best first; the first of each is kept.
    // A few rounds a game: reading them all costs less than grouping them in SQL.
    const std::string sql =
        std::string(
            "SELECT profile, level, length_s, solved, skipped, people_ms, used_ms,"
            " played_ms FROM rounds WHERE kind = 'timed'"
            " AND profile BETWEEN 0 AND 8 AND level BETWEEN 0 AND 2"
            " AND length_s IN (60, 180, 300) AND solved >= 0 AND skipped >= 0"
            " AND people_ms >= 0 AND used_ms >= 0 AND used_ms <= length_s * 1000"
            " AND played_ms >= 0"
            " ORDER BY profile, level, length_s, solved DESC, ") +
        kPace + " DESC, played_ms, id";
    SqliteStatement select = db.prepare(sql.c_str());
    std::vector<TimedRoundRecord> bests;
    while (select.next()) {
        TimedRoundRecord r;
        r.profile = static_cast<int>(select.integer(0));
        r.level = static_cast<int>(select.integer(1));
        // The file keeps the length in seconds, so a stored 180 reads back as 3 minutes.
        r.minutes = static_cast<int>(select.integer(2) / 60);
        // Counts are capped at one million before narrowing to int, so a huge stored value cannot
        // wrap.
        r.solved = static_cast<int>(std::min<std::int64_t>(select.integer(3), 1'000'000));
        r.skipped = static_cast<int>(std::min<std::int64_t>(select.integer(4), 1'000'000));
        r.peopleMs = select.integer(5);
        r.usedMs = select.integer(6);
        r.playedMs = select.integer(7);
        // Rows arrive grouped and best first, so a row whose group matches the last kept one is a
        // lesser round. A first row that fails the sanity check is passed over, and the group's
        // next sane row is kept instead.
        const bool sameGroup = !bests.empty() && bests.back().profile == r.profile &&
                               bests.back().level == r.level && bests.back().minutes == r.minutes;
        if (!sameGroup && isSaneTimedRound(r)) bests.push_back(r);
    }
    // A read that failed midway returns nothing rather than a partial list.
    if (select.failed()) return std::nullopt;
    return bests;
}
