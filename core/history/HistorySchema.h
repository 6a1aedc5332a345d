#pragma once

#include <cstdint>
#include <optional>

class SqliteConnection;

// The history file's layout, numbered in PRAGMA user_version:
//   1  questions(id, profile, level, question, card1..card4, outcome, thinking_ms, played_at)
//   2  adds hint_rung (0 when none was used) and solution_class (NULL when none is known)
//   3  played_at becomes played_ms (UTC milliseconds since 1970) and utc_offset_min (the
//      player's offset from UTC then, for local dates); adds practice (1 for a question of a
//      practice round); an index on (profile, level, played_ms) and one on the own solves;
//      play_days (per profile, level and local day: played, solved, hinted, rungs, practiced)
//      and play_questions (per profile, level and question: its cards, played, solved,
//      misses), counts of the readable rows kept by triggers on every change of questions
//   4  play_solves (per profile, level and local day: the player's own solves of the day as
//      one text, each "<thinking_ms>:<card1..card4 as hex digits>;"), kept the same way
//   5  daily_day (the local date of a hand of the day as days since 1970-01-01, NULL for the
//      rows of the levels) and daily_median_ms (people's median time for that hand); the
//      levels' counts, lists and own solves' index keep to the rows of the levels; the view
//      daily_results (per profile and day: the day's first marked row, solved or not)
//   6  rounds(id, kind, profile, level, length_s, solved, skipped, people_ms, used_ms,
//      played_ms): whole rounds as they ended, kind 'timed' for a timed round
//   7  play_times (per profile, level and tenth of a second: the timed solves, see
//      kTimedSolve), play_ms (the same per millisecond) and play_medians (per profile, level,
//      kind of group and its key: the group's timed solves and their median), kept by
//      triggers; indexes of the timed solves by day and time and by hand and time
inline constexpr int kHistorySchemaVersion = 7;

// The groups play_medians keeps a median of, its column kind, each with its group_key: Day the
// local day's number, Week its Monday's, Month its first day's, Hand the kHandKey of the cards.
// A median the triggers leave unknown (NULL) when a row changes its group is filled in by
// refreshSolveMedians, which the game's writes call once their rows are in.
enum class SolveGroup { Day = 0, Week = 1, Month = 2, Hand = 3 };

// The median of the group's timed solves, solves of them, through the indexes of their times;
// nothing when there are none or they cannot be read.
std::optional<std::int64_t> solveGroupMedian(SqliteConnection& db, int profile, int level,
                                             SolveGroup kind, std::int64_t key,
                                             std::int64_t solves);

// Fills in every median of play_medians left unknown, in the transaction under way or in one
// of its own; false when that fails (readers take unknown medians from the rows).
bool refreshSolveMedians(SqliteConnection& db);

// Brings an open history file, new or written by an older game, to the current layout (or the
// older target, for making files of an older game) in one transaction. False when that fails,
// or when a newer game or another program wrote the file (it is then left as it is).
bool migrateHistorySchema(SqliteConnection& db, int target = kHistorySchemaVersion);
