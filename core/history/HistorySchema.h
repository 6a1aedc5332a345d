#pragma once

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
inline constexpr int kHistorySchemaVersion = 6;

// Brings an open history file, new or written by an older game, to the current layout in
// one transaction. False when that fails, or when a newer game or another program wrote the
// file (it is then left as it is).
bool migrateHistorySchema(SqliteConnection& db);
