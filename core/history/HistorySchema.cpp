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
