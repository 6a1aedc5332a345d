#pragma once

// SQL that keeps the rows of the questions table a reader may count: every value inside the
// bounds of HistoryBounds.h (a value another program wrote outside them makes the whole row
// left out, as the record reader leaves it out). Profile and level are matched by the query.
inline constexpr char kSaneRowSql[] =
    " card1 BETWEEN 1 AND 13 AND card2 BETWEEN 1 AND 13 AND card3 BETWEEN 1 AND 13"
    " AND card4 BETWEEN 1 AND 13 AND thinking_ms BETWEEN 0 AND 86400000"
    " AND hint_rung BETWEEN 0 AND 3 AND played_ms BETWEEN 0 AND 253402300799999"
    " AND utc_offset_min BETWEEN -1080 AND 1080 ";

// The hand of a row, the same for any order of its cards: four bits per card value counting
// how often it appears.
inline constexpr char kHandKeySql[] =
    " ((1 << (4 * (card1 - 1))) + (1 << (4 * (card2 - 1))) + (1 << (4 * (card3 - 1)))"
    " + (1 << (4 * (card4 - 1)))) ";

// A row the player solved on their own: answered right, not after the whole solution was shown.
inline constexpr char kOwnSolveSql[] = " (outcome = 'right' AND hint_rung < 3) ";
