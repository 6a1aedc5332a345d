#pragma once

#include <string>
#include <string_view>

// SQL about one row of the questions table. Each text names the row's columns as $column;
// rowSql gives it for the rows a query reads (row "") or for a trigger's row ("new." or
// "old.").
inline std::string rowSql(std::string_view sql, std::string_view row) {
    std::string out;
    for (char c : sql) {
        if (c == '$')
            out += row;
        else
            out += c;
    }
    return out;
}

// A row a reader may count: every value inside the bounds of HistoryRecord.h (a value another
// program wrote outside them makes the whole row left out, as the record reader leaves it out).
// Profile and level are matched by the query.
inline constexpr char kSaneRow[] =
    " $card1 BETWEEN 1 AND 13 AND $card2 BETWEEN 1 AND 13 AND $card3 BETWEEN 1 AND 13"
    " AND $card4 BETWEEN 1 AND 13 AND $thinking_ms BETWEEN 0 AND 86400000"
    " AND $hint_rung BETWEEN 0 AND 3 AND $played_ms BETWEEN 0 AND 253402300799999"
    " AND $utc_offset_min BETWEEN -1080 AND 1080 ";

// A row of a level's play, not the hand of the day: what the levels' figures count.
inline constexpr char kLevelRow[] = " AND $daily_day IS NULL ";

// The bounds of a row of the hand of the day: its date (up to the end of year 9999) and
// people's median time for its hand.
inline constexpr char kDailyBounds[] =
    " AND $daily_day BETWEEN 0 AND 2932896 AND $daily_median_ms BETWEEN 0 AND 86400000 ";

// A row the player solved on their own: answered right, not after the whole solution was shown.
inline constexpr char kOwnSolve[] = " ($outcome = 'right' AND $hint_rung < 3) ";

// Wrong, skipped, or answered right only after the whole solution was shown.
inline constexpr char kMiss[] =
    " ($outcome <> 'unanswered' AND NOT ($outcome = 'right' AND $hint_rung < 3)) ";

// The number of the local day the row was played on, counted from 1970-01-01.
inline constexpr char kLocalDay[] = " (($played_ms + $utc_offset_min * 60000) / 86400000) ";

// Which hand a row's four cards are, in whatever order they were dealt: three bits per card
// value counting its copies (at most four), so one number stands for the multiset.
inline constexpr char kHandKey[] =
    " ((1 << (3 * $card1)) + (1 << (3 * $card2)) + (1 << (3 * $card3)) + (1 << (3 * $card4))) ";

// A solve the levels' figures time: the player's own, of a level, with every value in bounds.
// The indexes of solve times are limited to these rows; a query that reads them through one of
// them names the same condition.
inline const std::string kTimedSolve = std::string(kOwnSolve) + "AND" + kSaneRow + kLevelRow;
