#pragma once

#include <string>

class SqliteConnection;

// Medians of solve times per group, in SQL the file's SQLite (3.15, without window functions)
// can run. fillSolvedTimes puts the solve times of the profile (?1) at the level (?2) into
// temp.solved(k, t) with k given by keySql over the questions table, ordered by group and time
// so that each group's times have consecutive rowids. kGroupMediansSql is then a table of
// (k, n, m): per group its number of times and their median, taken as std::midpoint takes it
// of the two middle ones.
bool fillSolvedTimes(SqliteConnection& db, const std::string& keySql, int profile, int level);
void dropSolvedTimes(SqliteConnection& db);

inline constexpr char kGroupMediansSql[] =
    " (SELECT k, n, (SELECT min(t) + (max(t) - min(t)) / 2 FROM temp.solved"
    " WHERE rowid IN (f + (n - 1) / 2, f + n / 2)) AS m"
    " FROM (SELECT k, count(*) AS n, min(rowid) AS f FROM temp.solved GROUP BY k)) ";
