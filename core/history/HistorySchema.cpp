#include "core/history/HistorySchema.h"

#include "core/history/SqliteStatement.h"

#include <sqlite3.h>

#include <array>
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
};

int userVersion(sqlite3* db) {
    SqliteStatement query(db, "PRAGMA user_version");
    return query.next() ? static_cast<int>(query.integer(0)) : -1;
}

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool runSteps(sqlite3* db) {
    const int version = userVersion(db);
    if (version < 0 || version > kHistorySchemaVersion) return false;
    for (int step = version; step < kHistorySchemaVersion; ++step)
        if (!execute(db, kSteps[static_cast<std::size_t>(step)])) return false;
    // A pragma takes no parameters; the number is our own constant.
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kHistorySchemaVersion);
    return execute(db, setVersion.c_str());
}

}  // namespace

bool migrateHistorySchema(sqlite3* db) {
    const int version = userVersion(db);
    if (version == kHistorySchemaVersion) return true;
    if (version < 0 || version > kHistorySchemaVersion) return false;
    // The version is read again inside the write lock, in case another process moved it.
    if (!execute(db, "BEGIN IMMEDIATE")) return false;
    if (runSteps(db) && execute(db, "COMMIT")) return true;
    execute(db, "ROLLBACK");
    return false;
}
