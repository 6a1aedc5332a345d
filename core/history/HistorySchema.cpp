#include "core/history/HistorySchema.h"

#include "core/sqlite/SqliteConnection.h"
#include "core/sqlite/SqliteTransaction.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// Step k brings a file of version k to version k + 1. Released steps never change.
constexpr std::array<const char*, kHistorySchemaVersion> kSteps = {
    "CREATE TABLE questions("
    " id INTEGER PRIMARY KEY,"
    " profile INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " card1 INTEGER NOT NULL, card2 INTEGER NOT NULL,"
    " card3 INTEGER NOT NULL, card4 INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK(outcome IN ('right', 'wrong', 'skipped', 'unanswered')),"
    " thinking_ms INTEGER NOT NULL,"
    " played_at TEXT NOT NULL);"
    "CREATE INDEX questions_by_profile ON questions(profile, level);",

    "ALTER TABLE questions ADD COLUMN hint_rung INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE questions ADD COLUMN solution_class TEXT;",

    // The time of play becomes a number, so the figures can group and order by it. The text
    // (ISO 8601 with the local offset, or Z) is read by SQLite's own date functions; a row
    // whose time they cannot read was never shown and is not carried over.
    "CREATE TABLE questions_v3("
    " id INTEGER PRIMARY KEY,"
    " profile INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " card1 INTEGER NOT NULL, card2 INTEGER NOT NULL,"
    " card3 INTEGER NOT NULL, card4 INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK(outcome IN ('right', 'wrong', 'skipped', 'unanswered')),"
    " thinking_ms INTEGER NOT NULL,"
    " played_ms INTEGER NOT NULL,"
    " utc_offset_min INTEGER NOT NULL,"
    " hint_rung INTEGER NOT NULL DEFAULT 0,"
    " solution_class TEXT,"
    " practice INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO questions_v3(id, profile, level, question, card1, card2, card3, card4,"
    " outcome, thinking_ms, played_ms, utc_offset_min, hint_rung, solution_class)"
    " SELECT id, profile, level, question, card1, card2, card3, card4, outcome, thinking_ms,"
    " CAST(round((julianday(played_at) - 2440587.5) * 86400000.0) AS INTEGER),"
    " CASE WHEN substr(played_at, -6, 1) IN ('+', '-') AND substr(played_at, -3, 1) = ':'"
    "  THEN (CASE substr(played_at, -6, 1) WHEN '-' THEN -1 ELSE 1 END)"
    "   * (CAST(substr(played_at, -5, 2) AS INTEGER) * 60"
    "      + CAST(substr(played_at, -2, 2) AS INTEGER))"
    "  ELSE 0 END,"
    " hint_rung, solution_class"
    " FROM questions WHERE julianday(played_at) IS NOT NULL;"
    "DROP TABLE questions;"
    "ALTER TABLE questions_v3 RENAME TO questions;"
    // Every figure and the practice choice read one profile at one level, by time.
    "CREATE INDEX questions_by_play ON questions(profile, level, played_ms);"
    // Medians, percentiles and the best time read solve times in order.
    "CREATE INDEX questions_by_time ON questions(profile, level, outcome, thinking_ms);",
};

std::int64_t userVersion(SqliteConnection& db) {
    SqliteStatement query = db.prepare("PRAGMA user_version");
    return query.next() ? query.integer(0) : -1;
}

// A file of version 0 that already holds tables is another program's database, not a new
// history: it is never written into.
bool isForeignFile(SqliteConnection& db) {
    const auto objects = db.schemaObjectCount();
    return !objects || *objects > 0;
}

bool runSteps(SqliteConnection& db) {
    const std::int64_t version = userVersion(db);
    if (version < 0 || version > kHistorySchemaVersion) return false;
    if (version == 0 && isForeignFile(db)) return false;
    for (auto step = version; step < kHistorySchemaVersion; ++step)
        if (!db.execute(kSteps[static_cast<std::size_t>(step)])) return false;
    // A pragma takes no parameters; the number is our own constant.
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kHistorySchemaVersion);
    return db.execute(setVersion.c_str());
}

}  // namespace

bool migrateHistorySchema(SqliteConnection& db) {
    const std::int64_t version = userVersion(db);
    if (version == kHistorySchemaVersion) return true;
    if (version < 0 || version > kHistorySchemaVersion) return false;
    // The version is read again inside the write lock, in case another process moved it.
    SqliteTransaction transaction(db);
    return transaction.isOpen() && runSteps(db) && transaction.commit();
}
