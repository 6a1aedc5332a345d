/*
 * Builds and drops the temporary table of solve times that kGroupMediansSql reads.
 */
#include "core/history/GroupMedians.h"

#include "core/history/HistoryRowFilter.h"
#include "core/sqlite/SqliteConnection.h"

bool fillSolvedTimes(SqliteConnection& db, const std::string& keySql, int profile, int level) {
    dropSolvedTimes(db);
    // kOwnSolveSql and kSaneRowSql are joined with no blanks added, so they must carry their own.
    // Dropping first lets each call replace the last fill.
    const std::string fill = "CREATE TEMP TABLE solved AS SELECT " + keySql +
                             " AS k, thinking_ms AS t FROM questions"
                             " WHERE profile = ?1 AND level = ?2 AND" +
                             kOwnSolveSql + "AND" + kSaneRowSql + "ORDER BY k, t";
    return db.prepare(fill.c_str()).bind(1, profile).bind(2, level).run();
}

void dropSolvedTimes(SqliteConnection& db) {
    db.execute("DROP TABLE IF EXISTS temp.solved");
}
